#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "editor/model/edit_commands.h"
#include "editor/model/editor.h"
#include "editor/model/plane_clip_format.h"
#include "editor/model/plane_selection.h"
#include "editor/model/tests/pixel_grid.h"
#include "testing/editor/clipboard_doubles.h"

namespace glora::test {
namespace {

// The top-left 6 x 4 cells of the icon.
std::string Corner(const Editor& e) {
    return PlaneGrid(e.Document(), 0, 0, 6, 4);
}

class SelectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_editor.MnuIconSize_Click(0));
        SetPlanes(m_editor.Planes(),
                  "RG....\n"
                  "B~....\n"
                  "......\n"
                  "......\n");
        m_editor.PushUndo();
        m_editor.SelectTool(kToolSelection);
    }
    // Selects cells x0..x1, y0..y1 by a drag from corner to corner.
    void Select(int x0, int y0, int x1, int y1) {
        DragCells(m_editor, kLeftButton, x0, y0, x1 + 1, y1 + 1);
    }

    Editor m_editor;
    MemoryClipboard m_clipboard;
    ScriptedPasteOptions m_options;
    EditCommands m_edit{m_editor, m_clipboard, m_options};
};

TEST_F(SelectionTest, MovedThreeCellsRightThenCommittedAndUndone) {
    const std::string before = Corner(m_editor);
    Select(0, 0, 1, 1);
    ASSERT_TRUE(m_editor.Session().bDrawnSel);
    DragCells(m_editor, kLeftButton, 0, 0, 3, 0);
    EXPECT_TRUE(m_editor.Session().bFloatingSel);
    EXPECT_EQ(m_editor.Session().SelLeft, 3 * m_editor.View().CellSize);
    // The preview shows the moved pixels before the commit; the planes hold the emptied place.
    EXPECT_EQ(m_editor.View().PicIcon.GetPixel(3, 0), kRed);
    EXPECT_EQ(Corner(m_editor), "......\n......\n......\n......\n");
    // A click outside commits and makes no new selection: no ghost frame is left.
    ClickCell(m_editor, kLeftButton, 10, 10);
    EXPECT_EQ(Corner(m_editor),
              "...RG.\n"
              "...B~.\n"
              "......\n"
              "......\n");
    EXPECT_FALSE(m_editor.Session().HasSelection());
    EXPECT_FALSE(m_editor.Session().Band.IsVisible());
    EXPECT_EQ(m_editor.Session().SelLeft, -1);
    m_editor.Undo();
    EXPECT_EQ(Corner(m_editor), before);
}

// Only a change marks the document changed, and every change does at once: a right drag with
// the selection tool, a click on a selection put down where it was, a stroke or fill that leaves
// every pixel as it was change nothing; a selection moved by a cell shows as changed before it is
// put down.
TEST_F(SelectionTest, OnlyAChangeMarksTheDocumentChanged) {
    DragCells(m_editor, kRightButton, 3, 3, 5, 5);
    EXPECT_TRUE(m_editor.TakeEditMenuRequest());
    Select(0, 0, 1, 1);
    ClickCell(m_editor, kLeftButton, 0, 0);  // lifts it, moves nothing
    m_editor.CommitSelection();
    m_editor.PressSwatch(9, kLeftButton);  // red, as cell (0, 0) already is
    for (const int tool : {kToolPencil, kToolFill}) {
        m_editor.SelectTool(tool);
        ClickCell(m_editor, kLeftButton, 0, 0);
    }
    EXPECT_FALSE(m_editor.Document().bDirty);
    EXPECT_NE(m_editor.StatePanelText(), kTextChanged);

    m_editor.SelectTool(kToolSelection);
    Select(0, 0, 1, 1);
    const double c = CellCentre(m_editor, 0);
    m_editor.MouseDown(kLeftButton, c, c);
    m_editor.MouseMove(kLeftButton, CellCentre(m_editor, 2), c);
    EXPECT_TRUE(m_editor.Document().bDirty);
    EXPECT_EQ(m_editor.StatePanelText(), kTextChanged);
    m_editor.MouseUp(kLeftButton, CellCentre(m_editor, 2), c);
    EXPECT_TRUE(m_editor.Document().bDirty);
}

TEST_F(SelectionTest, DraggedOffTheCanvasAndBackLosesNothing) {
    Select(0, 0, 1, 1);
    // Press inside, out past the top-left corner, then back one cell right of the start.
    const double c = CellCentre(m_editor, 0);
    m_editor.MouseDown(kLeftButton, c, c);
    m_editor.MouseMove(kLeftButton, -200, -200);
    EXPECT_LT(m_editor.Session().SelLeft, 0);
    m_editor.MouseMove(kLeftButton, CellCentre(m_editor, 1), c);
    m_editor.MouseUp(kLeftButton, CellCentre(m_editor, 1), c);
    m_edit.HideSelection();
    EXPECT_EQ(Corner(m_editor),
              ".RG...\n"
              ".B~...\n"
              "......\n"
              "......\n");
}

