/*
 * Tests the thumbnail code at three levels: how icon entries and Xcursor images are ranked for a
 * requested size, the arithmetic that fits an image into a thumbnail, and MakeThumbnail end to
 * end. For the end-to-end test, icon, cursor, animated cursor, Xcursor and plain text files are
 * written to a temporary folder. Each thumbnail's PNG is then decoded and checked pixel by pixel.
 */
#include "codec/thumbnail.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "codec/xcursor.h"
#include "platform/icons/icon_file.h"
#include "platform/icons/png_decoder.h"
#include "testing/codec_fixtures.h"
#include "testing/ico_writer.h"
#include "testing/temp_folder.h"

namespace glora {
namespace {

using test::Bytes;

// A parse failure is recorded as a test failure, but the group is still returned, so later checks
// also report what went wrong.
IconGroup GroupOf(const Bytes& file) {
    IconGroup group;
    EXPECT_TRUE(ParseIconFile(ByteView(file), group));
    return group;
}

TEST(Thumbnail, ChoosesTheSmallestImageThatCoversElseTheLargest) {
    // 16 x 16 at 4 bits, 48 at 8 and 24 bits, 256 at 24: entries 0 to 3.
    const Bytes file = test::MakeIconFile({{test::SolidDib(16, Rgb(1, 1, 1), 4), 16, 16},
                                           {test::SolidDib(48, Rgb(1, 1, 1), 8), 48, 48},
                                           {test::SolidDib(48, Rgb(1, 1, 1), 24), 48, 48},
                                           {test::SolidDib(64, Rgb(1, 1, 1), 24), 64, 64}});
    const IconGroup group = GroupOf(file);
    struct Case {
        int size;
        std::vector<int> order;
    };
    // Worked case for 32: the 16 is too small, while both 48s and the 64 cover. The 48s come
    // first, the 24-bit entry 2 before the 8-bit entry 1. The 64 follows, and the 16 comes last
    // because it does not cover.
    const Case cases[] = {
        {128, {3, 2, 1, 0}},  // none covers: the largest first
        {48, {2, 1, 3, 0}},   // exactly, the deeper of the two first
        {32, {2, 1, 3, 0}},   // the smallest that covers
        {8, {0, 2, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(RankThumbnailEntries(group, c.size), c.order);
    }
    // An empty group gives an empty order, not an error.
    EXPECT_TRUE(RankThumbnailEntries(IconGroup{}, 128).empty());

    // The fields are nominal, width, height, hot spot x and y, delay and pixels, in the order the
    // helper in the Xcursor tests fills them.
    const std::vector<XcursorImage> images = {{24, 24, 24, 0, 0, 0, {}},
                                              {32, 32, 32, 0, 0, 0, {}},
                                              {32, 32, 32, 0, 0, 0, {}},
                                              {64, 64, 64, 0, 0, 0, {}}};
    EXPECT_EQ(ChooseThumbnailImage(images, 128), 3);
    // Both 32s cover 30 equally well, and ChooseThumbnailImage only switches to a different size,
    // so the earlier one, index 1, is kept.
    EXPECT_EQ(ChooseThumbnailImage(images, 30), 1);  // the first frame of 32
    EXPECT_EQ(ChooseThumbnailImage({}, 30), -1);
}

TEST(Thumbnail, ShrinksToFitAndGrowsOnlyByWholeMultiples) {
    struct Case {
        int w, h, size;
        int wantW, wantH;
    };
    // Traces: 48 at 128 grows by 128 / 48 = 2, giving 96. For 256 x 64 at 128 the height is (64 *
    // 128 + 128) / 256 = 32. For 200 x 1 at 100 the height rounds to 1 and may not fall to 0.
    const Case cases[] = {
        {32, 32, 128, 128, 128},   {48, 48, 128, 96, 96},     {16, 16, 128, 128, 128},
        {256, 256, 128, 128, 128}, {128, 128, 128, 128, 128}, {256, 64, 128, 128, 32},
        {32, 64, 128, 64, 128},    {200, 1, 100, 100, 1},     {100, 100, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + "@" +
                     std::to_string(c.size));
        const ThumbnailSize got = ThumbnailSizeFor(c.w, c.h, c.size);
        EXPECT_EQ(got.width, c.wantW);
        EXPECT_EQ(got.height, c.wantH);
    }
}

TEST(Thumbnail, WritesThePictureOfEachKindOfFile) {
    test::TempFolder dir;
    // An icon with a 16 and a 32 image; a cursor whose inverse pixels need an outline; an
    // animation whose first frame is red; an Xcursor file; and a file that is none of them.
    test::WriteAll(dir / "a.ico",
                   test::MakeIconFile({{test::SolidDib(16, Rgb(0, 0, 255)), 16, 16},
                                       {test::SolidDib(32, Rgb(0, 255, 0)), 32, 32}}));
    test::DibLayout inverse;
    inverse.width = inverse.height = 8;
    // With the mask bit set, a zero colour is clear and a non-zero colour is inverse. Indices 18
    // to 21 of an 8-wide image are x 2 to 5 on row 2.
    inverse.pixels.assign(64, 0);  // all clear but a row of four inverse pixels at (2..5, 2)
    inverse.mask.assign(64, 1);
    for (int i = 18; i < 22; ++i) inverse.pixels[static_cast<std::size_t>(i)] = 0xFFFFFF;
    test::WriteAll(dir / "i.cur", test::MakeIconFile({{test::MakeDib(inverse), 8, 8, 0, 0}}, true));
    const Bytes red = test::MakeIconFile({{test::SolidDib(32, Rgb(255, 0, 0)), 32, 32}}, true);
    const Bytes blue = test::MakeIconFile({{test::SolidDib(32, Rgb(0, 0, 255)), 32, 32}}, true);
    test::WriteAll(dir / "r.ani",
                   test::AniFileBytes(test::Concat(
                       {test::AniHeader(2, 2, 6),
                        test::RiffList("fram", test::Concat({test::RiffChunk("icon", red),
                                                             test::RiffChunk("icon", blue)}))})));
    // 0x80800000 is premultiplied half-red, so the thumbnail should read back straight red with
    // alpha 0x80. The 24-pixel image is grown twice, to 48.
    const XcursorImage x{24, 24, 24, 0, 0, 0, std::vector<std::uint32_t>(24 * 24, 0x80800000)};
    test::WriteAll(dir / "x.cursor", EncodeXcursor(std::span(&x, 1)));
    test::WriteAll(dir / "n.txt", Bytes{'h', 'i'});

    struct Case {
        const char* file;
        int size;
        int w, h, sourceW;
        int x, y;  // a pixel and how it looks
        Color color;
        std::uint8_t alpha;
    };
    // At 24 the 32 is the smallest image that covers, so it is shrunk. At 16 the 16 covers
    // exactly. The 8-pixel cursor at 16 is doubled, and its corner stays clear.
    const Case cases[] = {
        {"a.ico", 128, 128, 128, 32, 127, 127, Rgb(0, 255, 0), 255},  // the 32 grown 4 times
        {"a.ico", 16, 16, 16, 16, 0, 0, Rgb(0, 0, 255), 255},         // the 16 as it is
        {"a.ico", 24, 24, 24, 32, 5, 5, Rgb(0, 255, 0), 255},         // the 32 shrunk
        {"r.ani", 64, 64, 64, 32, 0, 0, Rgb(255, 0, 0), 255},         // the first frame
        {"x.cursor", 48, 48, 48, 24, 47, 0, Rgb(255, 0, 0), 0x80},    // straight colour
        {"i.cur", 8, 8, 8, 8, 2, 2, Rgb(0, 0, 0), 255},               // inverse: black
        {"i.cur", 8, 8, 8, 8, 1, 1, Rgb(255, 255, 255), 255},         // its outline
        {"i.cur", 16, 16, 16, 8, 0, 0, Rgb(0, 0, 0), 0},              // clear
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.size));
        Thumbnail t;
        ASSERT_TRUE(MakeThumbnail(dir / c.file, c.size, t));
        EXPECT_EQ(t.width, c.w);
        EXPECT_EQ(t.height, c.h);
        EXPECT_EQ(t.sourceWidth, c.sourceW);
        DecodedImage png;
        ASSERT_TRUE(DecodePngImage(ByteView(t.png), png));
        ASSERT_EQ(png.width, c.w);
        ASSERT_EQ(png.height, c.h);
        ASSERT_TRUE(png.HasAlpha());
        EXPECT_EQ(png.alpha[static_cast<std::size_t>(c.y * c.w + c.x)], c.alpha);
        // A clear pixel's colour is not pinned down, so colour is compared only where alpha is
        // non-zero.
        if (c.alpha != 0) {
            EXPECT_EQ(png.color.GetPixel(c.x, c.y), c.color);
        }
    }
    Thumbnail t;
    // The text file is treated as a possible Xcursor file and refused as not an icon. The missing
    // file fails to open.
    EXPECT_FALSE(MakeThumbnail(dir / "n.txt", 128, t));
    EXPECT_FALSE(MakeThumbnail(dir / "none.ico", 128, t));
}

}  // namespace
}  // namespace glora
