#pragma once

#include <filesystem>

namespace glora {

// The suite's folder in the user's configuration folder: $XDG_CONFIG_HOME/glyphoramont, else
// ~/.config/glyphoramont. The shared settings file, the per-user store and the editor's palette
// live there whichever folder the programs run from: an installed program must not write beside
// itself, and one settings file lets a language chosen in one program reach the others.
std::filesystem::path SettingsFolder(const char* xdgConfigHome, const char* home);
// The folder of the environment's user (the password database's home when HOME is not set).
std::filesystem::path SettingsFolder();

}  // namespace glora
