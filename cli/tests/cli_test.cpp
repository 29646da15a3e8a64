#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_messages.h"
#include "cli/command_table.h"
#include "cli/tests/glora_run.h"
#include "codec/alpha_icon_writer.h"
#include "codec/codec_state.h"
#include "codec/export_picture.h"
#include "codec/gif_writer.h"
#include "codec/icon_open.h"
#include "codec/icon_writer.h"
#include "codec/message_sink.h"
#include "platform/raster/bmp_file.h"
#include "testing/codec_fixtures.h"
#include "testing/resource_tree_fixtures.h"

namespace glora {
namespace {

using test::Bytes;
using test::ReadAll;
using test::WriteAll;
using ::testing::HasSubstr;
using ::testing::Not;

// A failure is exit 1 and exactly one line on the error stream.
void ExpectOneLineFailure(const GloraRun& r) {
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.empty());
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

struct Image {
    Surface mask;
    Surface color;
    int colorCount;
};

Image MakeImage(int size, int colorCount) {
    Image im{test::MakeMask(size), test::MakePicture(size, colorCount), colorCount};
    test::BlackenTransparent(im.mask, im.color);
    return im;
}

Bytes IconOf(const Image& im, int colorCount) {
    CodecState state;
    return EncodeIconFile(state, im.mask, im.color, colorCount);
}

class CliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_images = {MakeImage(16, 16), MakeImage(32, 256), MakeImage(48, -1)};
        std::vector<Bytes> singles;
        for (const Image& im : m_images) singles.push_back(IconOf(im, im.colorCount));
        m_tierset = test::JoinIconFiles(singles);
        WriteAll(Path("tier.ico"), m_tierset);
        WriteAll(Path("one.ico"), singles[1]);
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    test::TempDir m_dir;
    std::vector<Image> m_images;
    Bytes m_tierset;
};

TEST(CliUsage, HelpAndWrongUsage) {
    const GloraRun help = Glora({"--help"});
    EXPECT_EQ(help.code, 0);
    for (const char* name : {"list", "convert", "replace"}) EXPECT_THAT(help.out, HasSubstr(name));
    const GloraRun convertHelp = Glora({"convert", "--help"});
    EXPECT_EQ(convertHelp.code, 0);
    EXPECT_THAT(convertHelp.out, HasSubstr("--hotspot"));

    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"frobnicate"},
        {"list"},
        {"list", "a.ico", "b.ico"},
        {"convert", "a.ico"},
        {"convert", "a.ico", "b.tga"},
        {"convert", "a.ico", "b.ico", "--depth", "8"},
        {"convert", "a.ico", "b.ico", "--image", "0"},
        {"convert", "a.ico", "b.ico", "--image"},
        {"convert", "a.ico", "b.gif", "--depth", "16"},
        {"convert", "a.ico", "b.ico", "--hotspot", "1,2"},
        {"convert", "a.ico", "b.cur", "--hotspot", "1;2"},
        {"convert", "a.ico", "b.ico", "--bogus", "1"},
        {"replace", "a.ico", "b.ico"},
        {"replace", "a.ico", "b.ico", "--image", "x"},
    };
    for (const auto& words : wrong) {
        const GloraRun r = Glora(words);
        EXPECT_EQ(r.code, 2) << ::testing::PrintToString(words);
        EXPECT_FALSE(r.err.empty());
    }
}

TEST_F(CliTest, ListPrintsOneLinePerImage) {
    const GloraRun r = Glora({"list", Path("tier.ico")});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "001: 16 x 16 - 16 Color\n002: 32 x 32 - 256 Color\n003: 48 x 48 - True Color\n");
}

