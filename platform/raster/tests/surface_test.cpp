#include "platform/raster/surface.h"

#include <gtest/gtest.h>

namespace glora {
namespace {

TEST(Surface, ClipsAndAnswersInvalidOutside) {
    Surface s(3, 2, kWhite);
    s.SetPixel(2, 1, Rgb(1, 2, 3));
    s.SetPixel(3, 0, kBlack);
    s.SetPixel(-1, 0, kBlack);
    EXPECT_EQ(s.GetPixel(2, 1), 0x030201u);
    EXPECT_EQ(s.GetPixel(0, 0), kWhite);
    EXPECT_EQ(s.GetPixel(3, 0), kInvalidColor);
    EXPECT_EQ(s.GetPixel(0, -1), kInvalidColor);
}

TEST(Surface, MonochromeKeepsWhiteOnlyWhenExactlyWhite) {
    Surface mask(2, 1, kWhite, /*monochrome=*/true);
    mask.SetPixel(0, 0, Rgb(254, 255, 255));
    EXPECT_EQ(mask.GetPixel(0, 0), kBlack);
    EXPECT_EQ(mask.GetPixel(1, 0), kWhite);
}

// Decoders size surfaces without filling them; a plain Resize must still fill every pixel, also
// where an earlier image left its own.
TEST(Surface, ResizeFillsWhatAnOverwriteLeftUnset) {
    Surface s(2, 2, kWhite);
    s.ResizeForOverwrite(3, 3);
    s.Resize(4, 4);
    for (const Color c : s.Pixels()) EXPECT_EQ(c, kBlack);
    s.Resize(5, 5, kWhite);
    for (const Color c : s.Pixels()) EXPECT_EQ(c, kWhite);
}

}  // namespace
}  // namespace glora
