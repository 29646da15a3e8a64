/*
 * Tests for the line, box and ellipse drawing and their inverting forms, checked as ASCII pictures
 * and by counting pixels of one colour. Lines are checked for the left-out end point, tie rules
 * and clipping far off the surface; boxes for corner order and clipped edges; ellipses for exact
 * small shapes, symmetry, touching every edge of their rectangle and a closed ring, which a flood
 * fill from the border proves.
 */
#include "platform/raster/shapes.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/raster/flood_fill.h"
#include "testing/ascii_surface.h"

namespace glora {
namespace {

using test::FromAscii;
using test::kRed;
using test::Rows;
using test::ToAscii;

int CountColor(const Surface& s, Color c) {
    int n = 0;
    for (Color p : s.Pixels()) n += p == c;
    return n;
}

// Sixteen end points around (4, 4): one inside each octant, then the four axis and four diagonal
// directions.
TEST(DrawLine, LeavesOutTheEndPointInEveryOctant) {
    struct Case {
        int x1, y1;
    } ends[] = {{8, 6}, {6, 8}, {2, 8}, {0, 6}, {0, 2}, {2, 0}, {6, 0}, {8, 2},
                {8, 4}, {4, 8}, {0, 4}, {4, 0}, {8, 8}, {0, 0}, {0, 8}, {8, 0}};
    for (const auto& e : ends) {
        Surface s(9, 9);
        DrawLine(s, 4, 4, e.x1, e.y1, kWhite);
        const int steps = std::max(std::abs(e.x1 - 4), std::abs(e.y1 - 4));
        EXPECT_EQ(s.GetPixel(4, 4), kWhite) << e.x1 << "," << e.y1;
        EXPECT_EQ(s.GetPixel(e.x1, e.y1), kBlack) << e.x1 << "," << e.y1;
        // A line of n steps plots exactly n pixels: the start and each step but the end.
        EXPECT_EQ(CountColor(s, kWhite), steps) << e.x1 << "," << e.y1;
    }
}

TEST(DrawLine, ZeroLengthDrawsNothing) {
    Surface s(3, 3);
    DrawLine(s, 1, 1, 1, 1, kWhite);
    EXPECT_EQ(CountColor(s, kWhite), 0);
}

TEST(DrawLine, TiesGoUpOrLeftWhicheverWayTheLineRuns) {
    Surface forward(5, 2), backward(5, 2);
    // Forward, the row offset at step i is i / 4 rounded: 0, 0.25, 0.5 and 0.75 give rows 0, 0, 0
    // and 1, the tie at column 2 going up.
    DrawLine(forward, 0, 0, 4, 1, kWhite);
    // Reversed from row 1 the offsets are 0, -0.25, -0.5 and -0.75, giving rows 1, 1, 0 and 0:
    // column 2 again lands on row 0.
    DrawLine(backward, 4, 1, 0, 0, kWhite);
    EXPECT_EQ(ToAscii(forward), Rows({"###..",  //
                                      "...#."}));
    EXPECT_EQ(ToAscii(backward), Rows({".##..",  //
                                       "...##"}));

    Surface steep(2, 5);
    // The tie at row 2 goes left, to column 0.
    DrawLine(steep, 0, 0, 1, 4, kWhite);
    EXPECT_EQ(ToAscii(steep), Rows({"#.", "#.", "#.", ".#", ".."}));
}

TEST(DrawLine, ClipsToTheSurface) {
    Surface s(4, 3);
    DrawLine(s, -10, 1, 1000000, 1, kWhite);
    // Drawn after the horizontal line, so row 1 column 2 is red; its end points lie about four
    // billion apart, a span that only fits in 64 bits.
    DrawLine(s, 2, -2000000000, 2, 2000000000, kRed);
    EXPECT_EQ(ToAscii(s), Rows({"..r.",  //
                                "##r#",  //
                                "..r."}));
}

TEST(Box, EitherCornerOrderGivesTheSamePixels) {
    const std::vector<std::string> outline = {".....",  //
                                              ".###.",  //
                                              ".#.#.",  //
                                              ".###.",  //
                                              "....."};
    const int corners[][4] = {{1, 1, 3, 3}, {3, 3, 1, 1}, {1, 3, 3, 1}, {3, 1, 1, 3}};
    for (const auto& c : corners) {
        Surface box(5, 5), filled(5, 5);
        DrawBox(box, c[0], c[1], c[2], c[3], kWhite);
        FillBox(filled, c[0], c[1], c[2], c[3], kWhite);
        EXPECT_EQ(ToAscii(box), Rows(outline));
        EXPECT_EQ(CountColor(filled, kWhite), 9);
        EXPECT_EQ(filled.GetPixel(2, 2), kWhite);
    }
    Surface dot(3, 3);
    DrawBox(dot, 1, 1, 1, 1, kWhite);
    EXPECT_EQ(ToAscii(dot), Rows({"...", ".#.", "..."}));
}

TEST(Box, ClipsOutlineEdgesThatLieOffTheSurface) {
    Surface s(4, 4);
    // The left edge at x = -1 and the bottom edge at y = 9 drop out; the top edge and the right
    // edge at x = 2 remain, clipped to rows 1 to 3.
    DrawBox(s, -1, 1, 2, 9, kWhite);
    EXPECT_EQ(ToAscii(s), Rows({"....",  //
                                "###.",  //
                                "..#.",  //
                                "..#."}));
}

// The mirror image of a surface, for symmetry checks.
Surface Mirrored(const Surface& s, bool horizontal) {
    Surface m(s.Width(), s.Height());
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            m.SetPixel(
                x, y,
                horizontal ? s.GetPixel(s.Width() - 1 - x, y) : s.GetPixel(x, s.Height() - 1 - y));
    return m;
}

TEST(Ellipse, TinyRectangles) {
    struct Case {
        int w, h;
        std::vector<std::string> picture;
    } cases[] = {
        {1, 1, {"#"}},
        {2, 2, {"##", "##"}},
        {1, 4, {"#", "#", "#", "#"}},
        {4, 1, {"####"}},
        {2, 5, {"##", "##", "##", "##", "##"}},
        {5, 3, {".###.", "#...#", ".###."}},
        {6, 6, {".####.", "#....#", "#....#", "#....#", "#....#", ".####."}},
    };
    for (const auto& c : cases) {
        Surface s(c.w, c.h);
        // The rectangle is the whole surface, so each picture shows the ellipse against all four
        // edges.
        DrawEllipse(s, 0, 0, c.w, c.h, kWhite);
        EXPECT_EQ(ToAscii(s), Rows(c.picture)) << c.w << " x " << c.h;
    }
}

TEST(Ellipse, SymmetricAndInsideItsRectangleWithRightAndBottomExcluded) {
    for (int w = 1; w <= 14; ++w) {
        for (int h = 1; h <= 14; ++h) {
            // The rectangle (1, 1)-(1 + w, 1 + h) on a surface with a one-pixel border all round.
            Surface s(w + 2, h + 2);
            // The rectangle excludes column 1 + w and row 1 + h, so the ellipse must touch columns
            // 1 and w and rows 1 and h and leave the border black.
            DrawEllipse(s, 1 + w, 1 + h, 1, 1, kWhite);  // swapped corners are put in order
            SCOPED_TRACE(test::Rows({std::to_string(w) + " x " + std::to_string(h)}) + ToAscii(s));
            EXPECT_EQ(ToAscii(s), ToAscii(Mirrored(s, true)));
            EXPECT_EQ(ToAscii(s), ToAscii(Mirrored(s, false)));
            bool left = false, right = false, top = false, bottom = false, outside = false;
            for (int y = 0; y < s.Height(); ++y) {
                for (int x = 0; x < s.Width(); ++x) {
                    if (s.GetPixel(x, y) != kWhite) continue;
                    left |= x == 1;
                    right |= x == w;
                    top |= y == 1;
                    bottom |= y == h;
                    outside |= x < 1 || y < 1 || x > w || y > h;
                }
            }
            EXPECT_TRUE(left && right && top && bottom);
            EXPECT_FALSE(outside);
            // Closed: a fill from the corner stays outside the ring.
            Surface filled = s;
            // The flood fill is 4-connected, so a gap in the ring would let red inside; it must
            // reach exactly the pixels the filled ellipse leaves black.
            FloodFillSurface(filled, 0, 0, kRed);
            Surface solid(w + 2, h + 2);
            FillEllipse(solid, 1, 1, 1 + w, 1 + h, kWhite);
            for (int y = 0; y < s.Height(); ++y)
                for (int x = 0; x < s.Width(); ++x)
                    EXPECT_EQ(filled.GetPixel(x, y) == kRed, solid.GetPixel(x, y) == kBlack);
        }
    }
}

TEST(Ellipse, FilledAndOutlinedUsesTheOutlineRing) {
    Surface ring(9, 7), both(9, 7);
    DrawEllipse(ring, 0, 0, 9, 7, kWhite);
    FillEllipseOutlined(both, 0, 0, 9, 7, kRed, kWhite);
    EXPECT_EQ(ToAscii(both), Rows({"..#####..",  //
                                   ".#rrrrr#.",  //
                                   "#rrrrrrr#",  //
                                   "#rrrrrrr#",  //
                                   "#rrrrrrr#",  //
                                   ".#rrrrr#.",  //
                                   "..#####.."}));
    // The outline colour lands on exactly the pixels DrawEllipse draws.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(ring.GetPixel(x, y) == kWhite, both.GetPixel(x, y) == kWhite);
}

TEST(Ellipse, EmptyRectangleDrawsNothing) {
    Surface s(4, 4);
    // Zero width here and zero height in the next call.
    FillEllipse(s, 1, 1, 1, 3, kWhite);
    DrawEllipse(s, 0, 2, 3, 2, kWhite);
    EXPECT_EQ(CountColor(s, kWhite), 0);
}

TEST(Invert, DrawingAFigureTwiceRestoresThePicture) {
    Surface picture = FromAscii({"r.#r.#r",  //
                                 ".#r.#r.",  //
                                 "#r.#r.#",  //
                                 "r.#r.#r",  //
                                 ".#r.#r."});
    Surface s = picture;
    // Pixel (1, 2) is red and flips to cyan; a pixel plotted twice would flip back.
    InvertBox(s, 1, 4, 1, 0);  // a one-column box: each pixel flips once
    EXPECT_EQ(s.GetPixel(1, 2), Rgb(0, 255, 255));
    InvertBox(s, 1, 0, 1, 4);
    InvertLine(s, 0, 0, 6, 4);
    InvertLine(s, 0, 0, 6, 4);
    // The same rectangle given later with swapped corners covers the same pixels, so it undoes
    // this one.
    InvertEllipse(s, 0, 0, 7, 5);
    EXPECT_NE(s, picture);
    InvertEllipse(s, 7, 5, 0, 0);
    EXPECT_EQ(ToAscii(s), ToAscii(picture));
}

TEST(Shapes, MonochromeSurfaceStoresWhiteOnlyForWhite) {
    Surface mask(3, 1, kWhite, /*monochrome=*/true);
    // Red is stored as black on a monochrome surface, so all three pixels turn black.
    DrawLine(mask, 0, 0, 3, 0, kRed);
    EXPECT_EQ(ToAscii(mask), Rows({"..."}));
    FillBox(mask, 0, 0, 1, 0, kWhite);
    EXPECT_EQ(ToAscii(mask), Rows({"##."}));
}

}  // namespace
}  // namespace glora
