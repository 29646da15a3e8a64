#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/io/status.h"

namespace glora {

// The desktop's file association of ".ico" files with the editor: a desktop entry for
// `pixwright` in the user's applications folder, made the default application of both icon
// MIME types in the user's mimeapps.list.
inline constexpr std::string_view kEditorDesktopId = "pixwright.desktop";
inline constexpr std::string_view kIcoMimeTypes[] = {"image/vnd.microsoft.icon", "image/x-icon"};
inline constexpr std::string_view kDefaultAppsSection = "Default Applications";

// Where the desktop keeps the user's entries and defaults.
struct DesktopPaths {
    std::filesystem::path dataHome;    // $XDG_DATA_HOME, else $HOME/.local/share
    std::filesystem::path configHome;  // $XDG_CONFIG_HOME, else $HOME/.config

    // Either argument may be null (variable not set); relative values are ignored.
    static DesktopPaths ForUser(const char* xdgDataHome, const char* xdgConfigHome,
                                const char* home);
    static DesktopPaths ForCurrentUser();

    std::filesystem::path DesktopEntry() const;  // dataHome/applications/pixwright.desktop
    std::filesystem::path MimeAppsList() const;  // configHome/mimeapps.list
};

// The entry's Exec line for the editor in `appFolder`: its "pixwright" and the file argument,
// quoted as desktop entries require when the path needs it.
std::string EditorExecLine(const std::filesystem::path& appFolder);

// True exactly when our entry is the default of both icon types and its Exec line is the one of
// the editor in `appFolder` (compared exactly), so after the programs move it answers false until
// the association is applied again.
bool IsIcoAssociated(const DesktopPaths& paths, const std::filesystem::path& appFolder);

// Writes the desktop entry for the editor in `appFolder` either way; `on` makes it the default
// of both icon types, off removes it from their defaults (other applications listed there stay).
// Callers treat a failure as the registry's were treated: silently.
Status SetIcoAssociation(const DesktopPaths& paths, const std::filesystem::path& appFolder,
                         bool on);

}  // namespace glora
