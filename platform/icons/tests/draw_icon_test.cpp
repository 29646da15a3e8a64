/*
 * Checks what DrawIconEx writes in mask, image and normal mode for hand-built one-frame icons. It
 * also covers how alpha splits at 128 or blends, how a frame is stretched and clipped, which frame
 * a step draws, and when the call returns false. Destinations start grey so untouched pixels stay
 * recognisable.
 */
#include "platform/icons/draw_icon.h"

#include <gtest/gtest.h>

#include <vector>

namespace glora {
namespace {

constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kGrey = Rgb(100, 100, 100);

// Copies pixels row by row, x first, so a 2 x 2 surface reads (0,0), (1,0), (0,1), (1,1).
std::vector<Color> Colors(const Surface& s) {
    return {s.Pixels().begin(), s.Pixels().end()};
}

// A 2 x 2 icon: opaque red, transparent, inverse (mask white, colour non-black), opaque black.
LoadedIcon MaskIcon() {
    // Pixel (1,1) is never set, so it keeps a fresh Surface's colour and a clear mask bit, and the
    // tests expect it to draw as opaque black.
    DecodedImage img;
    img.width = img.height = 2;
    img.color = Surface(2, 2);
    img.mask = BitPlane(2, 2);
    img.color.SetPixel(0, 0, kRed);
    img.mask.Set(1, 0, true);
    img.color.SetPixel(0, 1, Rgb(0, 255, 255));
    img.mask.Set(0, 1, true);
    LoadedIcon icon;
    icon.frames.push_back({img, 0, 0});
    return icon;
}

// A 3 x 1 icon with alpha 255, 128 and 127, all green.
LoadedIcon AlphaIcon() {
    DecodedImage img;
    img.width = 3;
    img.height = 1;
    img.color = Surface(3, 1, Rgb(0, 200, 0));
    // 128 and 127 sit on either side of the point where a pixel stops counting as opaque.
    img.alpha = {255, 128, 127};
    LoadedIcon icon;
    icon.frames.push_back({img, 0, 0});
    return icon;
}

TEST(DrawIconTest, ThreeModesOnAMaskIcon) {
    const LoadedIcon icon = MaskIcon();
    Surface mask(2, 2, kGrey), image(2, 2, kGrey), normal(2, 2, kGrey);
    EXPECT_TRUE(DrawIconEx(mask, 0, 0, icon, 0, 0, 0, kDiMask));
    EXPECT_TRUE(DrawIconEx(image, 0, 0, icon, 0, 0, 0, kDiImage));
    EXPECT_TRUE(DrawIconEx(normal, 0, 0, icon, 0, 0, 0, kDiNormal));
    EXPECT_EQ(Colors(mask), (std::vector<Color>{kBlack, kWhite, kWhite, kBlack}));
    EXPECT_EQ(Colors(image), (std::vector<Color>{kRed, kBlack, Rgb(0, 255, 255), kBlack}));
    // Normal mode copies the colour where the mask is clear and XORs it in where the mask is set,
    // so the transparent pixel's black leaves grey as it was and the inverse pixel flips it.
    EXPECT_EQ(Colors(normal), (std::vector<Color>{kRed, kGrey, kGrey ^ Rgb(0, 255, 255), kBlack}));
}

TEST(DrawIconTest, AlphaSplitsAt128AndBlendsWhenNormal) {
    const LoadedIcon icon = AlphaIcon();
    Surface mask(3, 1, kGrey), image(3, 1, kGrey), normal(3, 1, Rgb(0, 0, 100));
    DrawIconEx(mask, 0, 0, icon, 0, 0, 0, kDiMask);
    DrawIconEx(image, 0, 0, icon, 0, 0, 0, kDiImage);
    DrawIconEx(normal, 0, 0, icon, 0, 0, 0, kDiNormal);
    EXPECT_EQ(Colors(mask), (std::vector<Color>{kBlack, kBlack, kWhite}));
    EXPECT_EQ(Colors(image), (std::vector<Color>{Rgb(0, 200, 0), Rgb(0, 200, 0), kBlack}));
    // Normal mode blends rather than thresholding: at alpha 128 and at 127, green 200 becomes 100
    // and the blue 100 beneath becomes 50, while mask and image mode treat 127 as transparent.
    EXPECT_EQ(Colors(normal),
              (std::vector<Color>{Rgb(0, 200, 0), Rgb(0, 100, 50), Rgb(0, 100, 50)}));
}

// Rows wider than a byte of mask, drawn from off the left edge: the mask is read a whole byte at
// a time between a part byte at each end, and every pixel must match the mask's own bit.
TEST(DrawIconTest, WideMaskRowsMatchTheirBitsAtEveryOffset) {
    // 29 columns give a clear byte (0 to 7), a set byte (8 to 15), mixed bytes and a 5-bit tail,
    // and the offsets start the read mid-byte, on a byte boundary (-8) and past one (-11).
    constexpr int kWidth = 29, kHeight = 2;
    DecodedImage img;
    img.width = kWidth;
    img.height = kHeight;
    img.color = Surface(kWidth, kHeight);
    img.mask = BitPlane(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            img.color.SetPixel(x, y, static_cast<Color>(x * 8 | y * 90 << 8 | (200 - x) << 16));
            // Whole clear and whole set bytes as well as mixed ones.
            img.mask.Set(x, y, (x >= 8 && x < 16) || (x >= 16 && (x * 7 + y) % 3 == 0));
        }
    LoadedIcon icon;
    icon.frames.push_back({img, 0, 0});
    for (int mode : {kDiNormal, kDiMask, kDiImage})
        for (int left : {0, -1, -5, -8, -11}) {
            Surface dst(kWidth, kHeight, kGrey);
            DrawIconEx(dst, left, 0, icon, 0, 0, 0, mode);
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    // With left at -5, destination column 0 shows source column 5, and columns
                    // whose source lies past the right edge keep the grey.
                    const int sx = x - left;
                    const bool kept = img.mask.Get(sx, y);
                    const Color color = img.color.GetPixel(sx, y);
                    const Color want = sx >= kWidth       ? kGrey
                                       : mode == kDiMask  ? (kept ? kWhite : kBlack)
                                       : mode == kDiImage ? color
                                       : kept             ? kGrey ^ color
                                                          : color;
                    ASSERT_EQ(dst.GetPixel(x, y), want) << mode << " " << left << " " << x;
                }
        }
}

TEST(DrawIconTest, StretchesAndClips) {
    const LoadedIcon icon = MaskIcon();
    Surface dst(3, 3, kGrey);
    // Stretched to 4 x 4 at (-2, -2), each source pixel covers 2 x 2, so only the opaque black
    // pixel (1,1) reaches rows and columns 0 and 1, and nothing reaches column 2.
    DrawIconEx(dst, -2, -2, icon, 0, 4, 4, kDiMask);  // only the lower right quarter lands
    EXPECT_EQ(dst.GetPixel(0, 0), kBlack);
    EXPECT_EQ(dst.GetPixel(1, 1), kBlack);
    EXPECT_EQ(dst.GetPixel(2, 2), kGrey);
    Surface far(2, 2, kGrey);
    // Positions far outside, down to the smallest int, must draw nothing, so adding the size to
    // the position must not wrap back onto the surface.
    DrawIconEx(far, 1 << 30, -(1 << 30), icon, 0, 0, 0, kDiNormal);
    DrawIconEx(far, -2147483647 - 1, 0, icon, 0, 0, 0, kDiNormal);
    EXPECT_EQ(Colors(far), std::vector<Color>(4, kGrey));
}

TEST(DrawIconTest, StepsPickTheirFrameAndOutOfRangeDrawsStepZero) {
    LoadedIcon icon = MaskIcon();
    LoadedIcon second = AlphaIcon();
    icon.frames.push_back(second.frames[0]);
    // The first value of each step picks a frame: step 0 draws the green frame 1 and step 1 the
    // red frame 0.
    icon.steps = {{1, 5}, {0, 5}};
    Surface dst(1, 1, kGrey);
    EXPECT_TRUE(DrawIconEx(dst, 0, 0, icon, 1, 0, 0, kDiImage));
    EXPECT_EQ(dst.GetPixel(0, 0), kRed);
    EXPECT_TRUE(DrawIconEx(dst, 0, 0, icon, 0, 0, 0, kDiImage));
    EXPECT_EQ(dst.GetPixel(0, 0), Rgb(0, 200, 0));
    dst.Fill(kGrey);
    // Step 2 is past the end, so the call returns false yet still draws step 0, which the grey
    // fill makes visible.
    EXPECT_FALSE(DrawIconEx(dst, 0, 0, icon, 2, 0, 0, kDiImage));
    EXPECT_EQ(dst.GetPixel(0, 0), Rgb(0, 200, 0));
    EXPECT_FALSE(DrawIconEx(dst, 0, 0, icon, -1, 0, 0, kDiImage));

    // Counting steps by drawing them, as the explorer does: a still icon has one.
    const LoadedIcon still = MaskIcon();
    int steps = 0;
    while (steps < 100 && DrawIconEx(dst, 0, 0, still, steps, 32, 32, kDiNormal)) ++steps;
    EXPECT_EQ(steps, 1);
    steps = 0;
    while (steps < 100 && DrawIconEx(dst, 0, 0, icon, steps, 32, 32, kDiNormal)) ++steps;
    EXPECT_EQ(steps, 2);
}

TEST(DrawIconTest, NothingToDraw) {
    Surface dst(2, 2, kGrey);
    // An icon without frames and a flags value of 0 both return false and leave every pixel grey.
    EXPECT_FALSE(DrawIconEx(dst, 0, 0, LoadedIcon{}, 0, 0, 0, kDiNormal));
    EXPECT_FALSE(DrawIconEx(dst, 0, 0, MaskIcon(), 0, 0, 0, 0));
    EXPECT_EQ(Colors(dst), std::vector<Color>(4, kGrey));
}

}  // namespace
}  // namespace glora
