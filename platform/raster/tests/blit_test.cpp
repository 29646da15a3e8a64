/*
 * Tests for the block transfers: BitBlt combining pixels under a raster operation,
 * BitBltMonochrome turning a black-and-white source into two colours, and StretchBlt scaling and
 * mirroring. Each test builds small surfaces from ASCII rows, runs transfers and compares the
 * result as ASCII, so a failure prints the picture. Cases cover clipping on either surface, calls
 * that must change nothing, copies within one surface and monochrome destinations.
 */
#include "platform/raster/blit.h"

#include <gtest/gtest.h>

#include "testing/ascii_surface.h"

namespace glora {
namespace {

using test::FromAscii;
using test::kGreen;
using test::kRed;
using test::Rows;
using test::ToAscii;

// One-pixel surfaces test the combination alone; white XOR red leaves green and blue at 255
// because Color keeps red in the low byte.
TEST(BitBlt, RasterOpsCombineColoursBitwise) {
    struct Case {
        RasterOp op;
        Color dst, src, expected;
    } cases[] = {
        {RasterOp::kSrcCopy, 0x123456, 0xABCDEF, 0xABCDEF},
        {RasterOp::kSrcAnd, 0x0F0F0F, 0x3C3C3C, 0x0C0C0C},
        {RasterOp::kSrcInvert, 0x0F0F0F, 0x3C3C3C, 0x333333},
        {RasterOp::kSrcInvert, kWhite, kRed, Rgb(0, 255, 255)},
    };
    for (const auto& c : cases) {
        Surface dst(1, 1, c.dst), src(1, 1, c.src);
        BitBlt(dst, 0, 0, 1, 1, src, 0, 0, c.op);
        EXPECT_EQ(dst.GetPixel(0, 0), c.expected);
    }
}

TEST(BitBlt, ClipsToBothSurfaces) {
    const Surface src = FromAscii({"rgb",  //
                                   "#r#"});
    Surface dst(4, 3, kBlack);
    // Destination column 0 receives source column 1, so rows 1 and 2 get "gb" and "r#".
    BitBlt(dst, -1, 1, 5, 5, src, 0, 0, RasterOp::kSrcCopy);  // left column and bottom cut off
    BitBlt(dst, 3, 0, 2, 2, src, 2, 1, RasterOp::kSrcCopy);   // source runs out after 1 x 1
    EXPECT_EQ(ToAscii(dst), Rows({"...#",                     //
                                  "gb..",                     //
                                  "r#.."}));
    Surface untouched = dst;
    // Each of these must change nothing: a source span from column -5 to -3 lying wholly left of
    // the source, a negative width, and a destination origin and width whose sum does not fit in
    // an int.
    BitBlt(dst, 0, 0, 3, 3, src, -5, 0, RasterOp::kSrcCopy);
    BitBlt(dst, 0, 0, -3, 3, src, 0, 0, RasterOp::kSrcCopy);
    BitBlt(dst, 2147483647, 0, 2147483647, 1, src, 0, 0, RasterOp::kSrcCopy);
    EXPECT_EQ(dst, untouched);
}

TEST(BitBlt, OverlappingCopyWithinOneSurfaceReadsTheOldPicture) {
    Surface s = FromAscii({"rgb.",  //
                           "...."});
    // "rgb" moved one column right within its own row gives "rrgb" only if the old pixels are
    // read; a left-to-right copy in place would give "rrrr".
    BitBlt(s, 1, 0, 3, 1, s, 0, 0, RasterOp::kSrcCopy);
    BitBlt(s, 0, 1, 4, 1, s, 0, 0, RasterOp::kSrcCopy);
    EXPECT_EQ(ToAscii(s), Rows({"rrgb",  //
                                "rrgb"}));
}

TEST(BitBlt, ColourOntoMonochromeCountsOnlyWhiteAsWhite) {
    const Surface src = FromAscii({"#r.#"});
    Surface copy(4, 1, kBlack, true), anded(4, 1, kWhite, true), xored(4, 1, kWhite, true);
    BitBlt(copy, 0, 0, 4, 1, src, 0, 0, RasterOp::kSrcCopy);
    BitBlt(anded, 0, 0, 4, 1, src, 0, 0, RasterOp::kSrcAnd);
    // The source is reduced to black and white before combining: red counts as black, so white XOR
    // red gives white in column 1.
    BitBlt(xored, 0, 0, 4, 1, src, 0, 0, RasterOp::kSrcInvert);
    EXPECT_EQ(ToAscii(copy), Rows({"#..#"}));
    EXPECT_EQ(ToAscii(anded), Rows({"#..#"}));
    EXPECT_EQ(ToAscii(xored), Rows({".##."}));
}

TEST(BitBltMonochrome, BlackTakesForegroundAndWhiteBackground) {
    const Surface hatch = FromAscii({"#.#",  //
                                     ".#."},
                                    /*monochrome=*/true);
    Surface dst(4, 2, kGreen);
    // White hatch pixels take the second colour and black ones the first, in columns 1 to 3;
    // column 0 keeps its green.
    BitBltMonochrome(dst, 1, 0, 3, 2, hatch, 0, 0, kRed, kWhite);
    EXPECT_EQ(ToAscii(dst), Rows({"g#r#",  //
                                  "gr#r"}));
    // Only destination (1, 0) falls on the source, over black hatch pixel (0, 1), so it takes
    // black.
    BitBltMonochrome(dst, 0, 0, 2, 2, hatch, -1, 1, kBlack, kGreen);  // clipped source
    EXPECT_EQ(ToAscii(dst), Rows({"g.r#",                             //
                                  "gr#r"}));
}

TEST(StretchBlt, EnlargesByWholeCells) {
    const Surface src = FromAscii({"rg",  //
                                   "b#"});
    Surface dst(6, 6);
    StretchBlt(dst, 0, 0, 6, 6, src, 0, 0, 2, 2, RasterOp::kSrcCopy);
    EXPECT_EQ(ToAscii(dst), Rows({"rrrggg", "rrrggg", "rrrggg", "bbb###", "bbb###", "bbb###"}));
}

TEST(StretchBlt, ShrinksByExactIntegerSteps) {
    const Surface src = FromAscii({"rgb#.r"});
    Surface dst(4, 1);
    // Source columns 2 and 5 are skipped.
    StretchBlt(dst, 0, 0, 4, 1, src, 0, 0, 6, 1, RasterOp::kSrcCopy);
    // Destination step j takes source step j * 6 / 4: 0, 1, 3, 4.
    EXPECT_EQ(ToAscii(dst), Rows({"rg#."}));
}

TEST(StretchBlt, NegativeExtentsMirror) {
    const Surface src = FromAscii({"rgb",  //
                                   "#.r"});
    struct Case {
        const char* name;
        int dx, dy, dw, dh, sx, sy, sw, sh;
        std::vector<std::string> expected;
    } cases[] = {
        {"source x backwards", 0, 0, 3, 2, 2, 0, -3, 2, {"bgr", "r.#"}},
        {"source y backwards", 0, 0, 3, 2, 0, 1, 3, -2, {"#.r", "rgb"}},
        {"both backwards", 0, 0, 3, 2, 2, 1, -3, -2, {"r.#", "bgr"}},
        {"destination x backwards", 2, 0, -3, 2, 0, 0, 3, 2, {"bgr", "r.#"}},
        {"both sides backwards", 2, 0, -3, 2, 2, 0, -3, 2, {"rgb", "#.r"}},
        {"mirrored and doubled", 5, 0, -6, 1, 0, 0, 3, 1, {"bbggrr", "......"}},
    };
    for (const auto& c : cases) {
        Surface dst(static_cast<int>(c.expected[0].size()), 2);
        StretchBlt(dst, c.dx, c.dy, c.dw, c.dh, src, c.sx, c.sy, c.sw, c.sh, RasterOp::kSrcCopy);
        EXPECT_EQ(ToAscii(dst), Rows(c.expected)) << c.name;
    }
}

TEST(StretchBlt, MirrorsASurfaceOntoItself) {
    Surface s = FromAscii({"rgb#",  //
                           "....",  //
                           "#bgr"});
    // Columns 3 down to 0 written onto columns 0 to 3 of the same surface mirror it fully only
    // when the old picture is read.
    StretchBlt(s, 0, 0, 4, 3, s, 3, 0, -4, 3, RasterOp::kSrcCopy);
    EXPECT_EQ(ToAscii(s), Rows({"#bgr", "....", "rgb#"}));
    StretchBlt(s, 0, 0, 4, 3, s, 0, 2, 4, -3, RasterOp::kSrcCopy);
    EXPECT_EQ(ToAscii(s), Rows({"rgb#", "....", "#bgr"}));

    // Reflecting the left half onto the right half of the same surface.
    Surface half = FromAscii({"rg..", "b#.."});
    // Source column 1 with width -2 reads columns 1 then 0, so "rg" lands as "gr" in columns 2 and
    // 3.
    StretchBlt(half, 2, 0, 2, 2, half, 1, 0, -2, 2, RasterOp::kSrcCopy);
    EXPECT_EQ(ToAscii(half), Rows({"rggr", "b##b"}));
}

TEST(StretchBlt, ClipsAndCombines) {
    const Surface mask = FromAscii({"#.",  //
                                    ".#"});
    Surface dst(3, 3, kGreen);
    // Each mask pixel becomes a 2 x 2 cell starting at (-1, -1); AND with white keeps green and
    // AND with black clears it.
    StretchBlt(dst, -1, -1, 4, 4, mask, 0, 0, 2, 2, RasterOp::kSrcAnd);
    EXPECT_EQ(ToAscii(dst), Rows({"g..",  //
                                  ".gg",  //
                                  ".gg"}));
    Surface untouched = dst;
    // A zero source width and a source origin beyond the source both leave the destination as it
    // was.
    StretchBlt(dst, 0, 0, 3, 3, mask, 0, 0, 0, 2, RasterOp::kSrcCopy);
    StretchBlt(dst, 0, 0, 3, 3, mask, 5, 5, 2, 2, RasterOp::kSrcCopy);
    EXPECT_EQ(dst, untouched);
}

}  // namespace
}  // namespace glora
