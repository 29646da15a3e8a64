#include <gtest/gtest.h>

#include "editor/model/canvas.h"
#include "editor/model/editor.h"
#include "editor/model/ruler_ticks.h"
#include "editor/model/tests/pixel_grid.h"

namespace glora::test {
namespace {

// Any square size from 1 to 256 is a new icon, shown at the largest whole zoom that keeps it in
// the default canvas; the canvas is its cells plus the closing line.
TEST(AnySize, NewIconsOfEverySizeFromOneTo256) {
    struct Case {
        int size, cell;
    };
    for (const Case c : {Case{1, 480}, Case{20, 24}, Case{24, 20}, Case{64, 7}, Case{96, 5},
                         Case{128, 3}, Case{256, 1}}) {
        SCOPED_TRACE(c.size);
        Editor e;
        ASSERT_TRUE(e.NewIcon(c.size));
        EXPECT_EQ(e.View().CellSize, c.cell);
        EXPECT_EQ(e.View().MaxCoord, c.size - 1);
        EXPECT_EQ(e.View().PicMain.Width(), c.size * c.cell + 1);
        EXPECT_EQ(e.View().PicMainCopy.Height(), c.size * c.cell + 1);
        EXPECT_TRUE(e.Document().PicMask == Surface(c.size, c.size, kWhite));
        EXPECT_TRUE(e.Document().PicImage == Surface(c.size, c.size, kBlack));
        EXPECT_FALSE(e.Document().bDirty);
    }
    Editor e;
    for (int refused : {0, -1, 257}) EXPECT_FALSE(e.NewIcon(refused)) << refused;
    EXPECT_EQ(e.Document().IconSize(), 32);
}

// The pencil paints the cell under it at every zoom: with the grid (7 pixels a cell) and without
// it (1 and 2), where the whole cell takes the colour, up to the canvas's last pixel.
TEST(AnySize, PencilPaintsTheCellUnderItAtEveryZoom) {
    for (const int cell : {1, 2, 7}) {
        SCOPED_TRACE(cell);
        Editor e;
        ASSERT_TRUE(e.NewIcon(64));
        e.SetCellSize(cell);
        ASSERT_EQ(e.View().CellSize, cell);
        e.EditSession().ToolColor[0] = static_cast<std::int32_t>(kRed);
        ClickCell(e, kLeftButton, 63, 63);
        ClickCell(e, kLeftButton, 0, 0);
        EXPECT_EQ(PlaneGrid(e.Document(), 62, 62, 2, 2), "..\n.R\n");
        EXPECT_EQ(PlaneGrid(e.Document(), 0, 0, 2, 1), "R.\n");
        const int inside = cell >= kMinGridCell ? 1 : 0;
        const int last = 63 * cell + inside;
        EXPECT_EQ(e.View().PicMain.GetPixel(last, last), kRed);
        EXPECT_EQ(e.View().PicMain.GetPixel(63 * cell + cell - 1, 63 * cell + cell - 1), kRed);
        EXPECT_TRUE(e.Document().bDirty);
    }
}

// Zooming shows the same document: it never changes a pixel, the undo list or the changed mark,
// and stops where the canvas would pass its largest size.
TEST(AnySize, ZoomStepsShowTheSameDocumentWithinTheLargestCanvas) {
    Editor e;
    ASSERT_TRUE(e.NewIcon(256));
    e.EditSession().ToolColor[0] = static_cast<std::int32_t>(kGreen);
    ClickCell(e, kLeftButton, 10, 10);
    const std::string before = PlaneGrid(e.Document());
    const std::size_t steps = e.History().UndoCount();
    const bool dirty = e.Document().bDirty;

    std::vector<int> cells;
    while (e.ZoomIn()) cells.push_back(e.View().CellSize);
    EXPECT_EQ(cells, (std::vector<int>{2, 3, 4, 5, 6, 8}));
    EXPECT_EQ(e.View().PicMain.Width(), kMaxCanvasExtent + 1);
    // Painting at the new zoom reaches the cell under the pointer.
    ClickCell(e, kRightButton, 200, 201);
    EXPECT_EQ(PlaneGrid(e.Document(), 200, 201, 1, 1), "W\n");
    e.UndoStep();
    EXPECT_TRUE(e.ZoomOut());
    EXPECT_EQ(e.View().CellSize, 6);
    EXPECT_TRUE(e.ZoomToFit());
    EXPECT_EQ(e.View().CellSize, 1);
    EXPECT_FALSE(e.ZoomOut());
    EXPECT_EQ(PlaneGrid(e.Document()), before);
    EXPECT_EQ(e.History().UndoCount(), steps);
    EXPECT_EQ(e.Document().bDirty, dirty);
}

// A selection is held in canvas pixels: a zoom puts a floating one down first, where it was.
TEST(AnySize, ZoomPutsAFloatingSelectionDown) {
    Editor e;
    ASSERT_TRUE(e.NewIcon(20));
    SetPlanes(e.Planes(), "R.\n");
    e.ShowDrawnResults();
    e.PushUndo();
    e.SelectTool(kToolSelection);
    DragCells(e, kLeftButton, 0, 0, 1, 1);
    // A drag inside the selection lifts it and moves it one cell right.
    DragCells(e, kLeftButton, 0, 0, 1, 0);
    ASSERT_TRUE(e.Session().bFloatingSel);
    ASSERT_TRUE(e.ZoomIn());
    EXPECT_FALSE(e.Session().HasSelection());
    EXPECT_EQ(PlaneGrid(e.Document(), 0, 0, 3, 1), ".R.\n");
}

// Cells of a pixel or two get marks only where numbered, and three-digit numbers get room.
TEST(AnySize, RulersOfLargeIconsMarkOnlyNumberedCells) {
    const std::vector<RulerTick> ticks = RulerTicks(256, 256);
    ASSERT_FALSE(ticks.empty());
    for (std::size_t i = 0; i + 1 < ticks.size(); ++i) {
        EXPECT_GE(ticks[i].Number, 0) << ticks[i].Pos;
        EXPECT_EQ(ticks[i].Pos % 22, 0) << ticks[i].Pos;
    }
    EXPECT_EQ(ticks.back().Pos, 256);
    EXPECT_EQ(ticks.back().Number, -1);
}

}  // namespace
}  // namespace glora::test
