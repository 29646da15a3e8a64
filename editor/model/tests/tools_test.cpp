#include <gtest/gtest.h>

#include <string>

#include "editor/model/canvas.h"
#include "editor/model/editor.h"
#include "editor/model/tests/pixel_grid.h"

namespace glora::test {
namespace {

// A blank icon of the given size index with red on the left button and blue on the right.
class ToolsTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_editor.MnuIconSize_Click(GetParam()));
        SetColors(static_cast<std::int32_t>(kRed), static_cast<std::int32_t>(kBlue));
    }
    void SetColors(std::int32_t left, std::int32_t right) {
        m_editor.EditSession().ToolColor = {left, right};
    }
    std::string Grid(int w = 8, int h = 8) { return PlaneGrid(m_editor.Document(), 0, 0, w, h); }
    int Size() const { return m_editor.Document().IconSize(); }
    // Number of non-transparent pixels of the whole icon.
    int Painted() const {
        const std::string g = PlaneGrid(m_editor.Document());
        int n = 0;
        for (char c : g) n += c != '.' && c != '\n';
        return n;
    }

    Editor m_editor;
};

INSTANTIATE_TEST_SUITE_P(Sizes, ToolsTest, ::testing::Values(0, 2),
                         [](const auto& p) { return p.param == 0 ? "Icon16" : "Icon48"; });

TEST_P(ToolsTest, PencilClickPaintsExactlyOneCell) {
    ClickCell(m_editor, kLeftButton, 2, 1);
    ClickCell(m_editor, kRightButton, 0, 3);
    EXPECT_EQ(Grid(4, 4),
              "....\n"
              "..R.\n"
              "....\n"
              "B...\n");
    EXPECT_EQ(Painted(), 2);
    EXPECT_TRUE(m_editor.Document().bDirty);
}

TEST_P(ToolsTest, ClickOnTheOuterGridLinesPaintsNothing) {
    const int cs = m_editor.View().CellSize;
    for (double x : {0.0, 480.0, 0.4, 479.6}) {
        ClickAt(m_editor, kLeftButton, x, 2.0 * cs);
        ClickAt(m_editor, kLeftButton, 2.0 * cs, x);
    }
    EXPECT_EQ(Painted(), 0);
    // One pixel inside the canvas edge already paints the border cells, and an inner grid line
    // belongs to the cell on its right.
    ClickAt(m_editor, kLeftButton, 1, 1);
    ClickAt(m_editor, kLeftButton, 479, 479);
    ClickAt(m_editor, kLeftButton, cs, cs);
    const int last = Size() - 1;
    EXPECT_EQ(Painted(), 3);
    EXPECT_EQ(m_editor.Document().PicImage.GetPixel(0, 0), kRed);
    EXPECT_EQ(m_editor.Document().PicImage.GetPixel(last, last), kRed);
    EXPECT_EQ(m_editor.Document().PicImage.GetPixel(1, 1), kRed);
}

// A fast drag's positions lie cells apart: the cells between are joined into a line.
TEST_P(ToolsTest, PencilStrokeJoinsItsPositionsIntoALine) {
    Editor& e = m_editor;
    e.MouseMove(kNoButton, CellCentre(e, 0), CellCentre(e, 0));
    e.MouseDown(kLeftButton, CellCentre(e, 0), CellCentre(e, 0));
    e.MouseMove(kLeftButton, CellCentre(e, 1), CellCentre(e, 0));
    e.MouseMove(kLeftButton, CellCentre(e, 5), CellCentre(e, 0));  // a jump: 2 to 4 are joined
    e.MouseMove(kLeftButton | kMiddleButton, CellCentre(e, 7), CellCentre(e, 4));  // diagonal
    e.MouseMove(kMiddleButton, CellCentre(e, 7), CellCentre(e, 7));  // not a drawing button
    e.MouseUp(kLeftButton, CellCentre(e, 7), CellCentre(e, 7));
    EXPECT_EQ(Grid(),
              "RRRRRR..\n"
              "......R.\n"
              "......R.\n"
              ".......R\n"
              ".......R\n"
              "........\n"
              "........\n"
              "........\n");
    EXPECT_EQ(e.History().UndoCount(), 2u);  // one snapshot per stroke
}

