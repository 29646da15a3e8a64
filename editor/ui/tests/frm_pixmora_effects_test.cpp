/*
 * Drives the main editor window through its menus, toolbar, canvas and keys. It checks cut and
 * paste with the system clipboard, moving selections, each effect menu item, printing and the
 * palette editor, then tests the effect dialogs on their own. The fixture builds a window over one
 * Editor for each test and starts a blank 16 x 16 icon. It also gives the commands a scripted
 * dialog double, so effects run without real dialogs. Tests work in canvas cells through the
 * helpers, and set the scripted answer before each message they expect.
 */
#include <filesystem>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "common/widgets/link_label.h"
#include "common/widgets/tool_button.h"
#include "editor/model/color_adjust.h"
#include "editor/model/editor.h"
#include "editor/model/plane_clip_format.h"
#include "editor/ui/canvas_view.h"
#include "editor/ui/frm_col_adj.h"
#include "editor/ui/frm_grad.h"
#include "editor/ui/frm_palette.h"
#include "editor/ui/frm_pixmora.h"
#include "editor/ui/frm_print.h"
#include "editor/ui/frm_snap.h"
#include "editor/ui/frm_txt.h"
#include "editor/ui/palette_panel_view.h"
#include "editor/ui/pixmora_commands.h"
#include "editor/ui/pixmora_menus.h"
#include "editor/ui/qt_picture_clipboard.h"
#include "testing/editor/effect_dialog_doubles.h"
#include "testing/widgets/ui_test_support.h"

namespace glora {
namespace {

using test::Click;
using test::Drag;
using test::Press;
using test::Release;

// Color keeps red in the low byte and blue in the high byte.
constexpr Color kRed = 0x0000FF;
constexpr Color kBlue = 0xFF0000;

class EffectsWindowTest : public ::testing::Test {
  protected:
    // m_window is declared last, so it is built after the editor, messages and dialogs it uses and
    // destroyed before them.
    EffectsWindowTest()
        : m_language("62=&Coller\n"),
          m_window(std::make_unique<FrmPixmora>(m_editor, m_language.State(), m_messages,
                                                m_language.Folder())) {
        m_window->Load();
        m_window->show();
        // A new icon drops the changes without asking to save them.
        m_messages.answer = MessageAnswer::kNo;
        m_window->Menus().Item(MenuItem::kMnuIconSize0)->trigger();
        m_dialogs.answer = true;
        // One double stands in for all four dialog slots; with answer true each effect dialog
        // accepts.
        m_window->Commands().SetDialogs({&m_dialogs, &m_dialogs, &m_dialogs, &m_dialogs});
    }
    QWidget* Canvas() const { return m_window->PicMain(); }
    // Centre of a cell in canvas pixels: with a cell size of 20, cell (1, 1) is (30, 30).
    QPoint Cell(int cx, int cy) const {
        const int cs = m_editor.View().CellSize;
        return {cx * cs + cs / 2, cy * cs + cs / 2};
    }
    QAction* Action(MenuItem item) const { return m_window->Menus().Item(item); }
    // Selects the pencil with brush button 1 set, then clicks one cell in the current tool colour.
    void Paint(int cx, int cy) {
        m_window->BrBt(1)->SetValue(true);
        m_editor.SelectTool(kToolPencil);
        Click(Canvas(), Cell(cx, cy));
    }
    // Selects cells from (x0, y0) to (x1, y1) with the selection tool on the canvas.
    void Select(int x0, int y0, int x1, int y1) {
        // Button 0 picks the selection tool, which is asserted before the drag.
        Click(m_window->BrBt(0), {5, 5});
        ASSERT_EQ(m_editor.Session().CurTool, kToolSelection);
        const int cs = m_editor.View().CellSize;
        // Starts 2 pixels into the first cell and ends 2 pixels into the cell after the last, so
        // the rectangle covers x0 to x1 and y0 to y1. Select(1, 1, 2, 2) gives 2 x 2 cells.
        Press(Canvas(), {x0 * cs + 2, y0 * cs + 2});
        Drag(Canvas(), {(x1 + 1) * cs + 2, (y1 + 1) * cs + 2});
        Release(Canvas(), {(x1 + 1) * cs + 2, (y1 + 1) * cs + 2});
    }