TEST_F(SelectionTest, ACommitOffTheCanvasCutsThePartOutside) {
    Select(0, 0, 1, 1);
    m_edit.Nudge(-1, 0);
    m_edit.HideSelection();
    EXPECT_EQ(Corner(m_editor),
              "G.....\n"
              "~.....\n"
              "......\n"
              "......\n");
}

TEST_F(SelectionTest, SelectingAndDeselectingChangesNoPixelAndStoresNoStep) {
    const std::string before = PlaneGrid(m_editor.Document());
    const std::size_t steps = m_editor.History().UndoCount();
    for (int round = 0; round < 2; ++round) {
        if (round == 0) Select(0, 0, 2, 2);
        if (round == 1) m_edit.SelectAll();
        ASSERT_TRUE(m_editor.Session().bDrawnSel);
        m_edit.HideSelection();
        EXPECT_EQ(PlaneGrid(m_editor.Document()), before)
            << "round " << round;  // the inverse pixel survives
        EXPECT_EQ(m_editor.History().UndoCount(), steps);
    }
}

TEST_F(SelectionTest, ClearErasesADrawnSelectionAndDropsAFloatingOne) {
    Select(0, 0, 0, 1);
    m_edit.ClearSelection();
    EXPECT_EQ(Corner(m_editor), ".G....\n.~....\n......\n......\n");
    // A paste cleared before it is committed leaves the image as before the paste.
    const std::string before = PlaneGrid(m_editor.Document());
    m_clipboard.picture =
        ClipboardPicture{ClipboardPicture::Kind::kPlain, Surface(3, 3, kBlue), {}};
    m_edit.Paste(false);
    ASSERT_TRUE(m_editor.Session().bFloatingSel);
    m_edit.ClearSelection();
    EXPECT_EQ(PlaneGrid(m_editor.Document()), before);
    EXPECT_FALSE(m_editor.CanRedo());
}

TEST_F(SelectionTest, CutAndCopyOfferThePixelsOverWhiteAndPasteBringsThePlanesBack) {
    Select(0, 0, 2, 1);
    m_edit.Copy();
    EXPECT_TRUE(m_editor.Session().bDrawnSel);
    // Transparent pixels are white; the red inverse pixel inverts white to cyan.
    ASSERT_EQ(m_clipboard.written.Width(), 3);
    EXPECT_EQ(m_clipboard.written.GetPixel(0, 0), kRed);
    EXPECT_EQ(m_clipboard.written.GetPixel(1, 1), Rgb(0, 255, 255));
    EXPECT_EQ(m_clipboard.written.GetPixel(2, 0), kWhite);
    m_edit.Cut();
    EXPECT_EQ(Corner(m_editor), "......\n......\n......\n......\n");
    m_edit.Paste(false);
    EXPECT_EQ(m_editor.Session().CurTool, kToolSelection);
    m_edit.Nudge(2, 1);
    m_edit.CommitFloating();
    EXPECT_EQ(Corner(m_editor),
              "......\n"
              "..RG..\n"
              "..B~..\n"
              "......\n");
}

TEST_F(SelectionTest, EditMenuFollowsTheSelectionAndTheClipboard) {
    EditMenuState m = m_edit.MenuState();
    EXPECT_FALSE(m.cut || m.copy || m.clearSelection || m.hideSelection || m.paste);
    EXPECT_TRUE(m.selectAll);
    Select(0, 0, 1, 1);
    m_edit.Copy();
    m = m_edit.MenuState();
    EXPECT_TRUE(m.cut && m.copy && m.clearSelection && m.hideSelection && m.paste && m.pasteOpaque);
}

// A 20 x 10 picture: white with a red column at the left and two blue ones at the right (a
// nearest-pixel shrink keeps one of them).
ClipboardPicture WidePicture(ClipboardPicture::Kind kind) {
    ClipboardPicture p{kind, Surface(20, 10, kWhite), Surface(20, 10, kWhite, true)};
    for (int y = 0; y < 10; ++y) {
        p.image.SetPixel(0, y, kRed);
        p.image.SetPixel(18, y, kBlue);
        p.image.SetPixel(19, y, kBlue);
        p.mask.SetPixel(0, y, kBlack);  // only the red column is opaque by alpha
    }
    return p;
}

