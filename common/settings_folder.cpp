/*
 * Joins the configuration home chosen from XDG_CONFIG_HOME or the home folder with the suite's
 * folder name; the form without arguments reads the running environment.
 */
#include "common/settings_folder.h"

#include <cstdlib>
#include <string>

#include "platform/io/app_paths.h"

namespace glora {

std::filesystem::path SettingsFolder(const char* xdgConfigHome, const char* home) {
    return ConfigHome(xdgConfigHome, home) / kConfigFolderName;
}

std::filesystem::path SettingsFolder() {
    const std::string home = UserHomeFolder();
    return SettingsFolder(std::getenv("XDG_CONFIG_HOME"), home.c_str());
}

}  // namespace glora
