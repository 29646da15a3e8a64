#pragma once

#include <filesystem>

namespace glora {

// The user's folder of the suite's settings: $XDG_CONFIG_HOME/glyphoramont, else
// ~/.config/glyphoramont. What a user keeps for every program (the editor's palette among it)
// lives here, never beside the executables.
std::filesystem::path SettingsFolder();

}  // namespace glora
