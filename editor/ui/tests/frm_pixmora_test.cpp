/*
 * Drives the icon editor's main window with simulated mouse, wheel, menu and activation events,
 * then checks the document, session and widget state that results. Before each test the fixture
 * builds an Editor, a test language with a few captions and scripted message answers, then loads,
 * shows and finishes start-up of the window. Helpers turn icon cell coordinates into canvas pixels
 * and read the mask and image planes to tell opaque cells from transparent ones. Choosers are
 * opened by pressing a button's arrow and are then driven by dragging and releasing over a row.
 * One standalone test builds its own window to check tooltips.
 */
#include "editor/ui/frm_pixmora.h"

#include <memory>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "common/widgets/tavel_cool_button.h"
#include "common/widgets/tool_button.h"
#include "editor/model/canvas.h"
#include "editor/model/editor.h"
#include "editor/ui/canvas_view.h"
#include "editor/ui/chooser_window.h"
#include "editor/ui/color_box_view.h"
#include "editor/ui/grey_ramp_view.h"
#include "editor/ui/palette_panel_view.h"
#include "editor/ui/pixmora_menus.h"
#include "editor/ui/ruler_view.h"
#include "testing/widgets/ui_test_support.h"

namespace glora {
namespace {

using test::Click;
using test::Drag;
using test::Press;
using test::Release;

constexpr Color kRed = 0x0000FF;  // swatch 9

class PixmoraWindowTest : public ::testing::Test {
  protected:
    // Each language line maps a text id to a caption, and later tests read some of these back
    // through menus, panels and chooser rows.
    PixmoraWindowTest()
        : m_language(
              "47=&Fichier\n54=Quitter\n128=Sans titre\n130=Modifie\n"
              "186=Too few colours\n198=Save changes to\n122=Box\n123=Solid box\n"),
          m_window(std::make_unique<FrmPixmora>(m_editor, m_language.State(), m_messages,
                                                m_language.Folder())) {
        // Load, show and FinishStartUp with an empty list run in this order, so every test starts
        // from the state the first test checks.
        m_window->Load();
        m_window->show();
        m_window->FinishStartUp({});
    }

    QWidget* Canvas() const { return m_window->PicMain(); }
    // The centre of icon cell (cx, cy) in canvas pixels.
    QPoint Cell(int cx, int cy) const {
        // With a cell size of 10, as after the 48 icon, cell (2, 3) maps to (25, 35), the middle
        // of that cell away from its grid lines.
        const int cs = m_editor.View().CellSize;
        return {cx * cs + cs / 2, cy * cs + cs / 2};
    }
    // An opaque pixel needs a black mask and colour c in the image; a transparent one needs a
    // white mask and a black image, so both planes are checked.
    bool Opaque(int x, int y, Color c) const {
        return m_editor.Document().PicMask.GetPixel(x, y) == kBlack &&
               m_editor.Document().PicImage.GetPixel(x, y) == c;
    }
    bool Transparent(int x, int y) const {
        return m_editor.Document().PicMask.GetPixel(x, y) == kWhite &&
               m_editor.Document().PicImage.GetPixel(x, y) == kBlack;
    }
    // A press on the drop-down arrow part of a toolbar or tool-panel button.
    static void PressArrow(QWidget* button) {
        // Pressing 4 px in from the right edge hits the arrow part, while ClickMainPart presses 4
        // px in from the left.
        Press(button, {button->width() - 4, button->height() / 2});
    }
    static void ClickMainPart(QWidget* button) { Click(button, {4, button->height() / 2}); }
    // Releases the mouse on row `row` of the chooser that is open.
    void ChooseRow(int row) {
        // ASSERT_NE here only returns from this helper, so a missing chooser fails the test
        // without stopping the caller's later steps.
        ChooserWindow* chooser = m_window->OpenChooser();
        ASSERT_NE(chooser, nullptr);
        // The point is 30 px into the chooser's client area and halfway down row `row`, measured
        // from ClientOrigin.
        const QPoint at =
            ChooserWindow::ClientOrigin() +
            QPoint(30, row * ChooserWindow::kRowHeight + ChooserWindow::kRowHeight / 2);
        // The chooser acts on a release, so the drag comes first and brings the pointer over the
        // row.
        Drag(chooser, at);
        Release(chooser, at);
    }

