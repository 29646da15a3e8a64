/*
 * Tests WriteCursorTheme, which turns Windows cursor files into a desktop cursor theme folder,
 * together with IndexThemeText and FindIgnoringCase. Fixtures build one-image cursors and a
 * two-frame animated cursor in memory, and the written files are read back as Xcursor images. The
 * cases cover the names and links written, per-role failures, refusal to write through links or
 * into a file, and case-insensitive lookup of files.
 */
#include "codec/cursor_theme.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "codec/xcursor.h"
#include "testing/codec_fixtures.h"
#include "testing/ico_writer.h"
#include "testing/temp_folder.h"

namespace glora {
namespace {

using test::Bytes;
using test::TempFolder;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAreArray;

Bytes Cursor(int side, Color color, int hotX, int hotY) {
    // One image of one solid colour, side x side, with hotspot (hotX, hotY).
    return test::MakeIconFile({{test::SolidDib(side, color), side, side, hotX, hotY}}, true);
}

Bytes TwoFrameAni() {
    // Two frames of different colours, both 32 x 32 with hotspot (1, 2), inside a "fram" list.
    const Bytes frames = test::Concat({test::RiffChunk("icon", Cursor(32, Rgb(255, 0, 0), 1, 2)),
                                       test::RiffChunk("icon", Cursor(32, Rgb(0, 0, 255), 1, 2))});
    return test::AniFileBytes(
        test::Concat({test::AniHeader(2, 2, 6), test::RiffList("fram", frames)}));
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    return names;
}

std::vector<XcursorImage> ReadBack(const std::filesystem::path& path) {
    std::vector<XcursorImage> images;
    const Bytes bytes = test::ReadAll(path);
    // A file that does not parse fails the test but still returns whatever images were read.
    EXPECT_TRUE(ReadXcursor(ByteView(bytes), images)) << path;
    return images;
}

TEST(CursorTheme, WritesIndexFilesUnderDesktopNamesAndLinksEveryAlias) {
    TempFolder dir;
    test::WriteAll(dir / "arrow.cur", Cursor(32, Rgb(0, 0, 0), 3, 4));
    test::WriteAll(dir / "busy.ani", TwoFrameAni());
    const std::vector<ThemeCursorSource> sources = {{CursorRole::kArrow, dir / "arrow.cur"},
                                                    {CursorRole::kWait, dir / "busy.ani"}};
    const auto out = dir / "icons" / "My Set";
    std::vector<ThemeCursorResult> results;
    // Size 48 is asked for on top of the files' own 32.
    ASSERT_TRUE(WriteCursorTheme(out, "My Set", sources, {48}, results));

    const std::string index = IndexThemeText("My Set");
    EXPECT_EQ(test::ReadAll(out / "index.theme"), Bytes(index.begin(), index.end()));
    // Control characters, the newline included, are dropped from the name.
    EXPECT_THAT(IndexThemeText("My\nSet\x01"), HasSubstr("\nName=MySet\n"));
    EXPECT_THAT(IndexThemeText("A"), ::testing::StartsWith("[Icon Theme]\nName=A\n"));

    std::vector<std::string> want;
    for (CursorRole role : {CursorRole::kArrow, CursorRole::kWait}) {
        const auto names = NamesOfRole(role).themeNames;
        want.insert(want.end(), names.begin(), names.end());
        // symlink_status looks at the entry itself, so the first name must be a real file, not a
        // link.
        EXPECT_TRUE(std::filesystem::is_regular_file(
            std::filesystem::symlink_status(out / "cursors" / std::string(names[0]))));
        for (std::size_t i = 1; i < names.size(); ++i) {
            const auto link = out / "cursors" / std::string(names[i]);
            ASSERT_TRUE(std::filesystem::is_symlink(link)) << link;
            // The link holds the bare first name, so it resolves inside cursors/ wherever the
            // theme folder lies.
            EXPECT_EQ(std::filesystem::read_symlink(link), std::string(names[0]));  // relative
        }
    }
    // Nothing beyond the two roles' names is written in cursors/.
    EXPECT_THAT(NamesIn(out / "cursors"), UnorderedElementsAreArray(want));

    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].status);
    // 32 comes from the file and 48 was asked for.
    EXPECT_EQ(results[0].sizes, "32, 48");
    EXPECT_EQ(results[0].links, 3);
    const auto arrow = ReadBack(out / "cursors" / "default");
    // One image per size, the file's hotspot carried over.
    ASSERT_EQ(arrow.size(), 2u);
    EXPECT_EQ(arrow[0].xhot, 3);
    EXPECT_EQ(arrow[0].yhot, 4);
    EXPECT_EQ(results[1].frames, 2);
    // Every frame is written at every size.
    EXPECT_EQ(ReadBack(out / "cursors" / "wait").size(), 4u);  // 2 frames x 2 sizes
}

