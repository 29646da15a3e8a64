/*
 * Tests the Xcursor side of the codec. The writer's output is compared byte for byte with a
 * hand-built file, then read back through the platform reader. Corrupted copies of a good file
 * must be refused with a reason naming the fault. Further tests cover premultiplying and
 * unpremultiplying, the conversion between AlphaImage and Xcursor pixels, and the cursor
 * conversion that outlines inverse pixels and turns jiffies into milliseconds.
 */
#include "codec/xcursor.h"

#include "codec/cursor_to_xcursor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glora {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ::testing::HasSubstr;

// Overwrites four bytes at `at` with `v`, least significant byte first. `at()` throws if the word
// runs past the end.
void PutWord(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(v >> (8 * i));
}

// The pixels come from a multiplicative mix of seed and index, passed through Premultiply so that
// each is a valid premultiplied value and survives the round trip unchanged. The hot spot is the
// centre.
XcursorImage Image(std::uint32_t nominal, int w, int h, std::uint32_t delay, std::uint32_t seed) {
    XcursorImage image{nominal, w, h, w / 2, h / 2, delay, {}};
    for (int i = 0; i < w * h; ++i) image.argb.push_back(Premultiply(seed * 2654435761u + i));
    return image;
}

TEST(Xcursor, WritesTheHeaderTableAndChunkWordForWord) {
    const XcursorImage image{24, 2, 1, 1, 0, 50, {0xFF102030, 0x00000000}};
    const Bytes file = EncodeXcursor(std::span(&image, 1));
    // Layout: a 16-byte file header, one 12-byte table entry pointing at offset 28, then a 36-byte
    // chunk header of nine words. The pixels are little-endian, so 0xFF102030 is written as 30 20
    // 10 FF.
    const Bytes want = {'X', 'c', 'u', 'r', 16, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0,  // magic, header,
                                                                                  // version, ntoc
                        2, 0, 0xFD, 0xFF, 24, 0, 0, 0, 28, 0, 0, 0,  // image, nominal 24, at 28
                        36, 0, 0, 0, 2, 0, 0xFD, 0xFF, 24, 0, 0, 0, 1, 0, 0, 0,  // chunk header
                        2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0,
                        0,  // 2 x 1, hot 1,0, 50 ms
                        0x30, 0x20, 0x10, 0xFF, 0, 0, 0, 0};
    EXPECT_EQ(file, want);
}

TEST(Xcursor, ReadsBackEveryFrameOfEverySize) {
    // The two 24s differ only in delay, and the 48 is not square (60 x 45), so the read-back order
    // and shape are both checked.
    const std::vector<XcursorImage> images = {Image(24, 24, 24, 40, 1), Image(24, 24, 24, 0, 2),
                                              Image(32, 32, 32, 40, 3), Image(48, 60, 45, 1000, 4)};
    std::vector<XcursorImage> read;
    ASSERT_TRUE(ReadXcursor(ByteView(EncodeXcursor(images)), read));
    ASSERT_EQ(read.size(), images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(read[i].nominal, images[i].nominal);
        EXPECT_EQ(read[i].width, images[i].width);
        EXPECT_EQ(read[i].height, images[i].height);
        EXPECT_EQ(read[i].xhot, images[i].xhot);
        EXPECT_EQ(read[i].yhot, images[i].yhot);
        EXPECT_EQ(read[i].delay, images[i].delay);
        EXPECT_EQ(read[i].argb, images[i].argb);
    }
}