TEST_F(SelectionTest, PasteOfALargerPictureShrinksAsChosen) {
    struct Case {
        PasteFit fit;
        bool opaque;
        ClipboardPicture::Kind kind;
        int w, h;
        std::string firstRow;  // the top row of the pasted selection, as a grid
    };
    const Case cases[] = {
        {PasteFit::kShrinkToFit, false, ClipboardPicture::Kind::kPlain, 16, 16, "R..............B"},
        {PasteFit::kKeepAspect, false, ClipboardPicture::Kind::kPlain, 16, 8, "R..............B"},
        {PasteFit::kKeepAspect, true, ClipboardPicture::Kind::kPlain, 16, 8, "RWWWWWWWWWWWWWWB"},
        {PasteFit::kKeepAspect, false, ClipboardPicture::Kind::kAlpha, 16, 8, "R..............."},
        {PasteFit::kCancelled, false, ClipboardPicture::Kind::kPlain, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fit) * 10 + static_cast<int>(c.kind));
        ASSERT_TRUE(m_editor.MnuIconSize_Click(0));
        m_clipboard.picture = WidePicture(c.kind);
        m_options.answer = c.fit;
        m_edit.Paste(c.opaque);
        if (c.fit == PasteFit::kCancelled) {
            EXPECT_FALSE(m_editor.Session().HasSelection());
            continue;
        }
        ASSERT_TRUE(m_editor.Session().bFloatingSel);
        EXPECT_EQ(m_editor.Session().PicSelMask.Width(), c.w);
        EXPECT_EQ(m_editor.Session().PicSelMask.Height(), c.h);
        EXPECT_EQ(m_editor.Session().SelLeft, 0);
        EXPECT_EQ(m_editor.Session().SelBottom, c.h * m_editor.View().CellSize);
        m_edit.HideSelection();
        EXPECT_EQ(PlaneGrid(m_editor.Document(), 0, 0, 16, 1), c.firstRow + "\n");
    }
}

TEST_F(SelectionTest, APictureThatFitsIsPastedUnscaledWithoutAsking) {
    ClipboardPicture p{ClipboardPicture::Kind::kPlain, Surface(2, 1, kWhite), {}};
    p.image.SetPixel(1, 0, kGreen);
    m_clipboard.picture = p;
    m_edit.Paste(false);
    EXPECT_EQ(m_options.asked, 0);
    m_edit.HideSelection();
    EXPECT_EQ(Corner(m_editor), "RG....\nB~....\n......\n......\n");  // white keyed: R stays
    m_edit.Paste(true);
    m_edit.HideSelection();
    EXPECT_EQ(PlaneGrid(m_editor.Document(), 0, 0, 2, 1), "WG\n");
}

TEST_F(SelectionTest, EscapeDropsAFloatingPasteAndEnterCommitsIt) {
    const std::string before = PlaneGrid(m_editor.Document());
    m_clipboard.picture =
        ClipboardPicture{ClipboardPicture::Kind::kPlain, Surface(1, 1, kBlue), {}};
    m_edit.Paste(false);
    m_edit.DropFloating();
    EXPECT_EQ(PlaneGrid(m_editor.Document()), before);
    m_edit.Paste(false);
    m_edit.CommitFloating();
    EXPECT_EQ(PlaneGrid(m_editor.Document(), 0, 0, 2, 1), "BG\n");
}

TEST(ClipPlanes, RoundTripKeepsInversePixelsAndBrokenBytesAreRefused) {
    Surface mask(3, 2, kWhite, true);
    Surface image(3, 2, kBlack);
    mask.SetPixel(0, 0, kBlack);
    image.SetPixel(0, 0, kGreen);
    image.SetPixel(2, 1, kRed);  // inverse
    const std::vector<std::uint8_t> bytes = EncodeClipPlanes(mask, image);
    const std::optional<ClipboardPicture> back =
        DecodeClipPlanes(ByteView(bytes.data(), bytes.size()));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->kind, ClipboardPicture::Kind::kPlanes);
    EXPECT_EQ(back->mask, mask);
    EXPECT_EQ(back->image, image);
    auto broken = [&](auto change) {
        std::vector<std::uint8_t> b = bytes;
        change(b);
        return !DecodeClipPlanes(ByteView(b.data(), b.size())).has_value();
    };
    EXPECT_TRUE(broken([](auto& b) { b.pop_back(); }));
    EXPECT_TRUE(broken([](auto& b) { b.push_back(0); }));
    EXPECT_TRUE(broken([](auto& b) { b[0] = 'X'; }));
    EXPECT_TRUE(broken([](auto& b) { b[8] = 0; }));     // no width
    EXPECT_TRUE(broken([](auto& b) { b[9] = 0xFF; }));  // far too wide
    EXPECT_TRUE(broken([](auto& b) { b.resize(5); }));
}

TEST(SelectionSize, FitKeepAspect) {
    struct Case {
        int w, h, n, ew, eh;
    };
    for (const Case& c : {Case{20, 10, 16, 16, 8}, Case{10, 20, 16, 8, 16}, Case{100, 1, 32, 32, 1},
                          Case{640, 480, 48, 48, 36}}) {
        EXPECT_EQ(FitKeepAspect(c.w, c.h, c.n), std::make_pair(c.ew, c.eh)) << c.w << "x" << c.h;
    }
}

}  // namespace
}  // namespace glora::test
