/*
 * Tests the writers that turn a Surface into bitmap pixel planes at 1, 4, 8 and 24 bits. Rows are
 * written bottom row first and left to right. The tests show each row of the 1-, 4- and 8-bit
 * planes padded to a multiple of 4 bytes. The 4- and 8-bit writers take an exact palette entry
 * when there is one, else the nearest entry.
 */
#include <gtest/gtest.h>

#include "codec/codec_state.h"
#include "codec/plane_writer.h"

namespace glora {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Write1BitPlane, PacksWhiteAsOneBottomRowFirstWithRowPadding) {
    Surface s(48, 48, kBlack);
    s.SetPixel(0, 47, kWhite);   // bottom row, leftmost: first byte's high bit
    s.SetPixel(47, 47, kWhite);  // bottom row, rightmost: sixth byte's low bit
    s.SetPixel(8, 0, 0xFFFFFE);  // not exactly white
    Bytes out;
    Write1BitPlane(s, out);
    // 48 pixels pack into 6 bytes, and padding makes 8 bytes per row: 48 x 8 = 384.
    ASSERT_EQ(out.size(), 48u * 8);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 8), (Bytes{0x80, 0, 0, 0, 0, 0x01, 0, 0}));
    for (std::size_t row = 0; row < 48; ++row) {
        EXPECT_EQ(out[row * 8 + 6], 0);
        EXPECT_EQ(out[row * 8 + 7], 0);
    }
    // Byte 1 of the last row holds x 8 to 15 of the top row. Pixel 0xFFFFFE, though nearly white,
    // leaves its bit at 0, so only exact white sets a bit.
    EXPECT_EQ(out[47 * 8 + 1], 0);

    Bytes out32;
    Write1BitPlane(Surface(32, 32, kWhite), out32);
    EXPECT_EQ(out32, Bytes(128, 0xFF));  // 4-byte rows, no padding at width 32
    Bytes out16;
    Write1BitPlane(Surface(16, 16, kWhite), out16);
    // 16 pixels fill 2 bytes, and 2 padding bytes follow.
    EXPECT_EQ(Bytes(out16.begin(), out16.begin() + 4), (Bytes{0xFF, 0xFF, 0, 0}));
}

TEST(Write4BitPlane, TakesTheFirstExactEntryElseTheNearest) {
    CodecState state;
    Surface s(16, 16, kBlack);
    s.SetPixel(0, 15, Rgb(255, 0, 0));      // exact: 9
    s.SetPixel(1, 15, Rgb(1, 1, 1));        // nearest: black, 0
    s.SetPixel(2, 15, Rgb(250, 250, 10));   // nearest: yellow, 11
    s.SetPixel(3, 15, Rgb(190, 190, 200));  // nearest: silver, 7
    s.SetPixel(4, 15, kWhite);
    Bytes out;
    Write4BitPlane(s, state.Std16Palette, out);
    // 16 pixels at 4 bits are 8 bytes a row, or 128 bytes in all.
    ASSERT_EQ(out.size(), 128u);
    // The high nibble is the left pixel: 0x90 is red 9 then black 0, 0xB7 is yellow 11 then silver
    // 7, and 0xF0 is white 15 then black.
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 4), (Bytes{0x90, 0xB7, 0xF0, 0x00}));
}

TEST(Write8BitPlane, UsesBlackWhiteAndTheBuiltEntriesElseTheNearest) {
    CodecState state;
    Surface s(16, 16, kBlack);
    s.SetPixel(0, 0, Rgb(10, 20, 30));
    s.SetPixel(1, 0, Rgb(200, 100, 0));
    s.SetPixel(2, 0, kWhite);
    // The palette is built from the top row: black 0, Rgb(10, 20, 30) at 1, Rgb(200, 100, 0) at 2
    // and white at 255.
    BuildIconPalette256(state, s);
    // Pixels the palette does not hold take the nearest entry, not the previous pixel's index.
    s.SetPixel(0, 15, Rgb(200, 100, 0));
    s.SetPixel(1, 15, Rgb(12, 21, 29));
    s.SetPixel(2, 15, Rgb(250, 250, 250));
    s.SetPixel(3, 15, Rgb(199, 99, 3));
    Bytes out;
    Write8BitPlane(s, state.Palette256, out);
    ASSERT_EQ(out.size(), 256u);
    // The bottom row reads 2 exactly, 1 as nearest to (10, 20, 30), 255 as nearest white, 2 again,
    // then black 0.
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 5), (Bytes{2, 1, 255, 2, 0}));
    // The last 16 bytes are the top row, the one the palette was built from.
    EXPECT_EQ(Bytes(out.end() - 16, out.end() - 13), (Bytes{1, 2, 255}));
}

TEST(Write24BitPlane, WritesBlueGreenRedBottomRowFirst) {
    Surface s(16, 16, kBlack);
    s.SetPixel(0, 15, Rgb(1, 2, 3));
    s.SetPixel(15, 0, Rgb(4, 5, 6));
    Bytes out;
    Write24BitPlane(s, out);
    // 48 bytes a row already fill whole 4-byte words, so 16 rows are 768 bytes.
    ASSERT_EQ(out.size(), 768u);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 3), (Bytes{3, 2, 1}));
    // The bottom-left pixel comes first and the top-right last, each stored blue, green, red.
    EXPECT_EQ(Bytes(out.end() - 3, out.end()), (Bytes{6, 5, 4}));
}

}  // namespace
}  // namespace glora