TEST(Xcursor, RefusesHostileFilesWithTheReason) {
    const XcursorImage image = Image(32, 4, 4, 0, 7);
    const Bytes good = EncodeXcursor(std::span(&image, 1));
    // The one image chunk starts after the 16-byte header and the 12-byte table entry. Its width
    // word is at +16, the x hot spot at +24 and the delay at +32. Offset 24 is the table entry's
    // position word and offset 12 is the image count.
    const std::size_t chunk = 28;
    struct Case {
        const char* name;
        std::size_t at;
        std::uint32_t value;
        const char* says;
    } cases[] = {
        {"table points outside", 24, 0x7FFFFFF0, "outside the file"},
        {"2^31 images", 12, 0x80000000, "table of contents"},
        {"65535 x 65535", chunk + 16, 0xFFFF, "65535 x"},
        {"zero wide", chunk + 16, 0, "0 x 4"},
        {"hot spot outside", chunk + 24, 5, "hot spot"},
        {"header size past the end", chunk, 0xFFFFFF00, "past the end"},
        {"table points at no image", 24, 16, "no image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bad = good;
        PutWord(bad, c.at, c.value);
        std::vector<XcursorImage> read;
        const Status st = ReadXcursor(ByteView(bad), read);
        EXPECT_FALSE(st);
        EXPECT_THAT(st.reason, HasSubstr(c.says));
    }
    std::vector<XcursorImage> read;
    // The good file cut short by one byte, a truncated magic, and a RIFF header must all be
    // refused.
    EXPECT_FALSE(ReadXcursor(ByteView(Bytes(good.begin(), good.end() - 1)), read));
    EXPECT_FALSE(ReadXcursor(ByteView(Bytes{'X', 'c', 'u'}), read));
    EXPECT_FALSE(ReadXcursor(
        ByteView(Bytes{'R', 'I', 'F', 'F', 16, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}), read));
    // A delay of 0 is a frame like any other.
    Bytes still = good;
    PutWord(still, chunk + 32, 0);
    EXPECT_TRUE(ReadXcursor(ByteView(still), read));
}

TEST(Xcursor, PremultipliesBothWays) {
    const struct {
        std::uint32_t straight, premultiplied;
    } cases[] = {
        {0xFF123456, 0xFF123456},  // opaque: unchanged
        {0x00FFFFFF, 0x00000000},  // clear: no colour
        {0x80FF0000, 0x80800000},  // half red
        {0x40FFFFFF, 0x40404040},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Premultiply(c.straight), c.premultiplied) << std::hex << c.straight;
        // Zero alpha discards the colour, so only visible values are expected to come back
        // exactly.
        if (c.straight >> 24 != 0) {
            EXPECT_EQ(Unpremultiply(c.premultiplied), c.straight);
        }
    }
    // Every alpha and colour survives the trip to the nearest value the alpha can hold.
    for (std::uint32_t a = 1; a < 256; a += 7) {
        for (std::uint32_t v = 0; v < 256; v += 5) {
            // Only green is set and compared. The tolerance grows as alpha shrinks: at a = 1 a
            // premultiplied green holds only 0 or 1, so up to 255 / 1 + 1 = 256 is allowed.
            const std::uint32_t back = Unpremultiply(Premultiply(a << 24 | v << 8)) >> 8 & 0xFF;
            EXPECT_LE(back > v ? back - v : v - back, 255 / a + 1) << a << " " << v;
        }
    }
}

TEST(Xcursor, AlphaImagesConvertBothWays) {
    AlphaImage image;
    image.color = Surface(2, 1);
    image.color.SetPixel(0, 0, Rgb(255, 0, 0));
    image.color.SetPixel(1, 0, Rgb(1, 2, 3));
    image.alpha = {128, 255};
    const std::vector<std::uint32_t> argb = XcursorPixelsOf(image);
    // Red 255 at alpha 128 premultiplies to 0x80. The opaque (1, 2, 3) pixel is unchanged.
    EXPECT_EQ(argb, (std::vector<std::uint32_t>{0x80800000, 0xFF010203}));
    const AlphaImage back = AlphaImageOfXcursor({32, 2, 1, 0, 0, 0, argb});
    EXPECT_EQ(back.alpha, image.alpha);
    EXPECT_EQ(back.color, image.color);
}

// Inverse pixels cannot be shown: black with a white outline on the clear pixels around them;
// transparent pixels stay clear, opaque ones keep their colour.
TEST(CursorToXcursor, InversePixelsBecomeAnOutlinedBlack) {
    DecodedImage image;
    image.width = 4;
    image.height = 3;
    image.color = Surface(4, 3, kBlack);
    image.mask = BitPlane(4, 3, true);   // all transparent
    image.color.SetPixel(1, 1, kWhite);  // an inverse pixel
    image.mask.Set(3, 0, false);         // an opaque one
    image.color.SetPixel(3, 0, Rgb(1, 2, 3));
    int inverse = 0;
    const XcursorImage out = XcursorImageOf(image, 1, 1, 0, inverse);
    EXPECT_EQ(inverse, 1);
    const std::uint32_t W = 0xFFFFFFFF, B = 0xFF000000;
    // Only the eight neighbours of (1, 1), which are x 0 to 2 and y 0 to 2, turn white. Column 3
    // is not adjacent, so its clear pixels stay 0, and the opaque (3, 0) keeps its colour.
    EXPECT_EQ(out.argb, (std::vector<std::uint32_t>{W, W, W, 0xFF010203,  //
                                                    W, B, W, 0,           //
                                                    W, W, W, 0}));
    // The nominal size is the larger side of the 4 x 3 image.
    EXPECT_EQ(out.nominal, 4u);
}

TEST(CursorToXcursor, DelaysAreJiffiesInMillisecondsAtLeastOne) {
    // A jiffy is 1/60 s, rounded: 1 jiffy is 16.7 ms, which becomes 17, and 6 jiffies are 100 ms.
    // Zero and negative counts become 1 ms.
    for (auto [jiffies, ms] : {std::pair{6, 100u}, {1, 17u}, {0, 1u}, {3, 50u}, {-5, 1u}}) {
        EXPECT_EQ(DelayOfJiffies(jiffies), ms) << jiffies;
    }
}

}  // namespace
}  // namespace glora
