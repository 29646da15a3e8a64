#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace glora {

// One item of the editor's recent-file menu: the full path (empty = free slot), the caption and
// whether the item shows.
struct RecentMenuItem {
    std::string Tag;
    std::string Caption;
    bool Visible = false;
};

// The File menu's `MnuRecent` items as the window mirrors them: item 0 is the separator, items 1
// to 4 the recent files, "1" the most recent. The slots are always filled from the top without
// gaps. All items start hidden.
struct RecentMenu {
    static constexpr int kSlotCount = 4;
    std::array<RecentMenuItem, kSlotCount + 1> MnuRecent{RecentMenuItem{"", "-", false}};

    RecentMenuItem& Slot(int i) { return MnuRecent[static_cast<std::size_t>(i)]; }
    const RecentMenuItem& Slot(int i) const { return MnuRecent[static_cast<std::size_t>(i)]; }
};

// Puts `path` at the top: a path already listed (compared exactly) moves up, the others move
// down, and a fifth path drops the oldest.
void AddRecentFile(RecentMenu& menu, std::string_view path);
// Takes `path` (compared exactly) off the list and closes the gap.
void RemoveRecentFile(RecentMenu& menu, std::string_view path);
// Closes the gaps left by emptied tags and hides the slots left free (and the separator when no
// file is left).
void CompactRecentList(RecentMenu& menu);
// Captions "&<slot> <file name>" for every slot holding a path, so the slot number is the access
// key.
void RefreshRecentCaptions(RecentMenu& menu);
// The characters after the last "/" of the path; the whole path when it holds none.
std::string FileNameOf(std::string_view path);

}  // namespace glora
