/*
 * Tests the editor's image and colour effects (rotations, flips, reflections, colour replacement,
 * grey scale, buttonize, shader, invert) through ImageCommands, which wraps the fixture's Editor.
 * Each case seeds the planes from a text grid with Start, may drag a selection with Select, runs
 * one action, then reads back cells, pixels or the undo count. Start has to come first: it changes
 * the icon size and replaces both planes, so a selection made before it would not apply to the
 * seeded picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/model/editor.h"
#include "editor/model/image_commands.h"
#include "editor/model/plane_effects.h"
#include "editor/model/plane_selection.h"
#include "editor/model/tests/pixel_grid.h"

namespace glora::test {
namespace {

class EffectsTest : public ::testing::Test {
  protected:
    // Pushes an undo step after seeding, so the seeded picture is a stored step that the later
    // undo counts build on.
    void Start(int sizeIndex, const std::string& grid) {
        ASSERT_TRUE(m_editor.MnuIconSize_Click(sizeIndex));
        SetPlanes(m_editor.Planes(), grid);
        m_editor.PushUndo();
    }
    // The corners are inclusive: DragCells gets x1 + 1 and y1 + 1, so Select(0, 0, 3, 1) drags
    // over a 4 x 2 block of cells.
    void Select(int x0, int y0, int x1, int y1) {
        m_editor.SelectTool(kToolSelection);
        DragCells(m_editor, kLeftButton, x0, y0, x1 + 1, y1 + 1);
    }
    std::string Corner(int w = 5, int h = 4) const {
        return PlaneGrid(m_editor.Document(), 0, 0, w, h);
    }

    Editor m_editor;
    // Members initialise in declaration order, so m_editor exists before ImageCommands is built
    // from it.
    ImageCommands m_image{m_editor};
};

// A 48 x 48 pattern with no symmetry: every pixel its own colour, some transparent or inverse.
void FillPattern(DocumentPlanes& s) {
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            // About one pixel in eleven is transparent. Those where (x + y) % 13 is also 0 get a
            // black image; at (0, 0) both tests hold. The rest take x * 5 and y * 5 (at most 47 *
            // 5 = 235, so they fit a byte): (1, 1) gives 10 % 11, so it is opaque Rgb(5, 5, 0).
            const bool clear = (x * 7 + y * 3) % 11 == 0;
            s.PicMask.SetPixel(x, y, clear ? kWhite : kBlack);
            s.PicImage.SetPixel(x, y,
                                (x + y) % 13 == 0 && clear ? kBlack
                                                           : Rgb(static_cast<std::uint8_t>(x * 5),
                                                                 static_cast<std::uint8_t>(y * 5),
                                                                 static_cast<std::uint8_t>(x ^ y)));
        }
    }
}

// No Start here, so the history is not seeded. The test only compares the planes after each full
// cycle.
TEST_F(EffectsTest, FourLeftRotationsAndTwoFlipsAreIdentities) {
    ASSERT_TRUE(m_editor.MnuIconSize_Click(2));
    FillPattern(m_editor.Planes());
    const Surface mask = m_editor.Document().PicMask;
    const Surface image = m_editor.Document().PicImage;
    for (int action : {kRotateLeft, kRotateRight, kFlipHorizontal, kFlipVertical}) {
        // Four quarter turns, or two flips, bring the picture back. The check after the first step
        // keeps an action that does nothing from passing.
        const int times = action == kRotateLeft || action == kRotateRight ? 4 : 2;
        for (int i = 0; i < times; ++i) {
            m_image.ImageAction(action);
            if (i == 0) {
                EXPECT_NE(m_editor.Document().PicImage, image) << action;
            }
        }
        EXPECT_EQ(m_editor.Document().PicMask, mask) << action;
        EXPECT_EQ(m_editor.Document().PicImage, image) << action;
    }
}

TEST_F(EffectsTest, TransformsOfTheWholeIcon) {
    // The pattern sits in the top-left 4 x 4 cells of a 16 x 16 icon; each case reads the 4 x 4
    // cells where the transform puts it.
    struct Case {
        int action;
        int left, top;
        std::string after;
    };
    const Case cases[] = {
        {kFlipHorizontal, 12, 0, "..GR\n..~B\n....\nW...\n"},
        {kFlipVertical, 0, 12, "...W\n....\nB~..\nRG..\n"},
        {kRotateLeft, 0, 12, "...W\n....\nG~..\nRB..\n"},
        {kRotateRight, 12, 0, "..BR\n..~G\n....\nW...\n"},
        {kReflectFromRight, 12, 0, "..GR\n..~B\n....\nW...\n"},
        {kReflectFromBottom, 0, 12, "...W\n....\nB~..\nRG..\n"},
        {kReflectFromLeft, 0, 0, "....\n....\n....\n....\n"},
    };
    for (const Case& c : cases) {
        Start(0,
              "RG..\n"
              "B~..\n"
              "....\n"
              "...W\n");
        m_image.ImageAction(c.action);
        EXPECT_EQ(PlaneGrid(m_editor.Document(), c.left, c.top, 4, 4), c.after) << c.action;
        // Checked in every case, so each Start has to leave the same history length rather than
        // add to it from case to case.
        EXPECT_EQ(m_editor.History().UndoCount(), 3u);
    }
}

// Rotating turns the 4 x 2 block into a 2 x 4 floating selection anchored at the same top-left
// cell. Its old cells stay transparent until CommitSelection writes it back.
TEST_F(EffectsTest, RotatingADrawnFourByTwoSelectionFloatsItTwoByFourAtTheSameCorner) {
    Start(0,
          "RGBW\n"
          "####\n");
    Select(0, 0, 3, 1);
    m_image.ImageAction(kRotateRight);
    EXPECT_TRUE(m_editor.Session().bFloatingSel);
    EXPECT_EQ(m_editor.Session().PicSelMask.Width(), 2);
    EXPECT_EQ(m_editor.Session().PicSelMask.Height(), 4);
    EXPECT_EQ(m_editor.Session().SelLeft, 0);
    // The selection bounds are in view units, so 2 cells wide ends at 2 * CellSize.
    EXPECT_EQ(m_editor.Session().SelRight, 2 * m_editor.View().CellSize);
    EXPECT_EQ(m_editor.Session().SelBottom, 4 * m_editor.View().CellSize);
    EXPECT_EQ(Corner(), ".....\n.....\n.....\n.....\n");  // its old place is transparent
    m_editor.CommitSelection();
    EXPECT_EQ(Corner(), "#R...\n#G...\n#B...\n#W...\n");
}

TEST_F(EffectsTest, EffectsOnADrawnSelectionWriteBackAndKeepItDrawn) {
    Start(0,
          "RG..\n"
          "B~..\n");
    Select(0, 0, 1, 1);
    const std::size_t steps = m_editor.History().UndoCount();
    // On a drawn selection the flip writes into the document at once and stores exactly one step.
    m_image.ImageAction(kFlipHorizontal);
    EXPECT_TRUE(m_editor.Session().bDrawnSel);
    EXPECT_EQ(Corner(4, 2), "GR..\n~B..\n");
    EXPECT_EQ(m_editor.History().UndoCount(), steps + 1);
    m_image.ColorAction(kInvertColors);
    // After the flip, G sits at (1, 0); inverting Rgb(255, 255, 0) gives Rgb(0, 255, 255).
    EXPECT_EQ(m_editor.Document().PicImage.GetPixel(1, 0), Rgb(0, 255, 255));
    EXPECT_EQ(m_editor.Document().PicImage.GetPixel(0, 1), kRed);  // the inverse pixel is untouched
    // On a floating selection an effect stores no step of its own; the commit does.
    m_editor.MouseDown(kLeftButton, 5, 5);
    // A press and release at (5, 5) turns the drawn selection into a floating one, as the
    // assertion requires.
    m_editor.MouseUp(kLeftButton, 5, 5);
    ASSERT_TRUE(m_editor.Session().bFloatingSel);
    const std::size_t floating = m_editor.History().UndoCount();
    m_image.ImageAction(kFlipVertical);
    EXPECT_EQ(m_editor.History().UndoCount(), floating);
    m_editor.CommitSelection();
    EXPECT_EQ(m_editor.History().UndoCount(), floating + 1);
    EXPECT_EQ(Corner(4, 2), "~?..\n??..\n");
}

TEST_F(EffectsTest, ReflectNeedsAnEvenSideOfTheSelection) {
    Start(0, "R\n");
    EXPECT_EQ(m_image.ReflectEnabled(), (std::array<bool, 4>{true, true, true, true}));
    // 5 wide and 2 high: the odd width turns off the first two reflect entries, while the even
    // height keeps the last two.
    Select(0, 0, 4, 1);  // 5 wide, 2 high
    EXPECT_EQ(m_image.ReflectEnabled(), (std::array<bool, 4>{false, false, true, true}));
    const std::string before = PlaneGrid(m_editor.Document());
    // Running a disabled reflect must leave the picture unchanged.
    m_image.ImageAction(kReflectFromRight);
    EXPECT_EQ(PlaneGrid(m_editor.Document()), before);
}

TEST_F(EffectsTest, ReplaceColorsFourCases) {
    struct Case {
        std::int32_t left, right;
        std::string after;
    };
    const std::int32_t red = static_cast<std::int32_t>(kRed);
    const std::int32_t blue = static_cast<std::int32_t>(kBlue);
    const Case cases[] = {
        {kTransparentColor, kTransparentColor, "R.~G\n"},
        {kTransparentColor, blue, "RB~G\n"},
        {red, kTransparentColor, "..~G\n"},
        {red, blue, "B.~G\n"},
    };
    for (const Case& c : cases) {
        Start(0, "R.~G\n");
        const std::size_t steps = m_editor.History().UndoCount();
        m_editor.EditSession().ToolColor = {c.left, c.right};
        m_image.ImageAction(kReplaceColor);
        EXPECT_EQ(Corner(4, 1), c.after) << c.left << " " << c.right;
        // Only the case with both colours transparent changes no pixel and stores no step; every
        // other case stores one.
        const bool nothing = c.left == kTransparentColor && c.right == kTransparentColor;
        EXPECT_EQ(m_editor.History().UndoCount(), steps + (nothing ? 0 : 1));
    }
}

TEST_F(EffectsTest, GreyOfPureRedIsRoundedOnTheIconAndTruncatedInASelection) {
    EXPECT_EQ(GreyLevelOf(kWhite, false), 255);
    EXPECT_EQ(GreyLevelOf(kWhite, true), 255);
    Start(0, "RR\n");
    // The whole icon turns pure red into level 57, while the selected pixel below gets 56. The
    // unselected (1, 0) stays red.
    m_image.ColorAction(kGrayScale);
    EXPECT_EQ(m_editor.Document().PicImage.GetPixel(0, 0), Rgb(57, 57, 57));
    Start(0, "RR\n");
    Select(0, 0, 0, 0);
    m_image.ColorAction(kGrayScale);
    EXPECT_EQ(m_editor.Document().PicImage.GetPixel(0, 0), Rgb(56, 56, 56));
    EXPECT_EQ(m_editor.Document().PicImage.GetPixel(1, 0), kRed);
}

TEST_F(EffectsTest, ButtonizeSixteenChangesTheOuterRingButTwoCorners) {
    Start(0, "");
    // On an empty 16 x 16 icon the outer ring gets light top and left edges and dark bottom and
    // right edges. The two mixed corners (15, 0) and (0, 15) stay transparent, and the 14 x 14
    // inside is left alone.
    m_image.ImageAction(kButtonize);
    const IconDocument& s = m_editor.Document();
    EXPECT_EQ(s.PicImage.GetPixel(0, 0), kButtonLight);
    EXPECT_EQ(s.PicImage.GetPixel(15, 15), kButtonDark);
    EXPECT_EQ(s.PicImage.GetPixel(7, 15), kButtonDark);
    EXPECT_EQ(s.PicImage.GetPixel(15, 7), kButtonDark);
    EXPECT_EQ(s.PicImage.GetPixel(0, 7), kButtonLight);
    EXPECT_EQ(PlaneGrid(s, 15, 0, 1, 1), ".\n");
    EXPECT_EQ(PlaneGrid(s, 0, 15, 1, 1), ".\n");
    EXPECT_EQ(PlaneGrid(s, 1, 1, 14, 14).find_first_not_of(".\n"), std::string::npos);
}

TEST_F(EffectsTest, ShaderAndInvertTouchOnlyOpaquePixels) {
    // (0, 0) and (1, 0) are opaque white, (2, 0) is inverse and (3, 0) is transparent. The shader
    // recolours (1, 0) but leaves (0, 0).
    Start(0, "WW~.\nWW..\n");
    m_image.ImageAction(kShaderEffect);
    EXPECT_EQ(m_editor.Document().PicImage.GetPixel(1, 0), kShadeColor);
    EXPECT_EQ(m_editor.Document().PicImage.GetPixel(0, 0), kWhite);
    m_image.ColorAction(kInvertColors);
    // Invert turns the opaque white into '#' and the shade colour into '?'. The inverse and
    // transparent cells stay as they were.
    EXPECT_EQ(Corner(4, 2), "#?~.\n?#..\n");
}

TEST_F(EffectsTest, EveryStoredStepEmptiesTheRedoList) {
    for (int action : {kFlipHorizontal, kRotateLeft, kReflectFromLeft, kShaderEffect, kButtonize}) {
        Start(0, "RG\n");
        // The flip and undo leave one redo step, so the check after the action shows that storing
        // a new step clears it.
        m_image.ImageAction(kFlipVertical);
        m_editor.Undo();
        ASSERT_TRUE(m_editor.CanRedo());
        m_image.ImageAction(action);
        EXPECT_FALSE(m_editor.CanRedo()) << action;
    }
}

}  // namespace
}  // namespace glora::test