    // These members are declared before m_window, so they are constructed first and destroyed
    // after the window that holds references to them.
    test::TestLanguage m_language;
    test::ScriptedMessages m_messages;
    Editor m_editor;
    std::unique_ptr<FrmPixmora> m_window;
};

TEST_F(PixmoraWindowTest, StartsWithANewIconThePencilAndSwatchZero) {
    EXPECT_EQ(m_editor.Document().IconSize(), 32);
    EXPECT_EQ(m_editor.Session().CurTool, kToolPencil);
    EXPECT_TRUE(m_window->BrBt(1)->value());
    EXPECT_FALSE(m_window->BrBt(0)->value());
    EXPECT_EQ(m_editor.Palette().SelSwatch(), 0);
    EXPECT_TRUE(m_window->Frame1()->Swatch(0)->Pressed());
    EXPECT_EQ(m_editor.Session().ToolColor[0], 0);
    // The title keeps its built-in text, while the file panel shows the language caption for an
    // untitled document.
    EXPECT_EQ(m_window->windowTitle(), "Pixwright - Untitled");
    EXPECT_EQ(m_window->FilePanel()->text(), "Sans titre");
    EXPECT_EQ(m_window->PicMain()->pos(), FrmPixmora::kCanvasWithRulers);
    // The canvas for the 32 icon at start-up sits at the with-rulers position.
    EXPECT_EQ(m_window->PicMain()->size(), QSize(481, 481));
}

TEST_F(PixmoraWindowTest, PaintsOnTheCanvasAndUndoesFromTheToolbar) {
    // Size item 0 switches to a 16 icon, so every cell used below lies inside it.
    m_window->Menus().Item(MenuItem::kMnuIconSize0)->trigger();
    ASSERT_EQ(m_editor.Document().IconSize(), 16);
    // One click paints one cell; a stroke paints the cells it passes.
    Click(Canvas(), Cell(1, 1));
    Press(Canvas(), Cell(3, 2));
    Drag(Canvas(), Cell(4, 2));
    Drag(Canvas(), Cell(5, 2));
    Release(Canvas(), Cell(5, 2));
    EXPECT_TRUE(Opaque(1, 1, kBlack));
    EXPECT_TRUE(Opaque(3, 2, kBlack) && Opaque(4, 2, kBlack) && Opaque(5, 2, kBlack));
    // (2,1) lies between the painted cells and was never touched.
    EXPECT_TRUE(Transparent(2, 1));
    EXPECT_TRUE(m_editor.Document().bDirty);
    EXPECT_EQ(m_window->StatePanel()->text(), "Modifie");
    // The canvas shows the painted cell.
    EXPECT_EQ(m_editor.View().PicMain.GetPixel(Cell(1, 1).x(), Cell(1, 1).y()), kBlack);

    // The first undo removes the whole three-cell stroke and the second removes the click. With
    // nothing left, edit action 0 is disabled, and tBt(7) brings the click back.
    ClickMainPart(m_window->tBt(6));
    EXPECT_TRUE(Transparent(3, 2) && Transparent(5, 2));
    EXPECT_TRUE(Opaque(1, 1, kBlack));
    ClickMainPart(m_window->tBt(6));
    EXPECT_TRUE(Transparent(1, 1));
    EXPECT_FALSE(m_editor.CanUndo());
    EXPECT_FALSE(m_window->Menus().Item(MenuItem::kMnuEditAction0)->isEnabled());
    ClickMainPart(m_window->tBt(7));
    EXPECT_TRUE(Opaque(1, 1, kBlack));
    // A click on the grid line at x = 0 paints nothing.
    Click(Canvas(), {0, Cell(0, 4).y()});
    EXPECT_TRUE(Transparent(0, 4));
    // The toolbar click leaves the tool panel showing the current tool.
    EXPECT_FALSE(m_window->tBt(7)->value());
    EXPECT_TRUE(m_window->BrBt(1)->value());
}

TEST_F(PixmoraWindowTest, ChoosesToolsFromThePanel) {
    // BrBt(2) selects the eraser, BrBt(4) the fill with its own pointer, and BrBt(6) the box.
    ClickMainPart(m_window->BrBt(2));
    EXPECT_EQ(m_editor.Session().CurTool, kToolEraser);
    EXPECT_TRUE(m_window->BrBt(2)->value());
    EXPECT_FALSE(m_window->BrBt(1)->value());
    ClickMainPart(m_window->BrBt(4));
    EXPECT_EQ(m_editor.Session().CurTool, kToolFill);
    EXPECT_EQ(m_editor.Session().Pointer, kPointerFill);
    // The fill paints the whole transparent icon.
    Click(Canvas(), Cell(0, 0));
    EXPECT_TRUE(Opaque(31, 31, kBlack));
    ClickMainPart(m_window->BrBt(6));
    EXPECT_EQ(m_editor.Session().CurTool, kToolBox);
}

TEST_F(PixmoraWindowTest, ShapeChooserSetsTheToolAndThePickerReturnsToIt) {
    // A press on BrBt(6)'s arrow opens the rectangle chooser, and row 1 shows the language caption
    // "Solid box".
    PressArrow(m_window->BrBt(6));
    ChooserWindow* chooser = m_window->OpenChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->Id(), ChooserId::kFrmRectMenu);
    EXPECT_EQ(chooser->Rows().value(1), "Solid box");
    // Releasing on the arrow itself leaves the chooser open and the pencil in place.
    Release(m_window->BrBt(6), {m_window->BrBt(6)->width() - 4, 5});
    EXPECT_EQ(m_editor.Session().CurTool, kToolPencil)
        << "the release on the arrow chooses nothing";
    // Row 4 sets the filled ellipse, changes the button's picture index, leaves the button down
    // and closes the chooser.
    ChooseRow(4);
    EXPECT_EQ(m_editor.Session().CurTool, kToolFilledEllipse);
    EXPECT_EQ(m_window->BrBt(6)->Ind(), 11);
    EXPECT_TRUE(m_window->BrBt(6)->value());
    EXPECT_EQ(m_window->OpenChooser(), nullptr);

