#include "platform/raster/composite.h"

#include <gtest/gtest.h>

#include "testing/ascii_surface.h"

namespace glora {
namespace {

using test::FromAscii;
using test::kGreen;
using test::kRed;
using test::Legend;
using test::Rows;
using test::ToAscii;

TEST(DrawComposite, TransparentOpaqueAndInversePixels) {
    // Columns: transparent, opaque red, opaque black, inverse white, inverse red.
    const Surface mask = FromAscii({"#..##"}, /*monochrome=*/true);
    const Surface color = FromAscii({".r.#r"});
    Surface dst(7, 1, kGreen);
    DrawComposite(dst, 1, 0, mask, color);
    const Legend legend = {{'.', kBlack}, {'#', kWhite},           {'r', kRed},
                           {'g', kGreen}, {'m', Rgb(255, 0, 255)}, {'y', Rgb(255, 255, 0)}};
    // Green inverted by white is magenta; green inverted by red is yellow.
    EXPECT_EQ(ToAscii(dst, legend), Rows({"ggr.myg"}));
}

TEST(DrawComposite, ClipsAtTheEdges) {
    const Surface mask = FromAscii({"..", ".."}, true);
    const Surface color = FromAscii({"rr", "rr"});
    Surface dst(3, 3, kWhite);
    DrawComposite(dst, -1, 2, mask, color);
    EXPECT_EQ(ToAscii(dst), Rows({"###", "###", "r##"}));
}

}  // namespace
}  // namespace glora