TEST(CursorTheme, ReportsBadRolesAndWritesTheRest) {
    TempFolder dir;
    test::WriteAll(dir / "help.cur", Cursor(32, Rgb(1, 2, 3), 0, 0));
    test::WriteAll(dir / "junk.cur", Bytes{1, 2, 3});
    const std::vector<ThemeCursorSource> sources = {{CursorRole::kHelp, dir / "help.cur"},
                                                    {CursorRole::kNo, dir / "junk.cur"},
                                                    {CursorRole::kHand, dir / "missing.cur"},
                                                    {CursorRole::kPin, dir / "help.cur"}};
    std::vector<ThemeCursorResult> results;
    // The call succeeds as a whole although three of the four roles fail; each failure shows only
    // in its own result.
    ASSERT_TRUE(WriteCursorTheme(dir / "t", "T", sources, {}, results));
    ASSERT_EQ(results.size(), 4u);
    EXPECT_TRUE(results[0].status);
    // Bytes that are not a cursor fail; a missing file fails with kNotFound.
    EXPECT_FALSE(results[1].status);
    EXPECT_EQ(results[2].status.Code(), StatusCode::kNotFound);
    // Pin has no desktop names, so it cannot be written.
    EXPECT_THAT(results[3].status.reason, HasSubstr("no cursor for this role"));
    // Only the help cursor's names appear, so failed roles leave nothing behind.
    EXPECT_THAT(NamesIn(dir / "t" / "cursors"),
                UnorderedElementsAreArray(NamesOfRole(CursorRole::kHelp).themeNames));
}

TEST(CursorTheme, NeverWritesThroughLinksAndRefusesAFileAsTheFolder) {
    TempFolder dir;
    test::WriteAll(dir / "arrow.cur", Cursor(32, Rgb(0, 0, 0), 0, 0));
    const std::vector<ThemeCursorSource> sources = {{CursorRole::kArrow, dir / "arrow.cur"}};
    std::vector<ThemeCursorResult> results;

    test::WriteAll(dir / "plain", Bytes{1});
    // An existing regular file where the theme folder should be is refused.
    EXPECT_EQ(WriteCursorTheme(dir / "plain", "T", sources, {}, results).Code(),
              StatusCode::kNotRegularFile);

    // A link at cursors/ or at a cursor's name leaves the file it names as it was.
    test::WriteAll(dir / "victim", Bytes{7});
    std::filesystem::create_directories(dir / "a");
    std::filesystem::create_symlink(dir / "elsewhere", dir / "a" / "cursors");
    std::filesystem::create_directories(dir / "elsewhere");
    // cursors/ as a link is refused, and nothing is written where it points.
    EXPECT_EQ(WriteCursorTheme(dir / "a", "T", sources, {}, results).Code(),
              StatusCode::kNotRegularFile);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "elsewhere"));

    std::filesystem::create_directories(dir / "b" / "cursors");
    std::filesystem::create_symlink(dir / "victim", dir / "b" / "cursors" / "default");
    std::filesystem::create_symlink(dir / "victim", dir / "b" / "index.theme");
    // Links at a cursor name and at index.theme make the whole call fail, and the linked file
    // keeps its one byte.
    EXPECT_FALSE(WriteCursorTheme(dir / "b", "T", sources, {}, results));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].status.Code(), StatusCode::kNotRegularFile);
    EXPECT_EQ(test::ReadAll(dir / "victim"), Bytes{7});

    // Made again over itself, the theme's own links are replaced, not followed.
    ASSERT_TRUE(WriteCursorTheme(dir / "c", "T", sources, {}, results));
    // The second run meets the links the first one made and must replace them.
    ASSERT_TRUE(WriteCursorTheme(dir / "c", "T", sources, {}, results));
    EXPECT_TRUE(results[0].status);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "c" / "cursors" / "left_ptr"));
}

TEST(CursorTheme, FindsFilesBesideIgnoringCase) {
    TempFolder dir;
    test::WriteAll(dir / "Normal.ANI", Bytes{1});
    test::WriteAll(dir / "help.cur", Bytes{1});
    test::WriteAll(dir / "HELP.CUR", Bytes{1});
    EXPECT_EQ(FindIgnoringCase(dir.Path(), "normal.ani"), dir / "Normal.ANI");
    // When names differ only in case, an exact match is preferred.
    EXPECT_EQ(FindIgnoringCase(dir.Path(), "HELP.CUR"), dir / "HELP.CUR");  // the exact one
    EXPECT_FALSE(FindIgnoringCase(dir.Path(), "busy.ani"));
    // A name with a path part finds nothing, so lookup stays inside the folder.
    EXPECT_FALSE(FindIgnoringCase(dir.Path(), "../help.cur"));
}

}  // namespace
}  // namespace glora
