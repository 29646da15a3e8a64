#include "common/settings_folder.h"

#include <cstdlib>

#include "platform/io/app_paths.h"

namespace glora {

std::filesystem::path SettingsFolder() {
    return ConfigHome(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")) / kConfigFolderName;
}

}  // namespace glora