    // Drag a filled ellipse over cells 2..5, then pick a colour: the ellipse tool comes back.
    Press(Canvas(), Cell(2, 2));
    Drag(Canvas(), Cell(5, 5));
    EXPECT_TRUE(m_editor.Session().Band.IsVisible());
    Release(Canvas(), Cell(5, 5));
    EXPECT_TRUE(Opaque(3, 3, kBlack));
    EXPECT_TRUE(Transparent(1, 1));
    ClickMainPart(m_window->BrBt(3));
    EXPECT_EQ(m_editor.Session().CurTool, kToolPicker);
    // A right click with the picker on the transparent (0,0) sets the right colour to transparent
    // and returns to the previous tool, the filled ellipse.
    Click(Canvas(), Cell(0, 0), Qt::RightButton);
    EXPECT_EQ(m_editor.Session().ToolColor[1], kTransparentColor);
    EXPECT_EQ(m_editor.Session().CurTool, kToolFilledEllipse);
    EXPECT_TRUE(m_window->BrBt(6)->value());
    EXPECT_FALSE(m_window->BrBt(3)->value());
}

TEST_F(PixmoraWindowTest, SwatchesSetTheButtonColours) {
    PalettePanelView* panel = m_window->Frame1();
    // A right press and release on swatch 9 sets the right-button colour and its box, selects the
    // swatch and releases swatch 0.
    Press(panel->Swatch(9), {5, 5}, Qt::RightButton);
    Release(panel->Swatch(9), {5, 5}, Qt::RightButton);
    EXPECT_EQ(m_editor.Session().ToolColor[1], static_cast<std::int32_t>(kRed));
    EXPECT_EQ(m_window->PicRight()->Box(), ColorBox::Plain(kRed));
    EXPECT_EQ(m_editor.Palette().SelSwatch(), 9);
    EXPECT_FALSE(panel->Swatch(0)->Pressed());
    EXPECT_TRUE(panel->Swatch(9)->Pressed());
    // A right click on the canvas paints with ToolColor[1], so the cell becomes red.
    Click(Canvas(), Cell(4, 4), Qt::RightButton);
    EXPECT_TRUE(Opaque(4, 4, kRed));

    // Swatch 45 lies in the third column: the collapsed panel scrolls to it.
    Press(panel->Swatch(45), {5, 5});
    EXPECT_EQ(panel->Swatch(45)->parentWidget()->x(), -40);
    EXPECT_EQ(panel->width(), 20);
    // Expanding widens the panel to 60 px at x 632 and puts the holder back at 0.
    ClickMainPart(panel->ExpandButton());
    EXPECT_EQ(panel->width(), 60);
    EXPECT_EQ(panel->x(), 632);
    EXPECT_EQ(panel->Swatch(45)->parentWidget()->x(), 0);

    // The transparent swatch with the left button, then the grey ramp with the right one.
    Press(panel->Swatch(kTransparentSwatch), {5, 5});
    EXPECT_EQ(m_editor.Session().ToolColor[0], kTransparentColor);
    EXPECT_EQ(panel->width(), 20) << "a swatch press collapses the panel";
    QWidget* ramp = panel->GreyRamp();
    // A right drag on the grey ramp from y 0 to y 200 leaves the right colour at the grey where
    // the drag ends.
    Press(ramp, {10, 0}, Qt::RightButton);
    Drag(ramp, {10, 200}, Qt::RightButton);
    Release(ramp, {10, 200}, Qt::RightButton);
    EXPECT_EQ(m_editor.Session().ToolColor[1], static_cast<std::int32_t>(Rgb(252, 252, 252)));
}

TEST_F(PixmoraWindowTest, SizeChooserMakesANewIconAndTheButtonRepeatsIt) {
    // tBt(0)'s arrow opens the size chooser, and row 2 makes a 48 icon drawn at cell size 10.
    PressArrow(m_window->tBt(0));
    ASSERT_NE(m_window->OpenChooser(), nullptr);
    EXPECT_EQ(m_window->OpenChooser()->Id(), ChooserId::kFrmCh4);
    ChooseRow(2);
    EXPECT_EQ(m_editor.Document().IconSize(), 48);
    EXPECT_EQ(m_editor.View().CellSize, 10);
    // The button's tag stores the chosen row. After another size is set through the menu, a
    // main-part click makes the tagged 48 size again.
    EXPECT_EQ(m_window->Tag(0), "2");
    m_window->MnuIconSize_Click(0);
    ClickMainPart(m_window->tBt(0));
    EXPECT_EQ(m_editor.Document().IconSize(), 48);
}

TEST_F(PixmoraWindowTest, ChoosersKeepTheirChoiceOnTheirButton) {
    // The depth chooser only remembers the depth.
    m_window->tBt(2)->setEnabled(true);
    PressArrow(m_window->tBt(2));
    // The depth choice only sets the tag and leaves the document clean.
    ChooseRow(2);
    EXPECT_EQ(m_window->Tag(2), "2");
    EXPECT_FALSE(m_editor.Document().bDirty);
    // The rotate chooser: picture and tag follow the choice, and the choice runs.
    PressArrow(m_window->tBt(9));
    // The rotate choice changes tBt(9)'s picture and tag and also runs, which marks the document
    // dirty.
    ChooseRow(1);
    EXPECT_EQ(m_window->tBt(9)->Ind(), 27);
    EXPECT_EQ(m_window->Tag(9), "4");
    EXPECT_TRUE(m_editor.Document().bDirty);
}

TEST_F(PixmoraWindowTest, CaptionsComeFromTheLanguageFileOnEveryActivation) {
    QAction* file = m_window->Menus().Item(MenuItem::kMnuFile);
    EXPECT_EQ(file->text(), "&Fichier");
    // The exit caption gets its key text appended after a tab.
    EXPECT_EQ(m_window->Menus().Item(MenuItem::kMnuExit)->text(), "Quitter\tAlt+F4");
    // A text the file lacks shows empty; the sizes and the help menu keep their captions.
    EXPECT_EQ(m_window->Menus().Item(MenuItem::kMnuOpen)->text(), "");
    EXPECT_EQ(m_window->Menus().Item(MenuItem::kMnuIconSize1)->text(), "&32 x 32");
    EXPECT_EQ(m_window->Menus().Item(MenuItem::kMnuHelp)->text(), "&?");

    // After the language file is rewritten, a WindowActivate event makes the window read the
    // captions again.
    m_language.Write("47=&Datei\n");
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(m_window.get(), &activate);
    EXPECT_EQ(file->text(), "&Datei");
}

TEST_F(PixmoraWindowTest, MenusHaveTheirShortcutsAndCommandsWithoutABodyAreDisabled) {
    const PixmoraMenus& menus = m_window->Menus();
    // Undo and redo carry several shortcuts each, in the listed order.
    EXPECT_EQ(menus.Item(MenuItem::kMnuIconSize1)->shortcut(), QKeySequence("Ctrl+F2"));
    EXPECT_EQ(menus.Item(MenuItem::kMnuOpen)->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(menus.Item(MenuItem::kMnuEditAction0)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+U"), QKeySequence("Ctrl+Z")}));
    EXPECT_EQ(menus.Item(MenuItem::kMnuEditAction1)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+R"), QKeySequence("Ctrl+Y"),
                                   QKeySequence("Ctrl+Shift+Z")}));
    EXPECT_EQ(menus.Item(MenuItem::kMnuEditAction7)->shortcut(), QKeySequence("Del"));
    EXPECT_EQ(menus.Item(MenuItem::kMnuFxAction2)->shortcut(), QKeySequence("Ctrl+F"));
    EXPECT_EQ(menus.Item(MenuItem::kMnuHelpItem)->shortcut(), QKeySequence("F1"));
    // Open and About are disabled, while image action 16 and size 2 are enabled.
    EXPECT_FALSE(menus.Item(MenuItem::kMnuOpen)->isEnabled());
    EXPECT_TRUE(menus.Item(MenuItem::kMnuImageAction16)->isEnabled());
    EXPECT_FALSE(menus.Item(MenuItem::kMnuAbout)->isEnabled());
    EXPECT_TRUE(menus.Item(MenuItem::kMnuIconSize2)->isEnabled());
    EXPECT_FALSE(m_window->tBt(1)->isEnabled());
    // Every item is built, each once.
    QSet<const QAction*> items;
    for (int i = 0; i < static_cast<int>(MenuItem::kCount); ++i) {
        const QAction* item = menus.Item(static_cast<MenuItem>(i));
        ASSERT_NE(item, nullptr) << i;
        items.insert(item);
    }
    EXPECT_EQ(items.size(), static_cast<int>(MenuItem::kCount));
    EXPECT_EQ(menus.Item(MenuItem::kMnuImageAction16)->objectName(), "MnuImageAction16");
}

// Every picture-only button of the toolbar and the tool panel says what it does, in the current
// language, without the access-key marks of the menu texts.
TEST(PixmoraToolTips, EveryPictureButtonHasOne) {
    // Every listed id gets the caption "&Tip n". The checks require tooltips to start with "Tip ",
    // so the access-key '&' must be removed.
    std::string body;
    for (int n : {68,  92,  93,  94,  95,  96,  97,  98,  99,  111, 112, 113,
                  114, 115, 116, 117, 118, 119, 120, 121, 122, 256, 257, 271})
        body += std::to_string(n) + "=&Tip " + std::to_string(n) + "\n";
    test::TestLanguage language(body);
    Editor editor;
    test::ScriptedMessages messages;
    // This window is loaded but never shown; tooltips are set by Load alone.
    FrmPixmora window(editor, language.State(), messages, language.Folder());
    window.Load();
    for (int i = 0; i < kToolbarCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(window.tBt(i)->toolTip().startsWith("Tip "))
            << window.tBt(i)->toolTip().toStdString();
    }
    for (int i = 0; i < kToolPanelVisible; ++i)
        EXPECT_TRUE(window.BrBt(i)->toolTip().startsWith("Tip ")) << i;
    // Tool panel button 1 takes its tooltip from id 112.
    EXPECT_EQ(window.BrBt(1)->toolTip(), "Tip 112");
}

TEST_F(PixmoraWindowTest, RulersCanBeHidden) {
    // The rulers item toggles both rulers and Command3 and moves the canvas between its two fixed
    // positions.
    m_window->Menus().Item(MenuItem::kMnuRul)->trigger();
    EXPECT_FALSE(m_window->picH()->isVisible());
    EXPECT_FALSE(m_window->Command3()->isVisible());
    EXPECT_EQ(m_window->PicMain()->pos(), FrmPixmora::kCanvasWithoutRulers);
    m_window->Menus().Item(MenuItem::kMnuRul)->trigger();
    EXPECT_TRUE(m_window->picV()->isVisible());
    EXPECT_EQ(m_window->PicMain()->pos(), FrmPixmora::kCanvasWithRulers);
    // The markers follow the mouse over the canvas.
    Drag(Canvas(), {123, 45}, Qt::NoButton);
    EXPECT_EQ(m_window->picH()->Marker(), 123);
    EXPECT_EQ(m_window->picV()->Marker(), 45);
}

// A 256 icon from the New menu: zoomed in with Ctrl+wheel it scrolls inside the canvas's place,
// and a click reaches the cell under the mouse, scrolled or not.
TEST_F(PixmoraWindowTest, LargeIconsZoomAndScrollInTheCanvasPlace) {
    // MoreIconSizeItem(6) makes a 256 icon. The canvas keeps its fixed surface size, and its
    // scroll bar stays hidden while the icon fits.
    m_window->Menus().Item(MoreIconSizeItem(6))->trigger();
    ASSERT_EQ(m_editor.Document().IconSize(), 256);
    auto* canvas = m_window->PicMain();
    EXPECT_EQ(canvas->pos(), FrmPixmora::kCanvasWithRulers);
    EXPECT_EQ(canvas->size(), QSize(kCanvasSurfaceSize, kCanvasSurfaceSize));
    auto* bar = canvas->findChild<QScrollBar*>("canvasHScroll");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());