    test::TestLanguage m_language;
    test::ScriptedMessages m_messages;
    Editor m_editor;
    test::ScriptedEffectDialogs m_dialogs;
    std::unique_ptr<FrmPixmora> m_window;
};

TEST_F(EffectsWindowTest, SelectCutAndPasteBackThroughTheClipboard) {
    Paint(1, 1);
    // An empty clipboard makes paste start out disabled.
    QApplication::clipboard()->clear();
    Select(1, 1, 2, 2);
    ASSERT_TRUE(m_editor.Session().bDrawnSel);
    // Enablement is refreshed when the menu is about to show, so the signal is sent by hand.
    emit m_window->Menus().EditMenu()->aboutToShow();
    EXPECT_TRUE(Action(MenuItem::kMnuEditAction3)->isEnabled());
    EXPECT_FALSE(Action(MenuItem::kMnuEditAction5)->isEnabled());
    Action(MenuItem::kMnuEditAction3)->trigger();
    // Cut leaves the cut cells transparent.
    EXPECT_EQ(m_editor.Document().PicMask.GetPixel(1, 1), kWhite);
    // The clipboard holds the picture for other programs and the two planes for the suite.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    EXPECT_TRUE(data->hasFormat(kPlanesMimeType));
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    // Two by two cells were copied: the painted one is black and the empty one is exported as
    // white.
    EXPECT_EQ(picture.size(), QSize(2, 2));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(1, 1), qRgb(255, 255, 255));
    emit m_window->Menus().EditMenu()->aboutToShow();
    ASSERT_TRUE(Action(MenuItem::kMnuEditAction5)->isEnabled());
    // The toolbar's paste, then a drag of the pasted selection, then a click elsewhere.
    Click(m_window->tBt(5), {4, 10});
    ASSERT_TRUE(m_editor.Session().bFloatingSel);
    // The paste floats at the top left, so dragging from cell 0 to cell 3 moves it three cells;
    // the click elsewhere commits it.
    Press(Canvas(), Cell(0, 0));
    Drag(Canvas(), Cell(3, 3));
    Release(Canvas(), Cell(3, 3));
    Click(Canvas(), Cell(10, 10));
    EXPECT_FALSE(m_editor.Session().HasSelection());
    EXPECT_EQ(m_editor.Document().PicMask.GetPixel(3, 3), kBlack);
    EXPECT_EQ(m_editor.Document().PicMask.GetPixel(4, 4), kWhite);  // transparent stays transparent
}

TEST_F(EffectsWindowTest, ArrowsNudgeASelectionEscapeDropsAPasteAndEnterCommitsIt) {
    Paint(0, 0);
    Select(0, 0, 0, 0);
    // The window must be active for the key clicks to reach it.
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    // An arrow lifts the drawn selection into a floating one. Right and Down each move it one
    // cell, so its left edge lands one cell width in.
    QTest::keyClick(m_window.get(), Qt::Key_Right);
    QTest::keyClick(m_window.get(), Qt::Key_Down);
    ASSERT_TRUE(m_editor.Session().bFloatingSel);
    EXPECT_EQ(m_editor.Session().SelLeft, m_editor.View().CellSize);
    // Return commits: the pixel lands at (1, 1) and the cell it left is transparent.
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    EXPECT_FALSE(m_editor.Session().HasSelection());
    EXPECT_EQ(m_editor.Document().PicMask.GetPixel(1, 1), kBlack);
    EXPECT_EQ(m_editor.Document().PicMask.GetPixel(0, 0), kWhite);
    const Surface before = m_editor.Document().PicMask;
    QTest::keyClick(m_window.get(), Qt::Key_Left);  // nothing selected: nothing moves
    EXPECT_EQ(m_editor.Document().PicMask, before);
    QImage black(2, 2, QImage::Format_RGB32);
    black.fill(Qt::black);
    QApplication::clipboard()->setImage(black);
    // A plain picture from outside the suite pastes floating; Escape drops it and leaves the
    // document as it was.
    Action(MenuItem::kMnuEditAction5)->trigger();
    ASSERT_TRUE(m_editor.Session().bFloatingSel);
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_editor.Session().HasSelection());
    EXPECT_EQ(m_editor.Document().PicMask, before);
}