// Entries the editor cannot edit are listed by what their payload says: a PNG by its IHDR, a
// top-down image by its real size, an unreadable one as such.
TEST_F(CliTest, ListDescribesEveryKindOfEntry) {
    Bytes file = test::JoinIconFiles({
        test::OneEntryFile(test::PngHead(256, 256), 0),
        test::OneEntryFile(test::ThreeColourDib(32, 40, 0, /*topDown=*/true), 32),
        IconOf(m_images[0], 16),
        IconOf(m_images[0], 16),
    });
    test::PutU32(file, 6 + 48 + 12, 0x7FFFFFF0);  // the fourth points past the end
    WriteAll(Path("modern.ico"), file);
    const GloraRun r = Glora({"list", Path("modern.ico")});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "001: 256 x 256 - PNG\n002: 32 x 32 - 16 Color\n003: 16 x 16 - 16 Color\n"
              "004: unreadable\n");
}

// An image read out of a multi-image file comes out as the same image read alone, whatever its
// header's size, colour count and row order.
TEST_F(CliTest, ConvertReadsATiersetImageAsItReadsItAlone) {
    struct Case {
        const char* name;
        std::uint32_t headerSize, clrUsed;
        bool topDown;
    };
    const Case cases[] = {
        {"short palette", 40, 3, false},
        {"longer header", 108, 0, false},
        {"top-down", 40, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes alone =
            test::OneEntryFile(test::ThreeColourDib(32, c.headerSize, c.clrUsed, c.topDown), 32);
        WriteAll(Path("alone.ico"), alone);
        WriteAll(Path("set.ico"), test::JoinIconFiles({IconOf(m_images[0], 16), alone}));
        ASSERT_EQ(Glora({"convert", Path("alone.ico"), Path("a.bmp")}).code, 0);
        const GloraRun r = Glora({"convert", Path("set.ico"), Path("b.bmp"), "--image", "2"});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(ReadAll(m_dir / "b.bmp"), ReadAll(m_dir / "a.bmp"));
    }
}

// A file whose first image is a 256 pixel PNG: convert takes the first image it can open,
// refuses the PNG by name, and replace keeps every other entry byte for byte.
TEST_F(CliTest, PngFirstFileConvertsAndTakesAReplacement) {
    const Bytes png = test::OneEntryFile(test::PngHead(256, 256), 0);
    const Bytes file =
        test::JoinIconFiles({png, IconOf(m_images[1], 256), IconOf(m_images[0], 16)});
    WriteAll(Path("modern.ico"), file);

    GloraRun r = Glora({"convert", Path("modern.ico"), Path("first.ico")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadAll(m_dir / "first.ico"), IconOf(m_images[1], 256));
    r = Glora({"convert", Path("modern.ico"), Path("png.ico"), "--image", "1"});
    ExpectOneLineFailure(r);
    EXPECT_THAT(r.err, HasSubstr("256 x 256"));

    WriteAll(Path("new.ico"), IconOf(MakeImage(16, 2), 2));
    r = Glora({"replace", Path("modern.ico"), Path("new.ico"), "--image", "3"});
    ASSERT_EQ(r.code, 0) << r.err;
    const Bytes out = ReadAll(m_dir / "modern.ico");
    auto entryData = [](const Bytes& f, int i) {
        const std::size_t at = 6 + 16 * static_cast<std::size_t>(i);
        const auto offset = test::U32At(f, at + 12);
        return Bytes(f.begin() + offset, f.begin() + offset + test::U32At(f, at + 8));
    };
    EXPECT_EQ(entryData(out, 1), entryData(file, 0));
    EXPECT_EQ(entryData(out, 2), entryData(file, 1));
    EXPECT_EQ(Bytes(out.begin() + 22, out.begin() + 30),
              Bytes(file.begin() + 6, file.begin() + 14));
    EXPECT_EQ(Glora({"list", Path("modern.ico")}).out,
              "001: 16 x 16 - Monochrome\n002: 256 x 256 - PNG\n003: 32 x 32 - 256 Color\n");
}

TEST_F(CliTest, FailuresAreOneLine) {
    WriteAll(Path("junk.ico"), Bytes{1, 2, 3});
    ExpectOneLineFailure(Glora({"list", Path("missing.ico")}));
    ExpectOneLineFailure(Glora({"list", Path("junk.ico")}));
    ExpectOneLineFailure(Glora({"convert", Path("junk.ico"), Path("o.ico")}));
    ExpectOneLineFailure(Glora({"convert", Path("tier.ico"), Path("o.ico"), "--image", "4"}));
    ExpectOneLineFailure(Glora({"convert", Path("one.ico"), Path("o.ico"), "--image", "2"}));
    ExpectOneLineFailure(Glora({"convert", Path("tier.ico"), Path("no/o.ico")}));
    ExpectOneLineFailure(
        Glora({"convert", Path("tier.ico"), Path("o.cur"), "--hotspot", "16,0"}));  // 16 x 16
    EXPECT_FALSE(std::filesystem::exists(m_dir / "o.ico"));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "o.cur"));
}

