/*
 * Tests UserStore, an ini file that holds values by key and name in place of a registry, and the
 * recent-files and recent-folder storage built on it. SaveRecentFiles writes menu slot k under the
 * name "k." in kRecentFilesKey and deletes the names of empty slots. LoadRecentFiles reads them
 * back into a RecentMenu without removing them. LoadRecentFolder returns a stored folder only
 * while it exists.
 */
#include "common/user_store.h"

#include <gtest/gtest.h>

#include "common/recent_store.h"
#include "testing/temp_folder.h"

namespace glora {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

// The file is registry.ini in the suite's folder inside the configuration folder, which falls back
// to .config under the home folder when none is given.
TEST(UserStore, LivesInTheUsersConfigFolder) {
    EXPECT_EQ(UserStore::ForUser("/cfg", "/home/u").File(), "/cfg/glyphoramont/registry.ini");
    EXPECT_EQ(UserStore::ForUser(nullptr, "/home/u").File(),
              "/home/u/.config/glyphoramont/registry.ini");
}

// Key and name lookups ignore letter case. Values keep their spaces and quotes exactly, and a
// value with a line break cannot be written, so the call fails. Deleting something missing, even
// from a file that does not exist, counts as success.
TEST(UserStore, ValuesRoundTripAndDelete) {
    TempFolder dir;
    UserStore store(dir / "sub" / "registry.ini");  // the folder is created on first write
    EXPECT_EQ(store.ReadValue("K\\A", "n"), std::nullopt);
    ASSERT_TRUE(store.WriteValue("K\\A", "n", "plain"));
    ASSERT_TRUE(store.WriteValue("K\\A", "blank", "  spaced  "));
    ASSERT_TRUE(store.WriteValue("K\\A", "quoted", "\"q\""));
    ASSERT_TRUE(store.WriteValue("K\\B", "n", "other"));
    EXPECT_EQ(store.ReadValue("k\\a", "N"), "plain");
    EXPECT_EQ(store.ReadValue("K\\A", "blank"), "  spaced  ");
    EXPECT_EQ(store.ReadValue("K\\A", "quoted"), "\"q\"");
    EXPECT_FALSE(store.WriteValue("K\\A", "bad", "two\nlines"));

    ASSERT_TRUE(store.DeleteValue("K\\A", "n"));
    EXPECT_EQ(store.ReadValue("K\\A", "n"), std::nullopt);
    EXPECT_EQ(store.ReadValue("K\\B", "n"), "other");  // same name in another key stays
    EXPECT_TRUE(store.DeleteValue("K\\A", "missing"));
    EXPECT_TRUE(UserStore(dir / "none.ini").DeleteValue("K", "n"));
}

// The newest file is in slot 1, so it is saved as "1.". Loading it back gives the same tags,
// visibility and captions, and a space in a name stays in the caption.
TEST(RecentStore, SaveLoadRoundTripKeepsTheValues) {
    TempFolder dir;
    UserStore store(dir / "registry.ini");
    RecentMenu menu;
    for (const char* p : {"/f/a.ico", "/f/b c.ico", "/f/d.ico"}) AddRecentFile(menu, p);
    SaveRecentFiles(store, menu);
    EXPECT_EQ(store.ReadValue(kRecentFilesKey, "1."), "/f/d.ico");

    RecentMenu loaded;
    LoadRecentFiles(store, loaded);
    for (int k = 0; k <= RecentMenu::kSlotCount; ++k) {
        EXPECT_EQ(loaded.Slot(k).Tag, menu.Slot(k).Tag) << k;
        EXPECT_EQ(loaded.Slot(k).Visible, menu.Slot(k).Visible) << k;
    }
    EXPECT_EQ(loaded.Slot(2).Caption, "&2 b c.ico");
    // Reading leaves the list in the store: an editor that is killed keeps it.
    RecentMenu again;
    LoadRecentFiles(store, again);
    EXPECT_EQ(again.Slot(3).Tag, "/f/a.ico");

    // A shorter list removes the slots it no longer fills.
    menu.Slot(3).Tag.clear();
    menu.Slot(2).Tag.clear();
    CompactRecentList(menu);
    SaveRecentFiles(store, menu);
    EXPECT_EQ(store.ReadValue(kRecentFilesKey, "1."), "/f/d.ico");
    EXPECT_EQ(store.ReadValue(kRecentFilesKey, "2."), std::nullopt);
    EXPECT_EQ(store.ReadValue(kRecentFilesKey, "3."), std::nullopt);
}

// Slots are filled in the order of the stored numbers. Missing numbers and a 300-character path
// are skipped, so "2." and "4." land in slots 1 and 2. A missing file leaves the menu empty with
// the separator hidden.
TEST(RecentStore, LoadSkipsGapsAndOverlongPaths) {
    TempFolder dir;
    WriteText(dir / "registry.ini",
              "[Software\\Norvask\\Pixmora\\Recent Files]\n2.=/f/two.ico\n3.=/" +
                  std::string(300, 'x') + "\n4.=/f/four.ico\n");
    RecentMenu menu;
    LoadRecentFiles(UserStore(dir / "registry.ini"), menu);
    EXPECT_EQ(menu.Slot(1).Tag, "/f/two.ico");
    EXPECT_EQ(menu.Slot(2).Tag, "/f/four.ico");
    EXPECT_EQ(menu.Slot(2).Caption, "&2 four.ico");
    EXPECT_FALSE(menu.Slot(3).Visible);
    EXPECT_TRUE(menu.Slot(0).Visible);

    RecentMenu empty;
    LoadRecentFiles(UserStore(dir / "missing.ini"), empty);
    EXPECT_FALSE(empty.Slot(0).Visible);
}

// With no stored folder, or one that no longer exists, as with "gone", which was never created,
// the fallback passed in is returned.
TEST(RecentStore, FolderRoundTripFallsBackToTheApplicationFolder) {
    TempFolder dir;
    UserStore store(dir / "registry.ini");
    EXPECT_EQ(LoadRecentFolder(store, "/app"), "/app");
    SaveRecentFolder(store, dir.Path());
    EXPECT_EQ(LoadRecentFolder(store, "/app"), dir.Path());
    EXPECT_EQ(LoadRecentFolder(store, "/app"), dir.Path());  // still stored after a read
    SaveRecentFolder(store, dir / "gone");
    EXPECT_EQ(LoadRecentFolder(store, "/app"), "/app");
}

}  // namespace
}  // namespace glora
