/*
 * Keeps the editor's four-slot recent-file menu: adding moves a path to the top, removing empties
 * its slot and closing the gap keeps slots filled from the top. Every change ends by refreshing
 * the captions from the tags.
 */
#include "common/recent_list.h"

#include <vector>

namespace glora {
void AddRecentFile(RecentMenu& menu, std::string_view path) {
    // The separator shows as soon as any path is added.
    menu.Slot(0).Visible = true;
    // Paths that differ only in letter case are different files here.
    int found = 0;
    // Only the first matching slot counts; `found` stays 0 when the path is not listed.
    for (int k = 1; k <= RecentMenu::kSlotCount && found == 0; ++k) {
        if (menu.Slot(k).Tag == path) found = k;
    }
    // Not listed: everything moves down one and the last tag falls off.
    const int last = found == 0 ? RecentMenu::kSlotCount : found;
    std::string top = found == 0 ? std::string(path) : menu.Slot(found).Tag;
    for (int k = last; k > 1; --k) menu.Slot(k).Tag = menu.Slot(k - 1).Tag;
    menu.Slot(1).Tag = std::move(top);
    // Slots are only made visible here, never hidden.
    for (int k = 1; k <= RecentMenu::kSlotCount; ++k) {
        if (!menu.Slot(k).Tag.empty()) menu.Slot(k).Visible = true;
    }
    RefreshRecentCaptions(menu);
}

void RemoveRecentFile(RecentMenu& menu, std::string_view path) {
    if (path.empty()) return;
    for (int k = 1; k <= RecentMenu::kSlotCount; ++k) {
        if (menu.Slot(k).Tag == path) menu.Slot(k).Tag.clear();
    }
    CompactRecentList(menu);
}

void CompactRecentList(RecentMenu& menu) {
    std::vector<std::string> tags;
    for (int k = 1; k <= RecentMenu::kSlotCount; ++k) {
        // Clearing after the move leaves every slot empty before the tags are written back in
        // order.
        if (!menu.Slot(k).Tag.empty()) tags.push_back(std::move(menu.Slot(k).Tag));
        menu.Slot(k).Tag.clear();
    }
    for (int k = 1; k <= RecentMenu::kSlotCount; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        if (i < tags.size()) {
            menu.Slot(k).Tag = std::move(tags[i]);
        } else {
            menu.Slot(k).Visible = false;
        }
    }
    // Slot 1 hidden means no path is left, so the separator hides too.
    if (!menu.Slot(1).Visible) {
        menu.Slot(0).Visible = false;
    } else {
        RefreshRecentCaptions(menu);
    }
}

void RefreshRecentCaptions(RecentMenu& menu) {
    for (int k = 1; k <= RecentMenu::kSlotCount; ++k) {
        RecentMenuItem& item = menu.Slot(k);
        // A free slot keeps its old caption; it is hidden instead.
        if (!item.Tag.empty()) item.Caption = "&" + std::to_string(k) + " " + FileNameOf(item.Tag);
    }
}

// A path with no "/" comes back whole.
std::string FileNameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace glora
