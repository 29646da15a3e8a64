#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_table.h"
#include "cli/tests/glora_run.h"
#include "codec/codec_state.h"
#include "codec/export_picture.h"
#include "codec/gif_writer.h"
#include "codec/icon_writer.h"
#include "codec/tests/codec_fixtures.h"
#include "platform/raster/bmp_file.h"

namespace glora {
namespace {

using test::Bytes;
using test::ReadAll;
using test::WriteAll;
using ::testing::HasSubstr;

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
        {"convert", "a.ico", "b.png"},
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

TEST_F(CliTest, ConvertTurnsWhiteInversePixelsOpaqueBlack) {
    // Mask white and colour white at (0, 0): inverse white, which the open makes opaque black.
    Image im{Surface(16, 16, kWhite, true), Surface(16, 16, kBlack), 2};
    im.color.SetPixel(0, 0, kWhite);
    WriteAll(Path("inv.ico"), IconOf(im, 2));
    ASSERT_EQ(Glora({"convert", Path("inv.ico"), Path("out.ico")}).code, 0);
    Image expected{Surface(16, 16, kWhite, true), Surface(16, 16, kBlack), 2};
    expected.mask.SetPixel(0, 0, kBlack);
    EXPECT_EQ(ReadAll(m_dir / "out.ico"), IconOf(expected, 2));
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

}  // namespace
}  // namespace glora