TEST_F(EffectsWindowTest, APictureFromAnotherProgramIsWhiteKeyedOrMaskedByItsAlpha) {
    QImage plain(2, 1, QImage::Format_RGB32);
    plain.setPixel(0, 0, qRgb(255, 255, 255));
    plain.setPixel(1, 0, qRgb(255, 0, 0));
    // Without alpha, white is keyed out and other colours paste opaque.
    QApplication::clipboard()->setImage(plain);
    Action(MenuItem::kMnuEditAction5)->trigger();
    Action(MenuItem::kMnuEditAction9)->trigger();
    EXPECT_EQ(m_editor.Document().PicMask.GetPixel(0, 0), kWhite);
    EXPECT_EQ(m_editor.Document().PicImage.GetPixel(1, 0), kRed);

    QImage alpha(2, 1, QImage::Format_ARGB32);
    alpha.setPixel(0, 0, qRgba(255, 255, 255, 255));  // opaque white stays
    alpha.setPixel(1, 0, qRgba(0, 0, 255, 20));
    // With alpha the mask follows the alpha rather than the colour: opaque white stays, and the
    // pixel with alpha 20 turns transparent.
    const ClipboardPicture p = QtPictureClipboard::FromImage(alpha);
    EXPECT_EQ(p.kind, ClipboardPicture::Kind::kAlpha);
    EXPECT_EQ(p.mask.GetPixel(0, 0), kBlack);
    EXPECT_EQ(p.mask.GetPixel(1, 0), kWhite);
}

TEST_F(EffectsWindowTest, EveryEffectRunsFromItsMenu) {
    const MenuItem cases[] = {
        MenuItem::kMnuImageAction0,  MenuItem::kMnuImageAction1,  MenuItem::kMnuImageAction3,
        MenuItem::kMnuImageAction4,  MenuItem::kMnuImageAction6,  MenuItem::kMnuImageAction7,
        MenuItem::kMnuImageAction8,  MenuItem::kMnuImageAction9,  MenuItem::kMnuImageAction11,
        MenuItem::kMnuImageAction12, MenuItem::kMnuImageAction14, MenuItem::kMnuImageAction16,
        MenuItem::kMnuColorAction0,  MenuItem::kMnuColorAction1,  MenuItem::kMnuColorAction2,
        MenuItem::kMnuColorAction4,  MenuItem::kMnuFxAction2,
    };
    for (const MenuItem item : cases) {
        // Each item starts from a new, clean icon, so the change and the undo steps are counted
        // for that effect alone.
        m_window->Menus().Item(MenuItem::kMnuIconSize0)->trigger();
        ASSERT_FALSE(m_editor.Document().bDirty);
        m_editor.EditSession().ToolColor[0] = static_cast<std::int32_t>(kRed);
        // Two red pixels away from the centre lines and the diagonals, so a flip or rotation moves
        // them.
        Paint(1, 0);
        Paint(3, 1);
        const Surface before = m_editor.Document().PicImage;
        const Surface mask = m_editor.Document().PicMask;
        const std::size_t steps = m_editor.History().UndoCount();
        Action(item)->trigger();
        // Add Text leaves a floating selection; its commit stores the step.
        m_editor.CommitSelection();
        // Either plane may change, and each effect adds exactly one undo step.
        EXPECT_TRUE(m_editor.Document().PicImage != before || m_editor.Document().PicMask != mask)
            << static_cast<int>(item);
        EXPECT_EQ(m_editor.History().UndoCount(), steps + 1) << static_cast<int>(item);
    }
    // The last request the dialogs received carried the 16-pixel icon size.
    EXPECT_EQ(m_dialogs.request.iconSize, 16);
}

TEST_F(EffectsWindowTest, CancelledDialogsChangeNothing) {
    // Every scripted dialog now cancels.
    m_dialogs.answer = false;
    Paint(0, 0);
    const std::size_t steps = m_editor.History().UndoCount();
    for (MenuItem item : {MenuItem::kMnuImageAction14, MenuItem::kMnuColorAction2,
                          MenuItem::kMnuColorAction4, MenuItem::kMnuFxAction2}) {
        Action(item)->trigger();
        EXPECT_EQ(m_editor.History().UndoCount(), steps) << static_cast<int>(item);
        // Cancelling leaves no undo step and no floating selection behind.
        EXPECT_FALSE(m_editor.Session().HasSelection()) << static_cast<int>(item);
    }
}