TEST_P(ToolsTest, TransparentColourAndEraserEraseCells) {
    SetPlanes(m_editor.Planes(), "RRR\nRRR\n");
    ClickCell(m_editor, kRightButton, 3, 3);
    m_editor.DisplayResults();
    SetColors(kTransparentColor, static_cast<std::int32_t>(kBlue));
    ClickCell(m_editor, kLeftButton, 0, 0);
    m_editor.SelectTool(kToolEraser);
    ClickCell(m_editor, kRightButton, 2, 1);  // the eraser ignores the button's colour
    ClickCell(m_editor, kLeftButton, 1, 1);
    EXPECT_EQ(Grid(4, 4),
              ".RR.\n"
              "R...\n"
              "....\n"
              "...B\n");
    // Cells painted and erased in place look exactly as the full redraw draws them; the hatch
    // dots keep the colour last prepared for painting.
    const int cs = m_editor.View().CellSize;
    EXPECT_EQ(m_editor.View().PicMain.GetPixel(cs + 1 + 2, cs + 1 + 2), kBlue);
    EXPECT_EQ(m_editor.View().PicIcon.GetPixel(1, 1), kPreviewBack);
    const Surface canvas = m_editor.View().PicMain;
    const Surface preview = m_editor.View().PicIcon;
    m_editor.DisplayResults();
    EXPECT_TRUE(canvas == m_editor.View().PicMain);
    EXPECT_TRUE(preview == m_editor.View().PicIcon);
}

TEST_P(ToolsTest, LineIncludesItsEndCellInEveryDirection) {
    m_editor.SelectTool(kToolLine);
    DragCells(m_editor, kLeftButton, 1, 0, 5, 0);
    DragCells(m_editor, kRightButton, 5, 6, 2, 3);  // diagonal, drawn backwards
    DragCells(m_editor, kLeftButton, 7, 7, 7, 7);   // start and end in one cell
    DragCells(m_editor, kLeftButton, 0, 5, 0, 2);
    EXPECT_EQ(Grid(),
              ".RRRRR..\n"
              "........\n"
              "R.......\n"
              "R.B.....\n"
              "R..B....\n"
              "R...B...\n"
              ".....B..\n"
              ".......R\n");
}

TEST_P(ToolsTest, ReversedRectangleGivesTheSamePixels) {
    for (int tool : {kToolBox, kToolFilledBox, kToolFilledBoxOutlined}) {
        SCOPED_TRACE(tool);
        m_editor.ChooseShape(tool - kToolBox);
        DragCells(m_editor, kLeftButton, 1, 1, 5, 4);
        const std::string forward = PlaneGrid(m_editor.Document());
        m_editor.UndoStep();
        DragCells(m_editor, kLeftButton, 5, 4, 1, 1);
        EXPECT_EQ(PlaneGrid(m_editor.Document()), forward);
        m_editor.UndoStep();
        DragCells(m_editor, kLeftButton, 5, 1, 1, 4);
        EXPECT_EQ(PlaneGrid(m_editor.Document()), forward);
        m_editor.UndoStep();
    }
}

TEST_P(ToolsTest, RectangleInks) {
    m_editor.ChooseShape(0);
    DragCells(m_editor, kLeftButton, 0, 0, 3, 2);
    m_editor.ChooseShape(1);
    DragCells(m_editor, kRightButton, 5, 0, 6, 1);
    m_editor.ChooseShape(2);
    DragCells(m_editor, kLeftButton, 0, 4, 3, 7);
    EXPECT_EQ(Grid(),
              "RRRR.BB.\n"
              "R..R.BB.\n"
              "RRRR....\n"
              "........\n"
              "RRRR....\n"
              "RBBR....\n"
              "RBBR....\n"
              "RRRR....\n");
}

