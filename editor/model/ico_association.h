#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/status.h"

namespace glora {

// The desktop's file association of ".ico" files with the editor: a desktop entry for
// `pixwright` in the user's applications folder, made the default application of both icon
// MIME types in the user's mimeapps.list.
inline constexpr std::string_view kEditorDesktopId = "pixwright.desktop";
inline constexpr std::string_view kIcoMimeTypes[] = {"image/vnd.microsoft.icon", "image/x-icon"};
inline constexpr std::string_view kDefaultAppsSection = "Default Applications";

// Where the desktop keeps the user's entries and defaults, and the system's entries.
struct DesktopPaths {
    std::filesystem::path dataHome;    // $XDG_DATA_HOME, else $HOME/.local/share
    std::filesystem::path configHome;  // $XDG_CONFIG_HOME, else $HOME/.config
    // $XDG_DATA_DIRS, else /usr/local/share and /usr/share: where installed entries live.
    std::vector<std::filesystem::path> dataDirs{};
    // $PATH: an installed entry names its program without a folder.
    std::string searchPath{};

    // Either argument may be null (variable not set); relative values are ignored.
    static DesktopPaths ForUser(const char* xdgDataHome, const char* xdgConfigHome,
                                const char* home);
    static DesktopPaths ForCurrentUser();

    std::filesystem::path DesktopEntry() const;  // dataHome/applications/pixwright.desktop
    std::filesystem::path MimeAppsList() const;  // configHome/mimeapps.list
};

// The system's pixwright.desktop (the one an install of the suite put in a data folder's
// `applications`) when it starts the editor of `appFolder`: its Exec program, a full path or a
// name looked up on the search path, is that folder's "pixwright". Empty otherwise.
std::filesystem::path InstalledEditorEntry(const DesktopPaths& paths,
                                           const std::filesystem::path& appFolder);

// The entry's Exec line for the editor in `appFolder`: its "pixwright" and the file argument,
// quoted as desktop entries require when the path needs it.
std::string EditorExecLine(const std::filesystem::path& appFolder);

// True exactly when our entry is the default of both icon types and the entry the desktop uses
// starts the editor in `appFolder`: the user's own entry with that editor's Exec line (compared
// exactly), or, when the user has none, the installed entry. After the programs move it answers
// false until the association is applied again.
bool IsIcoAssociated(const DesktopPaths& paths, const std::filesystem::path& appFolder);

// Makes pixwright.desktop the default of both icon types (`on`) or removes it from their defaults
// (off; other applications listed there stay). When the installed entry starts this editor it is
// used, and a user entry of ours that would hide it is removed; otherwise the user's own entry for
// the editor in `appFolder` is written either way. Callers treat a failure as the registry's were
// treated: silently.
Status SetIcoAssociation(const DesktopPaths& paths, const std::filesystem::path& appFolder,
                         bool on);

}  // namespace glora