TEST_F(EffectsWindowTest, ReflectFollowsTheSelectionsWidthOnMenuAndToolbar) {
    Paint(0, 0);
    // A selection 5 cells wide and 2 high.
    Select(0, 0, 4, 1);
    QMenu* image = Action(MenuItem::kMnuImage)->menu();
    // The Image menu refreshes its enablement when it is about to show.
    emit image->aboutToShow();
    EXPECT_FALSE(Action(MenuItem::kMnuImageAction6)->isEnabled());
    EXPECT_TRUE(Action(MenuItem::kMnuImageAction8)->isEnabled());
    const Surface before = m_editor.Document().PicImage;
    Click(m_window->tBt(10), {4, 10});  // tagged "Reflect from Right"
    // For this selection the toolbar reflect leaves the picture alone and keeps the selection
    // drawn.
    EXPECT_EQ(m_editor.Document().PicImage, before);
    EXPECT_TRUE(m_editor.Session().bDrawnSel);
}

TEST_F(EffectsWindowTest, PrintsToAPdfAndReportsAPrintThatCannotStart) {
    const auto pdf = std::filesystem::temp_directory_path() / "pixwright-print-test.pdf";
    std::filesystem::remove(pdf);
    int asked = 0;
    // The first printer choice writes the PDF. The second points into folders that do not exist,
    // so that print cannot start.
    m_window->Commands().SetChoosePrinter([&](QPrinter& printer, QWidget*) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(
            QString::fromStdString(asked == 1 ? pdf.string() : "/nonexistent-folder/x/icon.pdf"));
        return true;
    });
    test::ModalScript script;
    // Runs inside the modal print dialog. At index 2 the 16-pixel icon previews 64 wide; then come
    // two prints, one good and one failing, before the dialog closes.
    script.Then<FrmPrint>([](FrmPrint* dialog) {
        dialog->CboSize()->setCurrentIndex(2);
        EXPECT_EQ(dialog->PicPreview()->width(), 64);
        dialog->Command1()->click();
        dialog->Command1()->click();
        dialog->reject();
    });
    Action(MenuItem::kMnuPrint)->trigger();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(asked, 2);
    // A PDF larger than 100 bytes shows that the first print wrote a page.
    EXPECT_GT(std::filesystem::file_size(pdf), 100u);
    // Only the failing print shows a message.
    ASSERT_EQ(m_messages.shown.size(), 1u);
    // The failure names where the printout was to go.
    EXPECT_NE(m_messages.shown[0].text.find("/nonexistent-folder/x/icon.pdf"), std::string::npos);
    std::filesystem::remove(pdf);
}

TEST_F(EffectsWindowTest, PaletteEditorSavesReloadsAndKeepsItsEditsWhenSavingFails) {
    // The colour dialog always answers red.
    m_window->Commands().SetColorChooser(
        [](Color, QWidget*) { return std::optional<Color>(kRed); });
    m_window->Commands().ShowPaletteEditor();
    FrmPalette* editor = m_window->Commands().PaletteEditor();
    ASSERT_NE(editor, nullptr);
    // Bar 5 turns red, and saving stores it in the palette and in pal.idx in the language folder.
    editor->SelectBar(5);
    editor->Change();
    editor->Save();
    EXPECT_EQ(m_editor.Palette().Swatches()[5], static_cast<std::int32_t>(kRed));
    EXPECT_TRUE(std::filesystem::exists(m_language.Folder() / "pal.idx"));

    // A folder that cannot be written: the save is reported and the edits stay.
    auto* failing = new FrmPalette(
        m_language.State(), m_messages, m_editor.Palette().Swatches(),
        m_language.Folder() / "pal.idx" / "sub",
        [](Color, QWidget*) { return std::optional<Color>(kBlue); }, [] {}, m_window.get());
    failing->show();
    failing->SelectBar(2);
    failing->Change();
    failing->Save();
    // After the failed save the dialog stays open and keeps the blue edit.
    EXPECT_TRUE(failing->isVisible());
    EXPECT_EQ(failing->Editor().Colors()[2], static_cast<std::int32_t>(kBlue));
    ASSERT_FALSE(m_messages.shown.empty());
    delete failing;
}

