/*
 * Tests the recent-files menu, whose slots 1 to kSlotCount hold file paths as tags and whose slot
 * 0 is the separator. AddRecentFile puts a path in slot 1 and moves the others down.
 * RemoveRecentFile and CompactRecentList close the gaps. Each call rebuilds the captions and shows
 * or hides the slots, so tests only need to change the tags and read the results.
 */
#include "common/recent_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glora {
namespace {

// Skips slot 0 and reads slots 1 to kSlotCount, so the vector lists paths newest first, with empty
// strings for free slots.
std::vector<std::string> Tags(const RecentMenu& menu) {
    std::vector<std::string> tags;
    for (int k = 1; k <= RecentMenu::kSlotCount; ++k) tags.push_back(menu.Slot(k).Tag);
    return tags;
}

// Adds the paths in the order given, so the last one lands in slot 1: {1, 2, 3, 4} reads back as
// 4, 3, 2, 1.
RecentMenu MenuWith(const std::vector<std::string>& oldestFirst) {
    RecentMenu menu;
    for (const std::string& path : oldestFirst) AddRecentFile(menu, path);
    return menu;
}

// The four-element comparisons show four file slots. With all four full, a fifth add drops
// "/a/1.ico" from the bottom. A caption is '&', the slot number, a space and only the file name,
// so slot 4 holding "/a/2.ico" reads "&4 2.ico".
TEST(RecentList, NewFilesGoOnTopAndAFifthDropsTheOldest) {
    RecentMenu menu = MenuWith({"/a/1.ico", "/a/2.ico", "/a/3.ico", "/a/4.ico"});
    EXPECT_EQ(Tags(menu),
              (std::vector<std::string>{"/a/4.ico", "/a/3.ico", "/a/2.ico", "/a/1.ico"}));
    AddRecentFile(menu, "/a/5.ico");
    EXPECT_EQ(Tags(menu),
              (std::vector<std::string>{"/a/5.ico", "/a/4.ico", "/a/3.ico", "/a/2.ico"}));
    EXPECT_TRUE(menu.Slot(0).Visible);
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(menu.Slot(k).Visible);
    EXPECT_EQ(menu.Slot(1).Caption, "&1 5.ico");
    EXPECT_EQ(menu.Slot(4).Caption, "&4 2.ico");
}

TEST(RecentList, ListedFileMovesToTheTopAndOnlyTheExactPathMatches) {
    RecentMenu menu = MenuWith({"/a/Face.ico", "/a/b.ico", "/a/c.ico"});
    // Third in the list: it goes to the top, the first two move down by one.
    AddRecentFile(menu, "/a/Face.ico");
    EXPECT_EQ(Tags(menu), (std::vector<std::string>{"/a/Face.ico", "/a/c.ico", "/a/b.ico", ""}));
    EXPECT_EQ(menu.Slot(1).Caption, "&1 Face.ico");
    EXPECT_FALSE(menu.Slot(4).Visible);
    // Another letter case names another file: both stay listed, each opening its own.
    AddRecentFile(menu, "/a/face.ico");
    EXPECT_EQ(Tags(menu),
              (std::vector<std::string>{"/a/face.ico", "/a/Face.ico", "/a/c.ico", "/a/b.ico"}));
    // Only the exact path is removed, so "/a/face.ico" stays. The entries below it move up one
    // slot, and the last slot is emptied and hidden.
    RemoveRecentFile(menu, "/a/Face.ico");
    EXPECT_EQ(Tags(menu), (std::vector<std::string>{"/a/face.ico", "/a/c.ico", "/a/b.ico", ""}));
    EXPECT_EQ(menu.Slot(2).Caption, "&2 c.ico");
}

// Clearing slot 2 by hand leaves a gap. Compacting moves "/x/c.ico" and "/x/d.ico" up one slot,
// renumbers the captions so "c.ico" becomes "&2", and hides the freed slot 4.
TEST(RecentList, CompactClosesGapsAndHidesFreeSlots) {
    RecentMenu menu = MenuWith({"/x/d.ico", "/x/c.ico", "/x/b.ico", "/x/a.ico"});
    menu.Slot(2).Tag.clear();
    CompactRecentList(menu);
    EXPECT_EQ(Tags(menu), (std::vector<std::string>{"/x/a.ico", "/x/c.ico", "/x/d.ico", ""}));
    EXPECT_EQ(menu.Slot(2).Caption, "&2 c.ico");
    EXPECT_FALSE(menu.Slot(4).Visible);
    EXPECT_TRUE(menu.Slot(0).Visible);

    // With the only tag cleared, nothing is left listed, so the file slot and the separator both
    // hide.
    RecentMenu one = MenuWith({"/x/only.ico"});
    one.Slot(1).Tag.clear();
    CompactRecentList(one);
    EXPECT_FALSE(one.Slot(1).Visible);
    EXPECT_FALSE(one.Slot(0).Visible);  // the separator goes with the last file
}

// Keeps what follows the last '/', so a path with no slash is returned whole, and one ending in
// '/' gives an empty name.
TEST(RecentList, FileNameOf) {
    EXPECT_EQ(FileNameOf("/home/u/face.ico"), "face.ico");
    EXPECT_EQ(FileNameOf("face.ico"), "face.ico");
    EXPECT_EQ(FileNameOf("/home/u/"), "");
}

}  // namespace
}  // namespace glora