    // Each wheel event is one notch up with Ctrl held, and three of them bring the cell size to 4.
    for (int i = 0; i < 3; ++i) {
        QWheelEvent wheel(QPointF(0, 0), canvas->mapToGlobal(QPointF(0, 0)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(canvas, &wheel);
    }
    ASSERT_EQ(m_editor.View().CellSize, 4);
    EXPECT_TRUE(bar->isVisible());
    // At 4 px per cell, a 400 px offset is 100 cells, so the click on screen cell (2,3) paints
    // icon pixel (102,3) and leaves (2,3) alone.
    bar->setValue(400);  // 100 cells to the right
    ASSERT_EQ(canvas->ScrollOffset().x(), 400);
    m_editor.SetToolColor(kLeftButton, static_cast<std::int32_t>(kRed), ColorBox::Plain(kRed));
    Click(canvas, {2 * 4 + 2, 3 * 4 + 2});
    EXPECT_TRUE(Opaque(102, 3, kRed));
    EXPECT_TRUE(Transparent(2, 3));

    // Zoom-to-fit returns to cell size 1 and hides the bar, and the painted pixel stays in the
    // document.
    m_window->Menus().Item(MenuItem::kMnuZoomFit)->trigger();
    EXPECT_EQ(m_editor.View().CellSize, 1);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(Opaque(102, 3, kRed));
}

}  // namespace
}  // namespace glora