// Every command that opens an icon names the file and says why it cannot: the words of the
// editor's open for an empty file, an unreadable one and one that is neither an icon nor a
// cursor. An empty file is not called "not an icon", nor is a file that is no icon at all said to
// have an unsupported size. An image of another size is read whole (see
// ConvertTakesAnySizeWhole); replacing an image of another size says both sizes.
TEST_F(CliTest, AFailedOpenNamesTheFileAndItsReason) {
    WriteAll(Path("empty.ico"), {});
    WriteAll(Path("junk.ico"), Bytes{1, 2, 3});
    WriteAll(Path("big.ico"), test::IcoFile(test::SolidDib(64, 0xFF0000), 64));
    std::filesystem::create_directory(m_dir / "folder.ico");
    const struct {
        const char* name;
        std::string reason;  // what follows "FILE: "; empty where `alsoSays` follows "FILE"
        std::string alsoSays;
    } cases[] = {
        {"empty.ico", CliText(kTextFileEmpty), ""},
        {"missing.ico", CliText(kTextCannotReadFile), ""},
        {"folder.ico", CliText(kTextCannotReadFile), ""},
        {"junk.ico", CliText(kTextNotIconOrCursor), ""},
        {"big.ico", "", " is 64 x 64 but image 1 of "},
    };
    for (const auto& c : cases) {
        const std::string file = Path(c.name);
        const std::vector<std::vector<std::string>> runs = {
            {"list", file},
            {"convert", file, Path("o.ico")},
            {"replace", Path("tier.ico"), file, "--image", "1"},
            {"replace", file, Path("one.ico"), "--image", "1"},
        };
        for (const auto& words : runs) {
            // list and convert take any size, so a size the editor cannot edit is no failure
            // there.
            if ((words[0] == "list" || words[0] == "convert") && !c.alsoSays.empty()) continue;
            // The picture replace takes is read before the file it goes into.
            if (words[1] == file && words[0] == "replace" && !c.alsoSays.empty()) continue;
            SCOPED_TRACE(::testing::PrintToString(words));
            const GloraRun r = Glora(words);
            ExpectOneLineFailure(r);
            EXPECT_THAT(r.err, HasSubstr(file + (c.reason.empty() ? c.alsoSays : ": " + c.reason)));
            EXPECT_THAT(r.err, Not(HasSubstr(CliText(kTextBadIconSize))));
        }
    }
    EXPECT_FALSE(std::filesystem::exists(m_dir / "o.ico"));
    EXPECT_EQ(ReadAll(m_dir / "tier.ico"), m_tierset);
}

// Beyond the editor's sizes convert reads an image whole and writes it at its own size.
TEST_F(CliTest, ConvertTakesAnySizeWhole) {
    WriteAll(Path("big.ico"), test::IcoFile(test::SolidDib(64, 0xFF0000), 64));
    const GloraRun r = Glora({"convert", Path("big.ico"), Path("big2.cur")});
    ASSERT_EQ(r.code, 0) << r.err;
    const Bytes out = ReadAll(m_dir / "big2.cur");
    ASSERT_GT(out.size(), 62u);
    EXPECT_EQ(test::U16At(out, 2), 2);          // a cursor
    EXPECT_EQ(out[6], 64);                      // 64 x 64
    EXPECT_EQ(test::U32At(out, 22 + 8), 128u);  // biHeight twice the height
    EXPECT_EQ(Glora({"list", Path("big2.cur")}).out, "001: 64 x 64 - 16 Color\n");
}

