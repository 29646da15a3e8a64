#include "platform/raster/flood_fill.h"

#include <gtest/gtest.h>

#include "testing/ascii_surface.h"

namespace glora {
namespace {

using test::FromAscii;
using test::kRed;
using test::Rows;
using test::ToAscii;

TEST(FloodFillSurface, FillsTheFourConnectedRegionOnly) {
    Surface s = FromAscii({"..#...",  //
                           "..#.#.",  //
                           "###.#.",  //
                           "...#..",  //
                           "..#..."});
    FloodFillSurface(s, 0, 0, kRed);
    EXPECT_EQ(ToAscii(s), Rows({"rr#...",  //
                                "rr#.#.",  //
                                "###.#.",  //
                                "...#..",  //
                                "..#..."}));
    // The region right of the wall reaches round the bottom but not through the diagonal gaps.
    FloodFillSurface(s, 5, 0, kRed);
    EXPECT_EQ(ToAscii(s), Rows({"rr#rrr",  //
                                "rr#r#r",  //
                                "###r#r",  //
                                "...#rr",  //
                                "..#rrr"}));
}

TEST(FloodFillSurface, NothingHappensOutsideOrOnTheSameColour) {
    Surface s = FromAscii({"r.", ".r"});
    const Surface before = s;
    FloodFillSurface(s, 2, 0, kWhite);
    FloodFillSurface(s, -1, 0, kWhite);
    FloodFillSurface(s, 0, 0, kRed);
    EXPECT_EQ(s, before);

    Surface mask(2, 1, kBlack, /*monochrome=*/true);
    FloodFillSurface(mask, 0, 0, kRed);  // stored as black: already that colour
    EXPECT_EQ(ToAscii(mask), Rows({".."}));
}

TEST(FloodFillSurface, LongWindingRegionNeedsNoDeepRecursion) {
    // A serpentine corridor through a 2000 x 2000 surface: one region of about two million
    // pixels whose path length would exhaust the stack of a recursive fill.
    const int n = 2000;
    Surface s(n, n, kBlack);
    for (int x = 1; x < n; x += 2) {
        const int gap = (x / 2) % 2 == 0 ? n - 1 : 0;
        for (int y = 0; y < n; ++y)
            if (y != gap) s.SetPixel(x, y, kWhite);
    }
    FloodFillSurface(s, 0, 0, kRed);
    EXPECT_EQ(s.GetPixel(n - 2, 0), kRed);
    EXPECT_EQ(s.GetPixel(n - 2, n - 1), kRed);
    EXPECT_EQ(s.GetPixel(1, 5), kWhite);
    int black = 0;
    for (Color c : s.Pixels()) black += c == kBlack;
    EXPECT_EQ(black, 0);
}

}  // namespace
}  // namespace glora