// The expanded panel's "..." opens the palette editor; closing it with a colour not saved asks,
// and only No lets it go without touching the panel or the file.
TEST_F(EffectsWindowTest, PaletteEditorIsReachedAndAsksBeforeDroppingChanges) {
    const SwatchColors before = m_editor.Palette().Swatches();
    // First the colour dialog gives the colour the bar has: no change, no question.
    m_window->Commands().SetColorChooser(
        [&](Color, QWidget*) { return std::optional<Color>(static_cast<Color>(before[4])); });
    PalettePanelView* panel = m_window->Frame1();
    EXPECT_FALSE(panel->PaletteEditorButton()->isVisible()) << "only the expanded panel has it";
    panel->ExpandButton()->click();
    ASSERT_TRUE(panel->PaletteEditorButton()->isVisible());
    ASSERT_TRUE(panel->PaletteEditorButton()->isEnabled());
    panel->PaletteEditorButton()->click();
    // QPointer turns null if the editor is deleted on closing, so the checks accept either null or
    // hidden.
    QPointer<FrmPalette> editor = m_window->Commands().PaletteEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    m_messages.shown.clear();
    editor->SelectBar(4);
    editor->Change();
    editor->reject();
    // Nothing changed, so closing asks no question.
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_TRUE(editor.isNull() || !editor->isVisible());

    m_window->Commands().SetColorChooser(
        [](Color, QWidget*) { return std::optional<Color>(kRed); });
    panel->ExpandButton()->click();
    panel->PaletteEditorButton()->click();
    editor = m_window->Commands().PaletteEditor();
    ASSERT_NE(editor, nullptr);
    editor->SelectBar(4);
    editor->Change();
    // Cancel at the save question keeps the editor open.
    m_messages.answer = MessageAnswer::kCancel;
    editor->reject();  // the Close link and Escape
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].buttons, MessageButtons::kYesNoCancel);
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(editor->isVisible());
    // No closes the editor without saving, so the panel's swatches and the file stay untouched.
    m_messages.answer = MessageAnswer::kNo;
    editor->close();  // the window's close button
    EXPECT_EQ(m_messages.shown.size(), 2u);
    EXPECT_TRUE(editor.isNull() || !editor->isVisible());
    EXPECT_EQ(m_editor.Palette().Swatches(), before);
    EXPECT_FALSE(std::filesystem::exists(m_language.Folder() / "pal.idx"));
}

TEST(EffectDialogsTest, ColourAdjustmentBarsChangeThePreview) {
    test::TestLanguage language("");
    Surface mask(16, 16, kBlack, true);
    Surface image(16, 16, Rgb(100, 100, 100));
    ColorAdjuster adjuster(mask, image);
    FrmColAdj dialog(language.State(), adjuster, image);
    // Bar 1 adds 50 to red, so the grey pixel at 100 becomes (150, 100, 100).
    dialog.Bar(1)->setValue(50);
    EXPECT_EQ(dialog.BarLabel(1)->text(), "50");
    EXPECT_EQ(dialog.PicShade().pixel(3, 3), qRgb(150, 100, 100));
    // Reset puts the bars back to 0 and the preview back to the source. No OK was pressed, so
    // AdjustOk is false.
    dialog.CmdReset()->Click();
    EXPECT_EQ(dialog.PicShade().pixel(3, 3), qRgb(100, 100, 100));
    EXPECT_EQ(dialog.Bar(1)->value(), 0);
    EXPECT_FALSE(dialog.AdjustOk());
}

TEST(EffectDialogsTest, GradientAnswersThePreviewAtTheTargetsSize) {
    test::TestLanguage language("");
    GradientRequest request{32, true, 5, 9};
    FrmGrad dialog(language.State(), request,
                   [](Color, QWidget*) { return std::optional<Color>(kRed); });
    EXPECT_EQ(dialog.Kind(), GradientKind::kRadial);  // opening draws the radial one
    dialog.VsbAngle()->setValue(90);
    // Moving the angle bar switches the dialog from the radial to the linear gradient.
    EXPECT_EQ(dialog.Kind(), GradientKind::kLinear);
    // Option 2 targets the selection, so the preview takes the request's 5 x 9 size.
    dialog.Option(2)->setChecked(true);
    EXPECT_EQ(dialog.LinearPreview().size(), QSize(5, 9));
    // Sets the end colour through the chooser, which answers red.
    dialog.ChooseColor(true);
    EXPECT_EQ(dialog.EndColor(), kRed);
    dialog.VsbAngle()->setValue(90);
    dialog.CmdOk()->Click();
    ASSERT_TRUE(dialog.Choice().has_value());
    EXPECT_EQ(dialog.Choice()->target, GradientTarget::kSelection);
    EXPECT_EQ(dialog.Choice()->picture.Height(), 9);
    // At angle 90 the bottom row, at y 8, is close to the red end colour.
    EXPECT_GT(RedOf(dialog.Choice()->picture.GetPixel(2, 8)), 200);
}