TEST_F(CliTest, ConvertWritesTheChosenImageAtItsNeededDepth) {
    // Image 2 was written at the 256 colours it needs, so it comes back byte for byte.
    const GloraRun r = Glora({"convert", Path("tier.ico"), Path("two.ico"), "--image", "2"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadAll(m_dir / "two.ico"), IconOf(m_images[1], 256));
    // The single-image file goes through the single-image road to the same picture.
    ASSERT_EQ(Glora({"convert", Path("one.ico"), Path("again.ico")}).code, 0);
    EXPECT_EQ(ReadAll(m_dir / "again.ico"), IconOf(m_images[1], 256));
    // A given depth wins: 32 x 32 at 2 colours is 6 + 16 + 304 bytes.
    ASSERT_EQ(Glora({"convert", Path("one.ico"), Path("mono.ico"), "--depth", "2"}).code, 0);
    EXPECT_EQ(ReadAll(m_dir / "mono.ico").size(), 326u);
}

// Soft edges stay at 32 bits; a depth asked for makes them hard, and the tool says so.
TEST_F(CliTest, ConvertKeepsSoftEdgesUnlessADepthIsGiven) {
    AlphaImage image;
    image.color = Surface(16, 16, Rgb(200, 10, 10));
    for (int i = 0; i < 256; ++i) image.alpha.push_back(static_cast<std::uint8_t>(i));
    const Bytes soft = EncodeAlphaIconFile(image);
    WriteAll(Path("soft.ico"), soft);

    GloraRun r = Glora({"convert", Path("soft.ico"), Path("kept.ico")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(ReadAll(m_dir / "kept.ico"), soft);

    r = Glora({"convert", Path("soft.ico"), Path("hard.ico"), "--depth", "true"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.err, HasSubstr("soft edges"));
    EXPECT_EQ(test::U16At(ReadAll(m_dir / "hard.ico"), 22 + 14), 24);  // biBitCount
}

TEST_F(CliTest, ConvertToCursorCarriesTheHotSpot) {
    const GloraRun r = Glora({"convert", Path("tier.ico"), Path("c.CUR"), "--hotspot", "3,5"});
    ASSERT_EQ(r.code, 0) << r.err;
    const Bytes cur = ReadAll(m_dir / "c.CUR");
    ASSERT_GE(cur.size(), 22u);
    EXPECT_EQ(test::U16At(cur, 2), 2);   // a cursor
    EXPECT_EQ(test::U16At(cur, 10), 3);  // wPlanes: hot spot x
    EXPECT_EQ(test::U16At(cur, 12), 5);  // wBitCount: hot spot y
    EXPECT_EQ(cur[6], 16);
}

TEST_F(CliTest, ConvertToPicturesWritesTheCompositeOverWhite) {
    const Image& im = m_images[2];
    const Surface composite = CompositeOverWhite(im.mask, im.color);
    ASSERT_EQ(Glora({"convert", Path("tier.ico"), Path("p.gif"), "--image", "3"}).code, 0);
    EXPECT_EQ(ReadAll(m_dir / "p.gif"), EncodeGif(composite));
    ASSERT_EQ(Glora({"convert", Path("tier.ico"), Path("p.bmp"), "--image=3"}).code, 0);
    EXPECT_EQ(ReadAll(m_dir / "p.bmp"), EncodeBmp24(composite));
}

TEST_F(CliTest, ConvertKeepsWhiteInversePixels) {
    // Mask white and colour white at (0, 0): an inverse pixel of colour white, kept as it is.
    Image im{Surface(16, 16, kWhite, true), Surface(16, 16, kBlack), 2};
    im.color.SetPixel(0, 0, kWhite);
    WriteAll(Path("inv.ico"), IconOf(im, 2));
    ASSERT_EQ(Glora({"convert", Path("inv.ico"), Path("out.ico")}).code, 0);
    EXPECT_EQ(ReadAll(m_dir / "out.ico"), IconOf(im, 2));
}

TEST_F(CliTest, ReplaceInPlaceAndToATarget) {
    const Image fresh = MakeImage(32, 2);
    WriteAll(Path("new.ico"), IconOf(fresh, 2));

    GloraRun r = Glora(
        {"replace", Path("tier.ico"), Path("new.ico"), "--image", "2", "-o", Path("out.ico")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(ReadAll(m_dir / "tier.ico"), m_tierset);  // the source is untouched
    const Bytes out = ReadAll(m_dir / "out.ico");
    EXPECT_EQ(Glora({"list", Path("out.ico")}).out,
              "001: 32 x 32 - Monochrome\n002: 16 x 16 - 16 Color\n003: 48 x 48 - True Color\n");
    // The new image first, at offset 6 + 3 x 16.
    EXPECT_EQ(test::U32At(out, 6 + 12), 54u);

    r = Glora({"replace", Path("tier.ico"), Path("new.ico"), "--image", "2", "--depth", "true"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(Glora({"list", Path("tier.ico")}).out, HasSubstr("001: 32 x 32 - True Color"));

    // A picture of another size than the entry it replaces is refused; nothing changes.
    const Bytes before = ReadAll(m_dir / "tier.ico");
    ExpectOneLineFailure(Glora({"replace", Path("tier.ico"), Path("new.ico"), "--image", "3"}));
    ExpectOneLineFailure(Glora({"replace", Path("tier.ico"), Path("tier.ico"), "--image", "1"}));
    EXPECT_EQ(ReadAll(m_dir / "tier.ico"), before);
}

// Outputs that exist and are not regular files are refused with nothing written; a link is
// written through to the file it names, and stays a link; a read-only file stays as it is.
TEST_F(CliTest, OutputsAreWrittenOnlyIntoRegularFilesAndThroughLinks) {
    WriteAll(Path("new.ico"), IconOf(MakeImage(32, 2), 2));
    ASSERT_EQ(::mkfifo(Path("pipe.ico").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/null", Path("null.ico"));
    WriteAll(Path("ro.ico"), m_tierset);
    ::chmod(Path("ro.ico").c_str(), 0444);
    for (const char* target : {"pipe.ico", "null.ico", "ro.ico"}) {
        SCOPED_TRACE(target);
        ExpectOneLineFailure(Glora({"convert", Path("one.ico"), Path(target)}));
        ExpectOneLineFailure(Glora(
            {"replace", Path("tier.ico"), Path("new.ico"), "--image", "2", "-o", Path(target)}));
    }
    EXPECT_TRUE(std::filesystem::is_fifo(Path("pipe.ico")));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_EQ(ReadAll(m_dir / "ro.ico"), m_tierset);
    ExpectOneLineFailure(Glora({"replace", Path("ro.ico"), Path("new.ico"), "--image", "2"}));
    EXPECT_EQ(ReadAll(m_dir / "ro.ico"), m_tierset);

    // In place through a link: the file it names changes, the link stays.
    std::filesystem::create_symlink("tier.ico", Path("linked.ico"));
    ASSERT_EQ(Glora({"replace", Path("linked.ico"), Path("new.ico"), "--image", "2"}).code, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(Path("linked.ico")));
    EXPECT_THAT(Glora({"list", Path("tier.ico")}).out, HasSubstr("001: 32 x 32 - Monochrome"));
    std::filesystem::create_symlink("one-out.ico", Path("to-new.ico"));
    ASSERT_EQ(Glora({"convert", Path("one.ico"), Path("to-new.ico")}).code, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(Path("to-new.ico")));
    EXPECT_EQ(ReadAll(m_dir / "one-out.ico"), ReadAll(m_dir / "one.ico"));
}

}  // namespace
}  // namespace glora
