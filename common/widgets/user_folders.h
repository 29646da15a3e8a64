#pragma once

#include <filesystem>

namespace glora {

// The user's pictures folder, else the home folder; empty when neither exists. Save and open
// dialogs start here before the user has picked a folder, never in the program's own.
std::filesystem::path UserPicturesFolder();

}  // namespace glora