TEST(EffectDialogsTest, TextIsRenderedIntoPlanesAndBlankTextCancels) {
    test::TestLanguage language("");
    {
        FrmTxt dialog(language.State(), 32, nullptr);
        // Text made only of whitespace gives no result, even after OK.
        dialog.Txt()->setPlainText(QStringLiteral("  \n "));
        dialog.CmdOk()->Click();
        EXPECT_FALSE(dialog.Result().has_value());
    }
    FrmTxt dialog(language.State(), 32,
                  [](Color, QWidget*) { return std::optional<Color>(kWhite); });
    dialog.CboSize()->setCurrentText(QStringLiteral("20"));
    dialog.Txt()->setPlainText(QStringLiteral("H\nH"));
    // The chooser answers white, and the dialog switches its background to black to contrast with
    // it.
    dialog.CmdColor()->Click();
    EXPECT_EQ(dialog.Background(), QColor(Qt::black));  // white text on black
    dialog.CmdOk()->Click();
    ASSERT_TRUE(dialog.Result().has_value());
    const TextPlanes& planes = *dialog.Result();
    EXPECT_EQ(planes.mask.Width(), 32);
    int opaque = 0;
    // Counts opaque pixels to show glyphs were drawn, then checks that each opaque pixel has the
    // chosen white.
    for (Color c : planes.mask.Pixels()) opaque += c == kBlack ? 1 : 0;
    EXPECT_GT(opaque, 10);
    for (int i = 0; i < 32 * 32; ++i) {
        if (planes.mask.Pixels()[static_cast<std::size_t>(i)] == kBlack) {
            EXPECT_EQ(planes.image.Pixels()[static_cast<std::size_t>(i)], kWhite);
        }
    }
}

TEST(EffectDialogsTest, CaptureTakesTheSquareInsideTheOutlineOrIsCancelled) {
    // A 16 x 16 gradient square at (51, 21) on a black 200 x 100 screen.
    QImage screen(200, 100, QImage::Format_RGB32);
    screen.fill(Qt::black);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) screen.setPixel(51 + x, 21 + y, qRgb(x * 10, y * 10, 7));
    struct Case {
        Qt::MouseButton button;
        bool escape;
        bool taken;
    };
    // A left release takes the square; a right release or Escape cancels.
    for (const Case& c : {Case{Qt::LeftButton, false, true}, Case{Qt::RightButton, false, false},
                          Case{Qt::NoButton, true, false}}) {
        FrmSnap snap(screen, 16);
        // Queued so it runs once Run's own loop has started, because Run blocks until the capture
        // ends.
        QTimer::singleShot(0, &snap, [&snap, c] {
            // The outline's corner goes to (50, 20), so the square inside it starts at (51, 21).
            Drag(&snap, {50, 20}, Qt::NoButton);
            if (c.escape) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&snap, &key);
            } else {
                Release(&snap, {50, 20}, c.button);
            }
        });
        const std::optional<Surface> taken = snap.Run();
        ASSERT_EQ(taken.has_value(), c.taken);
        if (taken) {
            // (51, 21) holds (0, 0, 7) and (66, 36) holds (150, 150, 7).
            EXPECT_EQ(taken->GetPixel(0, 0), Rgb(0, 0, 7));
            EXPECT_EQ(taken->GetPixel(15, 15), Rgb(150, 150, 7));
        }
        // Every way of ending releases the mouse grab.
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    }
    // Pushed against the far corner the square stays on the screen.
    FrmSnap snap(screen, 16);
    Drag(&snap, {199, 99}, Qt::NoButton);
    // The 1-pixel outline plus the 16-pixel square need 17 pixels, so the corner stops at (183,
    // 83).
    EXPECT_EQ(snap.SquarePosition(), QPoint(200 - 17, 100 - 17));
}

}  // namespace
}  // namespace glora
