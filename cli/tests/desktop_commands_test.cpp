// glora cursor-theme and glora thumbnail end to end: what they write, print and refuse.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/tests/glora_run.h"
#include "testing/codec_fixtures.h"
#include "testing/ico_writer.h"
#include "testing/temp_folder.h"

namespace glora {
namespace {

using test::Bytes;
using ::testing::HasSubstr;

// Builds a one-entry cursor file holding a 32 x 32 solid picture with its hot spot at (4, 4).
Bytes Cursor(Color color) {
    return test::MakeIconFile({{test::SolidDib(32, color), 32, 32, 4, 4}}, true);
}

// Reads the whole file as characters so HasSubstr can search theme files and the kept link target.
std::string Text(const std::filesystem::path& path) {
    const Bytes bytes = test::ReadAll(path);
    return std::string(bytes.begin(), bytes.end());
}

TEST(CursorThemeCommand, MakesAThemeFromAnInstallInfAndReportsWhatIsMissing) {
    test::TempFolder dir;
    std::filesystem::create_directories(dir / "set");
    test::WriteAll(dir / "set" / "NORMAL.CUR", Cursor(Rgb(0, 0, 0)));
    test::WriteAll(dir / "set" / "help.cur", Cursor(Rgb(0, 0, 255)));
    // The scheme line names three roles through the [Strings] values. Normal.cur is found as
    // NORMAL.CUR despite the case, Help.cur as help.cur, and Working.ani does not exist.
    test::WriteText(
        dir / "set" / "Install.inf",
        "[Scheme.Reg]\n"
        "HKCU,\"Control Panel\\Cursors\\Schemes\",\"%SCHEME_NAME%\",,"
        "\"%10%\\%CUR_DIR%\\%pointer%,%10%\\%CUR_DIR%\\%help%,%10%\\%CUR_DIR%\\%work%\"\n"
        "[Strings]\nCUR_DIR = \"Cursors\\Glass\"\nSCHEME_NAME = \"Glass\"\n"
        "pointer = \"Normal.cur\"\nhelp = \"Help.cur\"\nwork = \"Working.ani\"\n");
    const auto out = dir / "icons" / "Glass";
    const GloraRun r =
        Glora({"cursor-theme", out.string(), (dir / "set" / "Install.inf").string()});
    // Exit 1 still leaves the roles that were found written. The summary counts 2 of 3 and lists
    // the roles the set never names.
    EXPECT_EQ(r.code, 1);  // a role the set names could not be written
    EXPECT_THAT(r.err, HasSubstr("AppStarting: Working.ani is not beside Install.inf"));
    EXPECT_THAT(r.out, HasSubstr((out / "cursors" / "default").string() +
                                 ": Arrow from NORMAL.CUR, 1 image, sizes 32, 3 links"));
    EXPECT_THAT(r.out, HasSubstr(out.string() + ": cursor theme \"Glass\", 2 of 3 cursors "
                                                "written; the set has no Wait, Crosshair"));
    EXPECT_THAT(Text(out / "index.theme"), HasSubstr("\nName=Glass\n"));
    // The question_arrow entry comes out as a link, so a role's extra names are links to the file
    // written for it.
    EXPECT_TRUE(std::filesystem::is_symlink(out / "cursors" / "question_arrow"));
}

TEST(CursorThemeCommand, TakesRolePairsNamesTheThemeAndRefusesWhatDoesNotFit) {
    test::TempFolder dir;
    test::WriteAll(dir / "a.cur", Cursor(Rgb(0, 0, 0)));
    const std::string cur = (dir / "a.cur").string();

    // --size 48 adds a 48 pixel image beside the source's 32, hence "2 images, sizes 32, 48".
    // "busy" is reported as Wait, so role names are taken in more than one spelling.
    GloraRun r = Glora(
        {"cursor-theme", (dir / "One").string(), "Arrow=" + cur, "busy=" + cur, "--size", "48"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("Wait from a.cur, 2 images, sizes 32, 48, 1 link"));
    EXPECT_THAT(Text(dir / "One" / "index.theme"), HasSubstr("\nName=One\n"));  // the folder's

    r = Glora({"cursor-theme", (dir / "Two").string(), "hand=" + cur, "--name", "Named"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(Text(dir / "Two" / "index.theme"), HasSubstr("\nName=Named\n"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Two" / "cursors" / "pointer"));  // Windows' Hand

    // An unknown role or no cursors at all is wrong usage (exit 2). The rest fail on their inputs
    // (exit 1).
    EXPECT_EQ(Glora({"cursor-theme", (dir / "T").string(), "Elbow=" + cur}).code, 2);
    EXPECT_EQ(Glora({"cursor-theme", (dir / "T").string()}).code, 2);
    r = Glora({"cursor-theme", cur, "Arrow=" + cur});
    EXPECT_EQ(r.code, 1);
    EXPECT_THAT(r.err, HasSubstr(cur + ": exists and is not a folder"));
    r = Glora({"cursor-theme", (dir / "T").string(), cur});  // a cursor is no install.inf
    EXPECT_EQ(r.code, 1);
    EXPECT_THAT(r.err, HasSubstr("names no cursor"));
}

// Covers a good thumbnail, an output that is a link, an input that is no icon, and wrong usage.
TEST(ThumbnailCommand, WritesAPngAndRefusesLinksAndOtherFiles) {
    test::TempFolder dir;
    test::WriteAll(dir / "a.ico",
                   test::MakeIconFile({{test::SolidDib(32, Rgb(0, 255, 0)), 32, 32}}));
    test::WriteText(dir / "note.txt", "hello");
    GloraRun r = Glora({"thumbnail", (dir / "a.ico").string(), (dir / "a.png").string()});
    EXPECT_EQ(r.code, 0) << r.err;
    // Without --size the thumbnail is 128 x 128, and the line names the size of the image it was
    // made from.
    EXPECT_EQ(r.out, (dir / "a.png").string() + ": 128 x 128 from the image of 32 x 32\n");
    const Bytes png = test::ReadAll(dir / "a.png");
    ASSERT_GT(png.size(), 8u);
    // The second byte of the PNG signature is 'P'.
    EXPECT_EQ(png[1], 'P');

    test::WriteText(dir / "victim", "keep");
    std::filesystem::create_symlink(dir / "victim", dir / "link.png");
    r = Glora(
        {"thumbnail", "--size", "256", (dir / "a.ico").string(), (dir / "link.png").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_THAT(r.err, HasSubstr("symbolic link"));
    // The refused link leaves the file it points to unchanged.
    EXPECT_EQ(Text(dir / "victim"), "keep");

    r = Glora({"thumbnail", (dir / "note.txt").string(), (dir / "n.png").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_THAT(r.err, HasSubstr((dir / "note.txt").string() + ": "));
    EXPECT_FALSE(std::filesystem::exists(dir / "n.png"));
    // A size of 0 and a missing output path are both usage errors.
    EXPECT_EQ(Glora({"thumbnail", "--size", "0", "a", "b"}).code, 2);
    EXPECT_EQ(Glora({"thumbnail", "a"}).code, 2);
}

}  // namespace
}  // namespace glora
