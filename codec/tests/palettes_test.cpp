/*
 * Tests the fixed palette tables a new CodecState holds and the helpers that choose and build
 * palettes. NeededColorCount gives the smallest depth (2, 16 or 256) that holds a picture's
 * colours exactly, or -1 when none does. FitsIn254 and IsBlackWhiteOnly scan only up to a given
 * largest x and y. BuildIconPalette256 writes black at entry 0 and white at 255, and fills the
 * entries between with other colours in scan order. NearestPaletteIndex returns the closest entry,
 * and the first one on a tie.
 */
#include <gtest/gtest.h>

#include "codec/codec_state.h"
#include "codec/palettes.h"

namespace glora {
namespace {

Surface Solid(int size, Color c) {
    return Surface(size, size, c);
}

// A 32 x 32 picture of black, white and `others` other colours.
Surface WithOtherColors(int others) {
    // Each other colour is Rgb(i + 1, 50, 60), placed row by row from the top left, 32 to a row.
    // The uint8_t cast wraps past 255, so counts above 256 repeat colours.
    Surface s(32, 32, kBlack);
    s.SetPixel(31, 31, kWhite);
    for (int i = 0; i < others; ++i)
        s.SetPixel(i % 32, i / 32, Rgb(static_cast<std::uint8_t>(i + 1), 50, 60));
    return s;
}

TEST(Palettes, ANewStateHoldsTheFixedTables) {
    const CodecState state;
    // RgbQuad stores blue, green, red and then a reserved byte.
    EXPECT_EQ(state.MonoPalette[1], (RgbQuad{255, 255, 255, 0}));
    EXPECT_EQ(state.Std16Palette[1], (RgbQuad{0, 0, 128, 0}));  // (128, 0, 0) stored blue first
    EXPECT_EQ(state.Std16Palette[7], (RgbQuad{192, 192, 192, 0}));
    EXPECT_EQ(state.Std16Palette[12], (RgbQuad{255, 0, 0, 0}));  // (0, 0, 255)
    // ColorOfQuad reverses the byte order: entry 9 holds blue 0 and red 255, so it gives Rgb(255,
    // 0, 0).
    EXPECT_EQ(ColorOfQuad(state.Std16Palette[9]), Rgb(255, 0, 0));
}

TEST(NeededColorCount, PicksTheSmallestExactDepth) {
    Surface std16 = Solid(16, kBlack);
    // One pixel of each standard colour in row 3, on black, which is itself entry 0.
    for (int i = 0; i < 16; ++i) std16.SetPixel(i, 3, ColorOfQuad(kStd16Palette[i]));
    Surface std16PlusOne = std16;
    std16PlusOne.SetPixel(0, 0, Rgb(1, 1, 1));
    Surface blackWhite = Solid(48, kBlack);
    blackWhite.SetPixel(47, 47, kWhite);

    EXPECT_EQ(NeededColorCount(Solid(16, kBlack)), 2);  // also a fully transparent icon
    EXPECT_EQ(NeededColorCount(Solid(32, kWhite)), 2);
    EXPECT_EQ(NeededColorCount(blackWhite), 2);
    EXPECT_EQ(NeededColorCount(std16), 16);
    // One colour outside the 16 forces the 256 depth.
    EXPECT_EQ(NeededColorCount(std16PlusOne), 256);
    // 254 others plus black and white make 256 and fit. With 255 others there are 257, so no depth
    // holds them.
    EXPECT_EQ(NeededColorCount(WithOtherColors(254)), 256);
    EXPECT_EQ(NeededColorCount(WithOtherColors(255)), -1);
}

TEST(NeededColorCount, TestsOnlyThePixelsUpToTheLargestXAndY) {
    Surface s = WithOtherColors(255);
    EXPECT_FALSE(FitsIn254(s, 31, 31));
    EXPECT_TRUE(FitsIn254(s, 31, 6));  // the 255th colour sits in row 7
    // Only pixel (0, 0) is scanned, and it holds Rgb(1, 50, 60).
    EXPECT_FALSE(IsBlackWhiteOnly(s, 0, 0));
}

TEST(BuildIconPalette256, PlacesColoursInScanOrderBetweenBlackAndWhite) {
    CodecState state;
    // Filling the table with 9s first shows that entries no colour uses are reset to zero.
    state.Palette256.fill(RgbQuad{9, 9, 9, 9});
    Surface s(16, 16, kWhite);
    s.SetPixel(5, 0, Rgb(255, 0, 0));  // the first colour met top-down, left to right
    s.SetPixel(0, 1, Rgb(0, 0, 255));
    s.SetPixel(3, 0, kBlack);
    s.SetPixel(9, 9, Rgb(255, 0, 0));
    BuildIconPalette256(state, s);
    EXPECT_EQ(state.Palette256[0], (RgbQuad{0, 0, 0, 0}));
    // Red is met first at (5, 0), so it takes entry 1. Blue at (0, 1) takes entry 2, black goes to
    // entry 0 and the repeated red adds nothing.
    EXPECT_EQ(state.Palette256[1], (RgbQuad{0, 0, 255, 0}));
    EXPECT_EQ(state.Palette256[2], (RgbQuad{255, 0, 0, 0}));
    EXPECT_EQ(state.Palette256[3], (RgbQuad{}));
    EXPECT_EQ(state.Palette256[254], (RgbQuad{}));
    EXPECT_EQ(state.Palette256[255], (RgbQuad{255, 255, 255, 0}));
}

TEST(BuildIconPalette256, StopsWhenTheTableIsFull) {
    CodecState state;
    BuildIconPalette256(state, WithOtherColors(300));
    // Entries 1 to 254 hold the first 254 other colours, so entry 254 is the colour with i = 253
    // and the rest are dropped.
    EXPECT_EQ(ColorOfQuad(state.Palette256[254]), Rgb(254, 50, 60));
    EXPECT_EQ(state.Palette256[255], (RgbQuad{255, 255, 255, 0}));
}

TEST(NearestPaletteIndex, TakesTheClosestAndTheFirstOfEquals) {
    EXPECT_EQ(NearestPaletteIndex(kStd16Palette.data(), 16, Rgb(1, 1, 1)), 0);
    EXPECT_EQ(NearestPaletteIndex(kStd16Palette.data(), 16, Rgb(250, 10, 5)), 9);
    EXPECT_EQ(NearestPaletteIndex(kStd16Palette.data(), 16, Rgb(200, 200, 190)), 7);
    const RgbQuad twins[] = {{0, 0, 10, 0}, {0, 0, 30, 0}, {0, 0, 30, 0}};
    // Rgb(40, 0, 0) is closer to red 30 than red 10, and entries 1 and 2 tie, so the first is
    // taken.
    EXPECT_EQ(NearestPaletteIndex(twins, 3, Rgb(40, 0, 0)), 1);
}

}  // namespace
}  // namespace glora
