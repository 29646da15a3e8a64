/*
 * Reads and writes a program's recent-file list and working folder as named values under two keys
 * of the per-user store. Loading fills the menu from the top, and saving writes the filled slots
 * in order and deletes the rest.
 */
#include "common/recent_store.h"

#include <string>
#include <system_error>

namespace glora {
namespace {

// The value names "1." to "4.".
std::string SlotName(int i) {
    return std::to_string(i) + ".";
}

}  // namespace

void LoadRecentFiles(const UserStore& store, RecentMenu& menu, const RecentKeys& keys) {
    // `n` is the next free slot, so skipped values leave no gap: with "1." missing and "2." set,
    // that path lands in slot 1.
    int n = 1;
    for (int i = 1; i <= RecentMenu::kSlotCount; ++i) {
        const auto value = store.ReadValue(keys.Files, SlotName(i));
        if (!value || value->empty() || value->size() > kRecentPathMax) continue;
        menu.Slot(0).Visible = true;
        RecentMenuItem& item = menu.Slot(n);
        item.Tag = *value;
        item.Visible = true;
        ++n;
    }
    RefreshRecentCaptions(menu);
}

void SaveRecentFiles(const UserStore& store, const RecentMenu& menu, const RecentKeys& keys) {
    int i = 1;
    for (; i <= RecentMenu::kSlotCount; ++i) {
        const std::string& tag = menu.Slot(i).Tag;
        // Slots fill from the top, so the first empty tag ends the list.
        if (tag.empty()) break;
        store.WriteValue(keys.Files, SlotName(i), tag);
    }
    // Deleting the values of the free slots keeps a list that shrank from reading its old paths
    // back at the next load.
    for (; i <= RecentMenu::kSlotCount; ++i) store.DeleteValue(keys.Files, SlotName(i));
}

std::filesystem::path LoadRecentFolder(const UserStore& store,
                                       const std::filesystem::path& appFolder,
                                       const RecentKeys& keys) {
    const auto value = store.ReadValue(keys.Folder, kRecentFolderName);
    if (!value || value->empty() || value->size() > kRecentPathMax) return appFolder;
    std::error_code ec;
    const std::filesystem::path folder(*value);
    // An error while checking counts as no folder, so the application folder is used.
    return std::filesystem::is_directory(folder, ec) ? folder : appFolder;
}

void SaveRecentFolder(const UserStore& store, const std::filesystem::path& currentFolder,
                      const RecentKeys& keys) {
    store.WriteValue(keys.Folder, kRecentFolderName, currentFolder.string());
}

}  // namespace glora
