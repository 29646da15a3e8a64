#include <gtest/gtest.h>

#include "common/coordinates.h"
#include "editor/model/canvas.h"
#include "editor/model/editor.h"
#include "editor/model/ruler_ticks.h"
#include "editor/model/tests/pixel_grid.h"

namespace glora::test {
namespace {

struct SizeCase {
    int index;
    int size;
    int cellSize;
};

// Cases print by size, so ctest lists them readably.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.size;
}

class NewIconTest : public ::testing::TestWithParam<SizeCase> {};

INSTANTIATE_TEST_SUITE_P(Sizes, NewIconTest,
                         ::testing::Values(SizeCase{0, 16, 30}, SizeCase{1, 32, 15},
                                           SizeCase{2, 48, 10}),
                         [](const auto& p) { return "Icon" + std::to_string(p.param.size); });

TEST_P(NewIconTest, IsTransparentWithItsCellSizeAndOneSnapshot) {
    const SizeCase c = GetParam();
    Editor e;
    SetPlanes(e.Planes(), "RG\n");
    e.SelectTool(kToolFill);
    e.MarkChanged();
    ASSERT_TRUE(e.MnuIconSize_Click(c.index));
    EXPECT_EQ(e.View().CellSize, c.cellSize);
    EXPECT_EQ(e.View().MaxCoord, c.size - 1);
    EXPECT_EQ(e.View().CellSize * c.size, 480);
    EXPECT_TRUE(e.Document().PicMask == Surface(c.size, c.size, kWhite));
    EXPECT_TRUE(e.Document().PicImage == Surface(c.size, c.size, kBlack));
    EXPECT_TRUE(e.View().PicIcon == Surface(c.size, c.size, kPreviewBack));
    EXPECT_FALSE(e.Document().bDirty);
    EXPECT_EQ(e.Session().CurTool, kToolPencil);
    EXPECT_EQ(e.Session().LastDrawTool, kToolPencil);
    EXPECT_EQ(e.Session().ToolColor[0], 0);
    EXPECT_EQ(e.Session().ToolColor[1], 0xFFFFFF);
    EXPECT_EQ(e.Document().Caption, "Pixwright - Untitled");
    EXPECT_EQ(e.History().UndoCount(), 1u);
    EXPECT_FALSE(e.CanUndo());
    EXPECT_EQ(e.StatePanelText(), 0);  // nothing changed yet: not "Modified"
}

// Every cell: grid on its first row and column, the hatch (size - 2 square) inside, white on its
// last row and column; the grid is black on even pixels and silver on odd ones.
TEST_P(NewIconTest, CanvasShowsHatchedCellsAndTheDottedGrid) {
    const SizeCase c = GetParam();
    Editor e;
    ASSERT_TRUE(e.MnuIconSize_Click(c.index));
    const Surface& main = e.View().PicMain;
    ASSERT_EQ(main.Width(), 481);
    ASSERT_EQ(main.Height(), 481);
    const int cs = c.cellSize;
    int mismatches = 0;
    for (int y = 0; y <= 480; ++y) {
        for (int x = 0; x <= 480; ++x) {
            const int ox = x % cs, oy = y % cs;
            Color want;
            if (oy == 0 && y <= 480) {
                // Later lines win where two cross: a vertical line drawn after this row.
                want = (x % cs == 0 && x > y) ? (y % 2 == 0 ? kBlack : kSilver)
                                              : (x % 2 == 0 ? kBlack : kSilver);
            } else if (ox == 0) {
                want = y % 2 == 0 ? kBlack : kSilver;
            } else if (x == 480 || y == 480) {
                want = kWhite;
            } else if (ox <= cs - 2 && oy <= cs - 2) {
                want = HatchDot(ox - 1, oy - 1) ? kBlack : kWhite;
            } else {
                want = kWhite;
            }
            if (main.GetPixel(x, y) != want && ++mismatches < 5) {
                ADD_FAILURE() << "pixel " << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Drawing the document is no change to it: only a command that drew into the planes marks it.
TEST(CanvasComposition, DrawingChangesNothingInTheDocument) {
    Editor e;
    ASSERT_TRUE(e.MnuIconSize_Click(0));
    e.Planes().PicMask.SetPixel(2, 2, kBlack);
    e.Planes().PicImage.SetPixel(2, 2, kGreen);
    e.DisplayResults();
    EXPECT_FALSE(e.Document().bDirty);
    EXPECT_EQ(e.View().PicIcon.GetPixel(2, 2), kGreen);
    e.ShowDrawnResults();
    EXPECT_TRUE(e.Document().bDirty);
}

TEST(CanvasComposition, OpaqueTransparentAndInversePixels) {
    Editor e;
    ASSERT_TRUE(e.MnuIconSize_Click(0));
    SetPlanes(e.Planes(), "R.\n");
    e.Planes().PicMask.SetPixel(1, 1, kWhite);  // inverse
    e.Planes().PicImage.SetPixel(1, 1, kGreen);
    e.ShowDrawnResults();
    EXPECT_TRUE(e.Document().bDirty);
    // Opaque: the colour fills the whole cell of the zoomed copy, under the grid on the canvas.
    EXPECT_EQ(e.View().PicMainCopy.GetPixel(0, 0), kRed);
    EXPECT_EQ(e.View().PicMainCopy.GetPixel(29, 29), kRed);
    EXPECT_EQ(e.View().PicMain.GetPixel(15, 15), kRed);
    EXPECT_EQ(e.View().PicMain.GetPixel(0, 15), kSilver);
    // Transparent keeps the hatch; inverse shows it inverted by the colour.
    EXPECT_EQ(e.View().PicMain.GetPixel(30 + 1 + 2, 1 + 2), kBlack);  // a hatch dot
    EXPECT_EQ(e.View().PicMain.GetPixel(30 + 1 + 1, 1 + 2), kWhite);
    EXPECT_EQ(e.View().PicMain.GetPixel(30 + 1 + 2, 30 + 1 + 2), kGreen);
    EXPECT_EQ(e.View().PicMain.GetPixel(30 + 1 + 1, 30 + 1 + 2), kWhite ^ kGreen);
    // The preview: colour, background, background inverted.
    EXPECT_EQ(e.View().PicIcon.GetPixel(0, 0), kRed);
    EXPECT_EQ(e.View().PicIcon.GetPixel(1, 0), kPreviewBack);
    EXPECT_EQ(e.View().PicIcon.GetPixel(1, 1), kPreviewBack ^ kGreen);
}

TEST(CanvasCoordinates, SnapAndClamp) {
    struct Case {
        int v, cell, snapped, centre;
    } cases[] = {{0, 30, 0, 15},      {29, 30, 0, 15}, {30, 30, 30, 45},  {479, 15, 465, 472},
                 {480, 10, 480, 485}, {-5, 10, 0, 5},  {-15, 10, -10, -5}};
    for (const Case& c : cases) {
        int x = c.v, y = c.v;
        SnapToCell(x, y, c.cell);
        EXPECT_EQ(x, c.snapped) << c.v;
        x = c.v, y = c.v;
        SnapToCellCentre(x, y, c.cell);
        EXPECT_EQ(y, c.centre) << c.v;
    }
    int x = -3, y = 481;
    ClampToCanvas(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 480);
}

TEST(ShowCoordinates, ReadOuts) {
    EXPECT_EQ(FormatTwoDigits(5), "05");
    EXPECT_EQ(FormatTwoDigits(12), "12");
    EXPECT_EQ(FormatTwoDigits(100), "100");
    EXPECT_EQ(FormatTwoDigits(-3), "-03");

    Editor e;  // 32 x 32
    e.MouseMove(kNoButton, 480, 7 * 15 + 3);
    EXPECT_EQ(e.Session().lblCoord, "31, 07");
    e.MouseMove(kNoButton, -20, 0);
    EXPECT_EQ(e.Session().lblCoord, "00, 00");
    EXPECT_EQ(e.Session().lblStr, "");  // no button held
    EXPECT_EQ(e.Session().MarkerX, -20);

    // Shapes count both end cells; past the right edge the span ends at the last cell.
    e.SelectTool(kToolBox);
    e.MouseDown(kLeftButton, 3 * 15 + 1, 2 * 15 + 1);
    e.MouseMove(kLeftButton, 3 * 15 + 1, 2 * 15 + 1);
    EXPECT_EQ(e.Session().lblStr, "01 x 01");
    e.MouseMove(kLeftButton, 500, -20);
    EXPECT_EQ(e.Session().lblStr, "29 x 03");
    e.MouseUp(kLeftButton, 0, 0);
    EXPECT_EQ(e.Session().lblStr, "");
    // The pencil shows no size.
    e.SelectTool(kToolPencil);
    e.MouseDown(kLeftButton, 40, 40);
    EXPECT_EQ(e.Session().lblStr, "");
}

TEST(RubberBands, FrameIsThreePixelsWideAndInvertsOnce) {
    Surface view(20, 20, kWhite);
    DrawRubberBand(view, RubberBand{RubberBandShape::kFrame, 5, 5, 5, 5});
    int inverted = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (view.GetPixel(x, y) == kBlack) {
                ++inverted;
                EXPECT_TRUE(x >= 4 && x <= 6 && y >= 4 && y <= 6) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(inverted, 9);  // the 3 x 3 dot of a press
    DrawRubberBand(view, RubberBand{RubberBandShape::kFrame, 5, 5, 5, 5});
    EXPECT_TRUE(view == Surface(20, 20, kWhite));
    DrawRubberBand(view, RubberBand{RubberBandShape::kFrame, 12, 10, 2, 3});
    DrawRubberBand(view, RubberBand{RubberBandShape::kFrame, 2, 3, 12, 10});
    EXPECT_TRUE(view == Surface(20, 20, kWhite));
}

// The rulers count the cells of the icon shown from 0, as the read-out does ("15, 15" is the
// last cell of a 16 x 16 icon), with a mark at every cell edge at every size.
TEST(Rulers, NumberTheCellsOfTheIconShownFromZero) {
    struct Case {
        int size, cell, every;
    };
    for (const Case c : {Case{16, 30, 1}, Case{32, 15, 1}, Case{48, 10, 2}}) {
        const std::vector<RulerTick> ticks = RulerTicks(c.size, 480);
        ASSERT_EQ(ticks.size(), static_cast<std::size_t>(c.size + 1)) << c.size;
        std::vector<int> numbers;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_EQ(ticks[i].Pos, static_cast<int>(i) * c.cell) << c.size;
            if (ticks[i].Number >= 0) {
                EXPECT_EQ(ticks[i].Number, static_cast<int>(i)) << c.size;
                EXPECT_EQ(ticks[i].Length, kRulerLongTick);
                numbers.push_back(ticks[i].Number);
            }
        }
        EXPECT_EQ(numbers.front(), 0) << c.size;
        EXPECT_EQ(numbers.back(), c.size - c.every) << c.size;
        EXPECT_EQ(numbers.size(), static_cast<std::size_t>(c.size / c.every)) << c.size;
        EXPECT_EQ(ticks.back().Number, -1) << "the far edge closes the last cell";
        EXPECT_EQ(CoordinateText(479, 0, c.cell, c.size - 1).substr(0, 2),
                  std::to_string(c.size - 1));
    }
}

}  // namespace
}  // namespace glora::test
