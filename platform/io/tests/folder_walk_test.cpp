/*
 * Tests CollectSubfolders and ListFolderFiles, which both call a callback for each path they find
 * and stop when it returns WalkStep::kStop. CollectSubfolders reports each folder below a root
 * once, in pre-order. It follows links only into the tree it was given and never enters system
 * trees. ListFolderFiles reports the regular files of one folder, hidden ones included. The
 * fixture's tree holds a link back up to the root and a sideways link to a sibling. A walk that
 * followed links blindly would loop there or report a folder twice.
 */
#include "platform/io/folder_walk.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/temp_folder.h"

namespace glora {
namespace {

namespace fs = std::filesystem;

// Turns the paths into strings relative to the root, so the expectations do not depend on where
// the temporary folder lives.
std::vector<std::string> Relative(const std::vector<fs::path>& paths, const fs::path& root) {
    std::vector<std::string> out;
    for (const auto& p : paths) out.push_back(p.lexically_relative(root).string());
    return out;
}

// a/ (a/b/ with a/b/loop -> ../.., a/link -> b), c/; a link back up the tree must not loop.
class FolderWalk : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(m_dir / "a" / "b");
        fs::create_directories(m_dir / "c");
        // loop leads two levels up, from a/b back to the fixture root.
        fs::create_directory_symlink("../..", m_dir / "a" / "b" / "loop");
        // a/link names a/b, so a/b can be reached by two names.
        fs::create_directory_symlink("b", m_dir / "a" / "link");
    }
    glora::test::TempFolder m_dir;
};

TEST_F(FolderWalk, CollectsEveryFolderBelowOnceInPreOrder) {
    std::vector<fs::path> seen;
    EXPECT_TRUE(CollectSubfolders(m_dir.Path(), [&](const fs::path& p) {
        seen.push_back(p);
        return WalkStep::kContinue;
    }));
    auto names = Relative(seen, m_dir.Path());
    // a/b is reached once, either by its own name or through the link; the root never.
    ASSERT_EQ(names.size(), 3u);
    // Pre-order: a is followed directly by its child, under whichever name the walk reached it by.
    const auto a = std::find(names.begin(), names.end(), "a");
    ASSERT_NE(a, names.end());
    ASSERT_NE(a + 1, names.end());
    EXPECT_TRUE(a[1] == "a/b" || a[1] == "a/link");
    EXPECT_NE(std::find(names.begin(), names.end(), "c"), names.end());
}

TEST_F(FolderWalk, StopsWhenTheCallbackSaysSo) {
    int calls = 0;
    // Returning kStop for the first folder ends the walk, and the walk returns false to say it was
    // stopped.
    EXPECT_FALSE(CollectSubfolders(m_dir.Path(), [&](const fs::path&) {
        ++calls;
        return WalkStep::kStop;
    }));
    EXPECT_EQ(calls, 1);
}

TEST_F(FolderWalk, ListsRegularFilesOnlyHiddenIncluded) {
    const fs::path folder = m_dir / "c";
    glora::test::WriteText(folder / "one.ico", "x");
    glora::test::WriteText(folder / ".hidden.dll", "x");
    // A FIFO, a link to a file, a dangling link and a folder, all with icon-like names, are added
    // next to two regular files.
    ASSERT_EQ(::mkfifo((folder / "pipe.ico").c_str(), 0644), 0);
    fs::create_symlink("one.ico", folder / "alias.ico");
    fs::create_symlink("nowhere.ico", folder / "dangling.ico");
    fs::create_directory(folder / "dir.ico");

    std::vector<fs::path> seen;
    EXPECT_TRUE(ListFolderFiles(folder, [&](const fs::path& p) {
        seen.push_back(p);
        return WalkStep::kContinue;
    }));
    auto names = Relative(seen, folder);
    std::sort(names.begin(), names.end());
    // alias.ico is listed because its link leads to a regular file. The pipe, the dangling link
    // and the folder are left out, and the hidden file is kept.
    EXPECT_EQ(names, (std::vector<std::string>{".hidden.dll", "alias.ico", "one.ico"}));
}

TEST_F(FolderWalk, MissingOrUnreadableFoldersReportNothing) {
    int calls = 0;
    auto count = [&](const fs::path&) {
        ++calls;
        return WalkStep::kContinue;
    };
    // Missing folders, and a file given in place of a folder, are not errors. The walks return
    // true and call nothing.
    EXPECT_TRUE(ListFolderFiles(m_dir / "nope", count));
    EXPECT_TRUE(CollectSubfolders(m_dir / "nope", count));
    glora::test::WriteText(m_dir / "file", "x");
    EXPECT_TRUE(CollectSubfolders(m_dir / "file", count));
    EXPECT_EQ(calls, 0);
}

// Links lead only into the folder given: links to "/", to the system's own trees and to a folder
// beside the tree are not followed; a link inside it still is.
TEST_F(FolderWalk, FollowsLinksOnlyIntoTheTreeGiven) {
    fs::create_directories(m_dir / "outside" / "deep");
    fs::create_directories(m_dir / "tree" / "real");
    fs::create_directory_symlink("/", m_dir / "tree" / "root");
    fs::create_directory_symlink("/proc", m_dir / "tree" / "proc");
    fs::create_directory_symlink("../outside", m_dir / "tree" / "beside");
    fs::create_directory_symlink("real", m_dir / "tree" / "inner");
    std::vector<fs::path> seen;
    EXPECT_TRUE(CollectSubfolders(m_dir / "tree", [&](const fs::path& p) {
        seen.push_back(p);
        return WalkStep::kContinue;
    }));
    const auto names = Relative(seen, m_dir / "tree");
    // Four links are made, to "/", to /proc, beside the tree and inside it, and only the inside
    // one is followed.
    ASSERT_EQ(names.size(), 1u);  // "real", by its own name or through "inner"
    EXPECT_TRUE(names[0] == "real" || names[0] == "inner") << names[0];
}

TEST(SystemTrees, AreNeverEntered) {
    for (const char* path : {"/proc", "/proc/self", "/sys", "/dev", "/dev/shm"}) {
        // Paths that do not exist on this machine are passed over.
        if (!fs::is_directory(path)) continue;
        EXPECT_TRUE(IsSystemTree(path)) << path;
        int calls = 0;
        auto count = [&](const fs::path&) {
            ++calls;
            return WalkStep::kContinue;
        };
        EXPECT_TRUE(CollectSubfolders(path, count));
        EXPECT_TRUE(ListFolderFiles(path, count));
        // Both walks refuse each system tree outright, reporting nothing and still returning true.
        EXPECT_EQ(calls, 0) << path;
    }
    // Neither the temporary folder nor "/" itself counts as a system tree; only the named trees
    // do.
    EXPECT_FALSE(IsSystemTree(fs::temp_directory_path()));
    EXPECT_FALSE(IsSystemTree("/"));
}

}  // namespace
}  // namespace glora
