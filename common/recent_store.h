#pragma once

#include <filesystem>
#include <string_view>

#include "common/recent_list.h"
#include "common/user_store.h"

namespace glora {

// A program's recent files and working folder in the per-user store: the key paths it keeps them
// under. The editor's are the ones it has always used.
inline constexpr std::string_view kRecentFilesKey = "Software\\Norvask\\Pixmora\\Recent Files";
inline constexpr std::string_view kRecentFolderKey = "Software\\Norvask\\Pixmora\\Recent Folder";
struct RecentKeys {
    std::string_view Files = kRecentFilesKey;
    std::string_view Folder = kRecentFolderKey;
};
inline constexpr std::string_view kRecentFolderName = "Folder";
// A stored path longer than this does not come back (the reader's buffer holds 260 characters).
inline constexpr std::size_t kRecentPathMax = 259;

// Fills the menu from the values "1." to "4.", from the top without gaps; a missing or too long
// value is skipped. The values stay in the store, so a killed editor keeps its list.
void LoadRecentFiles(const UserStore& store, RecentMenu& menu, const RecentKeys& keys = {});
// Writes the listed paths as "1." ... and removes the values of the slots left free. Failures
// are silent, as every failure of the store is.
void SaveRecentFiles(const UserStore& store, const RecentMenu& menu, const RecentKeys& keys = {});

// The folder to make current at start-up: the stored `Folder` when it names an existing folder,
// else the application folder. The value stays in the store.
std::filesystem::path LoadRecentFolder(const UserStore& store,
                                       const std::filesystem::path& appFolder,
                                       const RecentKeys& keys = {});
// Stores the current folder as `Folder`.
void SaveRecentFolder(const UserStore& store, const std::filesystem::path& currentFolder,
                      const RecentKeys& keys = {});

}  // namespace glora
