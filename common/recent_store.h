#pragma once

#include <filesystem>
#include <string_view>

#include "common/recent_list.h"
#include "common/user_store.h"

namespace glora {

// The editor's recent files and working folder in the per-user store, under the key paths and
// value names the editor has always used.
inline constexpr std::string_view kRecentFilesKey = "Software\\Norvask\\Pixmora\\Recent Files";
inline constexpr std::string_view kRecentFolderKey = "Software\\Norvask\\Pixmora\\Recent Folder";
inline constexpr std::string_view kRecentFolderName = "Folder";
// A stored path longer than this does not come back (the reader's buffer holds 260 characters).
inline constexpr std::size_t kRecentPathMax = 259;

// Fills the menu from the values "1." to "4.", from the top without gaps; a missing or too long
// value is skipped. The values stay in the store, so a killed editor keeps its list.
void LoadRecentFiles(const UserStore& store, RecentMenu& menu);
// Writes the listed paths as "1." ... and removes the values of the slots left free. Failures
// are silent, as every failure of the store is.
void SaveRecentFiles(const UserStore& store, const RecentMenu& menu);

// The folder to make current at start-up: the stored `Folder` when it names an existing folder,
// else the application folder. The value stays in the store.
std::filesystem::path LoadRecentFolder(const UserStore& store,
                                       const std::filesystem::path& appFolder);
// Stores the current folder as `Folder`.
void SaveRecentFolder(const UserStore& store, const std::filesystem::path& currentFolder);

}  // namespace glora