TEST_P(ToolsTest, FilledRectangleWithTransparentOtherColourHasATransparentInside) {
    SetPlanes(m_editor.Planes(), "GGGGG\nGGGGG\nGGGGG\nGGGGG\n");
    SetColors(static_cast<std::int32_t>(kRed), kTransparentColor);
    m_editor.ChooseShape(2);
    DragCells(m_editor, kLeftButton, 0, 0, 4, 3);
    EXPECT_EQ(Grid(5, 4),
              "RRRRR\n"
              "R...R\n"
              "R...R\n"
              "RRRRR\n");
    // With the right button the roles swap: a transparent border round a red inside.
    m_editor.UndoStep();
    SetPlanes(m_editor.Planes(), "GGGGG\nGGGGG\nGGGGG\nGGGGG\n");
    DragCells(m_editor, kRightButton, 4, 3, 0, 0);
    EXPECT_EQ(Grid(5, 4),
              ".....\n"
              ".RRR.\n"
              ".RRR.\n"
              ".....\n");
}

// The ellipses fill the rectangle of the two end cells: they touch all four of its sides and
// nothing outside it, whichever way they are dragged.
TEST_P(ToolsTest, EllipsesFitTheCellsOfTheDrag) {
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        m_editor.ChooseShape(3 + row);
        DragCells(m_editor, kLeftButton, 2, 1, 8, 5);
        const std::string forward = PlaneGrid(m_editor.Document());
        int minX = 99, minY = 99, maxX = -1, maxY = -1;
        for (int y = 0; y < Size(); ++y) {
            for (int x = 0; x < Size(); ++x) {
                if (m_editor.Document().PicMask.GetPixel(x, y) == kWhite) continue;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
        EXPECT_EQ(minX, 2);
        EXPECT_EQ(maxX, 8);
        EXPECT_EQ(minY, 1);
        EXPECT_EQ(maxY, 5);
        // The centre cell: empty for the outline, this colour filled, the other with outline.
        const Color centre = m_editor.Document().PicImage.GetPixel(5, 3);
        const bool centreOpaque = m_editor.Document().PicMask.GetPixel(5, 3) == kBlack;
        EXPECT_EQ(centreOpaque, row != 0);
        if (row == 1) {
            EXPECT_EQ(centre, kRed);
        }
        if (row == 2) {
            EXPECT_EQ(centre, kBlue);
        }
        EXPECT_EQ(m_editor.Document().PicImage.GetPixel(2, 3),
                  kRed);  // the outline is this button's colour
        m_editor.UndoStep();
        DragCells(m_editor, kLeftButton, 8, 5, 2, 1);
        EXPECT_EQ(PlaneGrid(m_editor.Document()), forward);
        m_editor.UndoStep();
    }
}

TEST_P(ToolsTest, ShapeDragShowsARubberBandUntilTheRelease) {
    Editor& e = m_editor;
    const int cs = e.View().CellSize;
    e.SelectTool(kToolLine);
    e.MouseDown(kLeftButton, CellCentre(e, 1) + 2, CellCentre(e, 1) - 2);
    e.MouseMove(kLeftButton, CellCentre(e, 4) - 1, CellCentre(e, 2) + 1);
    const RubberBand band = e.Session().Band;
    EXPECT_EQ(band.shape, RubberBandShape::kLine);
    // Both ends snap to cell centres.
    EXPECT_EQ(band.x0, cs + cs / 2);
    EXPECT_EQ(band.y0, cs + cs / 2);
    EXPECT_EQ(band.x1, 4 * cs + cs / 2);
    EXPECT_EQ(band.y1, 2 * cs + cs / 2);
    EXPECT_EQ(e.Session().lblStr, "04 x 02");
    // The band is drawn inverted over the canvas: drawing it again restores the canvas.
    Surface view;
    e.ComposeCanvas(view);
    EXPECT_FALSE(view == e.View().PicMain);
    DrawRubberBand(view, band);
    EXPECT_TRUE(view == e.View().PicMain);
    EXPECT_EQ(Painted(), 0);
    e.MouseUp(kLeftButton, 0, 0);  // the last move's point counts, not the release's
    EXPECT_FALSE(e.Session().Band.IsVisible());
    EXPECT_EQ(e.Session().lblStr, "");
    EXPECT_EQ(Painted(), 4);
    EXPECT_EQ(e.Document().PicImage.GetPixel(4, 2), kRed);
}

TEST_P(ToolsTest, FillStaysInsideItsRegionAndMissesDiagonalGaps) {
    SetPlanes(m_editor.Planes(),
              "..R.....\n"
              ".R.R....\n"
              "R...R...\n"
              ".R.R....\n"
              "..R.....\n");
    m_editor.DisplayResults();
    m_editor.SelectTool(kToolFill);
    SetColors(static_cast<std::int32_t>(kBlue), static_cast<std::int32_t>(kGreen));
    ClickCell(m_editor, kLeftButton, 2, 2);
    EXPECT_EQ(Grid(8, 5),
              "..R.....\n"
              ".RBR....\n"
              "RBBBR...\n"
              ".RBR....\n"
              "..R.....\n");
    // The canvas and the preview follow at once.
    const int cs = m_editor.View().CellSize;
    EXPECT_EQ(m_editor.View().PicMainCopy.GetPixel(2 * cs + cs / 2, 2 * cs + cs / 2), kBlue);
    EXPECT_EQ(m_editor.View().PicIcon.GetPixel(2, 2), kBlue);
    EXPECT_EQ(m_editor.History().UndoCount(), 2u);
}

TEST_P(ToolsTest, FillNeedsTheSameMaskAndTheSameColour) {
    // Transparent and opaque black share the colour black; red and blue share the mask.
    SetPlanes(m_editor.Planes(),
              "..##RRBB\n"
              "..##RRBB\n");
    m_editor.SelectTool(kToolFill);
    SetColors(static_cast<std::int32_t>(kGreen), kTransparentColor);
    ClickCell(m_editor, kLeftButton, 0, 0);
    ClickCell(m_editor, kLeftButton, 5, 1);
    EXPECT_EQ(Grid(8, 3),
              "GG##GGBB\n"
              "GG##GGBB\n"
              "GGGGGGGG\n");
    // With the transparent colour the region becomes transparent.
    ClickCell(m_editor, kRightButton, 6, 0);
    EXPECT_EQ(Grid(8, 2),
              "GG##GG..\n"
              "GG##GG..\n");
}

TEST_P(ToolsTest, PickerTakesColoursAndReturnsToTheLastDrawingTool) {
    SetPlanes(m_editor.Planes(), "G.\n");
    m_editor.Planes().PicMask.SetPixel(0, 1, kWhite);  // an inverse pixel
    m_editor.Planes().PicImage.SetPixel(0, 1, kBlue);
    m_editor.SelectTool(kToolEraser);
    m_editor.SelectTool(kToolPicker);
    const bool dirtyBefore = m_editor.Document().bDirty;
    ClickCell(m_editor, kLeftButton, 0, 0);
    EXPECT_EQ(m_editor.Session().ToolColor[0], static_cast<std::int32_t>(kGreen));
    EXPECT_EQ(m_editor.Session().PicLeft, ColorBox::Plain(kGreen));
    // The eraser is never returned to: the pencil was the last drawing tool.
    EXPECT_EQ(m_editor.Session().CurTool, kToolPencil);
    EXPECT_EQ(m_editor.Session().Pointer, kPointerPencil);
    EXPECT_EQ(m_editor.History().UndoCount(), 1u);
    EXPECT_EQ(m_editor.Document().bDirty, dirtyBefore);

    m_editor.SelectTool(kToolPicker);
    ClickCell(m_editor, kRightButton, 1, 0);
    EXPECT_EQ(m_editor.Session().ToolColor[1], kTransparentColor);
    EXPECT_EQ(m_editor.Session().PicRight, ColorBox::Transparent(23, 12));
    m_editor.SelectTool(kToolPicker);
    ClickCell(m_editor, kRightButton, 0, 1);  // inverse: its colour, as an opaque colour
    EXPECT_EQ(m_editor.Session().ToolColor[1], static_cast<std::int32_t>(kBlue));

    m_editor.ChooseShape(4);  // filled ellipse from the shape chooser
    m_editor.SelectTool(kToolPicker);
    ClickCell(m_editor, kLeftButton, 0, 0);
    EXPECT_EQ(m_editor.Session().CurTool, kToolFilledEllipse);
    EXPECT_EQ(ToolPanelButton(m_editor.Session().CurTool), 6);
    EXPECT_EQ(m_editor.Session().Pointer, kPointerFrame);
}

TEST_P(ToolsTest, PressesOfOtherButtonsDoNothing) {
    for (int tool : {kToolPencil, kToolFill, kToolLine}) {
        m_editor.SelectTool(tool);
        ClickCell(m_editor, kMiddleButton, 1, 1);
    }
    EXPECT_EQ(Painted(), 0);
    EXPECT_EQ(m_editor.History().UndoCount(), 1u);
    // A release without a press belongs to no stroke.
    m_editor.MouseUp(kLeftButton, 45, 45);
    EXPECT_EQ(m_editor.History().UndoCount(), 1u);
}

TEST_P(ToolsTest, SelectionToolDragsAFrameInWholeCells) {
    Editor& e = m_editor;
    const int cs = e.View().CellSize;
    e.SelectTool(kToolSelection);
    EXPECT_EQ(e.Session().Pointer, kPointerFrame);
    e.MouseDown(kLeftButton, 3 * cs + 2, 2 * cs + 7);
    EXPECT_EQ(e.Session().Band,
              (RubberBand{RubberBandShape::kFrame, 3 * cs, 2 * cs, 3 * cs, 2 * cs}));
    e.MouseMove(kLeftButton, -40, 1 * cs + 3);  // past the left edge: clamped to the canvas
    EXPECT_EQ(e.Session().Band, (RubberBand{RubberBandShape::kFrame, 3 * cs, 2 * cs, 0, cs}));
    EXPECT_EQ(e.Session().lblStr, "03 x 01");
    e.MouseUp(kLeftButton, 0, 0);
    // The release orders the corners and frames the selection.
    EXPECT_EQ(e.Session().Band, (RubberBand{RubberBandShape::kFrame, 0, cs, 3 * cs, 2 * cs}));
    EXPECT_TRUE(e.Session().bDrawnSel);
    EXPECT_EQ(e.Session().SelLeft, 0);
    EXPECT_EQ(e.Session().SelRight, 3 * cs);
    EXPECT_EQ(e.Session().SelTop, cs);
    EXPECT_EQ(e.Session().SelBottom, 2 * cs);
    // Over the rectangle the pointer becomes the move pointer.
    e.MouseMove(kNoButton, cs, cs + 1);
    EXPECT_EQ(e.Session().Pointer, kPointerMove);
    e.MouseMove(kNoButton, 4 * cs, cs + 1);
    EXPECT_EQ(e.Session().Pointer, kPointerFrame);
    // Neither the selection tool nor the picker stores a snapshot.
    EXPECT_EQ(e.History().UndoCount(), 1u);
    EXPECT_FALSE(e.Session().EditMenuRequested);
    e.MouseDown(kRightButton, 10, 10);
    e.MouseUp(kRightButton, 10, 10);
    EXPECT_TRUE(e.Session().EditMenuRequested);
}

TEST(ToolSelection, PointersAndLastDrawingTool) {
    Editor e;
    const CanvasPointer expected[kToolCount] = {kPointerFrame,  kPointerPencil, kPointerEraser,
                                                kPointerPicker, kPointerFill,   kPointerFrame,
                                                kPointerFrame,  kPointerFrame,  kPointerFrame,
                                                kPointerFrame,  kPointerFrame,  kPointerFrame};
    for (int t = 0; t < kToolCount; ++t) {
        e.SelectTool(t);
        EXPECT_EQ(e.Session().CurTool, t);
        EXPECT_EQ(e.Session().Pointer, expected[t]) << t;
    }
    EXPECT_EQ(e.Session().LastDrawTool, 10);  // the tool left for 11
    e.SelectTool(kToolSelection);
    e.SelectTool(kToolEraser);
    e.SelectTool(kToolPicker);
    EXPECT_EQ(e.Session().LastDrawTool, 11);  // selection, eraser and picker are not remembered
    e.SelectTool(12);
    e.SelectTool(-1);
    e.ChooseShape(6);
    EXPECT_EQ(e.Session().CurTool, kToolPicker);
    e.ChooseShape(0);
    EXPECT_EQ(e.Session().CurTool, kToolBox);
    EXPECT_EQ(e.Session().LastDrawTool, 11);  // the chooser does not pass through SelectTool
}

}  // namespace
}  // namespace glora::test
