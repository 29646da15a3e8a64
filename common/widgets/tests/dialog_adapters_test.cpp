// The dialogs and adapters every program shares: the hot-spot dialog, the message adapters, the
// file dialog and the start-up display check.
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "common/file_types.h"
#include "common/widgets/frm_hot_spot.h"
#include "common/widgets/link_label.h"
#include "common/widgets/message_box_question.h"
#include "common/widgets/message_box_sink.h"
#include "common/widgets/qt_file_dialog.h"
#include "common/widgets/start_up.h"
#include "platform/raster/surface.h"
#include "testing/codec_fixtures.h"
#include "testing/widgets/ui_test_support.h"

namespace glora {
namespace {

using test::Click;

// An export: three picture types, the first chosen, a save that asks before replacing.
FileDialogOptions ExportOptions(std::filesystem::path folder) {
    // Save options for an export with three filters. The first filter is the initial selection,
    // and the title comes from language text 137.
    FileDialogOptions options;
    options.Save = true;
    options.TitleText = 137;
    options.Filters = {{"Windows Bitmap (*.bmp)", "*.bmp"},
                       {"Compuserve GIF (*.gif)", "*.gif"},
                       {"Windows Cursor (*.cur)", "*.cur"}};
    options.DefaultExtension = ".bmp";
    // Both flags are set together: the folder must exist and an existing file is asked about
    // before it is replaced.
    options.PathMustExist = options.AskBeforeOverwrite = true;
    options.StartFolder = std::move(folder);
    return options;
}

// Open options for an icon; only a file that already exists is accepted.
FileDialogOptions OpenIconOptions(std::filesystem::path folder) {
    FileDialogOptions options;
    options.TitleText = 131;
    options.Filters = {{"Windows Icon (*.ico)", "*.ico"}};
    options.FileMustExist = true;
    options.StartFolder = std::move(folder);
    return options;
}

class HotSpotDialogTest : public ::testing::Test {
  protected:
    test::TestLanguage m_language{"107=Hot spot\n101=Click the pixel\n104=Cancel\n"};
    Surface m_mask{32, 32, kWhite, true};
    Surface m_image{32, 32, kBlack};
};

// The heading, the coordinates and the links show whole, whatever the language and the font.
TEST_F(HotSpotDialogTest, EveryTextFitsItsControl) {
    test::TestLanguage russian(
        "107=Горячая точка\n101=Щёлкните пиксель, который станет горячей точкой курсора\n"
        "104=Отмена\n");
    FrmHotSpot dialog(russian.State(), m_mask, m_image, 31);
    QFont large = dialog.font();
    // Doubling the point size makes sure the layout, and not a fixed size, fits each text.
    large.setPointSize(large.pointSize() * 2);
    dialog.setFont(large);
    dialog.Form_Activate();
    // The pointer moves with no button held, so the coordinate label shows a reading before the
    // sizes are checked.
    test::Drag(dialog.PicCursor(), {470, 470}, Qt::NoButton);
    for (QWidget* w :
         {static_cast<QWidget*>(dialog.lblCoord()), dialog.findChild<QWidget*>("Label1"),
          static_cast<QWidget*>(dialog.CmdCancel())}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_GE(w->width(), w->sizeHint().width());
        EXPECT_GE(w->height(), w->sizeHint().height());
        // The widget's rectangle is mapped into dialog coordinates, so nested widgets are checked
        // against the dialog's edges.
        const QRect inDialog(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        EXPECT_TRUE(dialog.rect().contains(inDialog));
    }
    // The coordinate label must also lie within its parent's contents rectangle, not only within
    // the dialog.
    EXPECT_TRUE(
        dialog.lblCoord()->parentWidget()->contentsRect().contains(dialog.lblCoord()->geometry()));
}

TEST_F(HotSpotDialogTest, APressChoosesTheCellAndOkTakesIt) {
    FrmHotSpot dialog(m_language.State(), m_mask, m_image, 31);
    EXPECT_EQ(dialog.windowTitle(), "Hot spot");
    EXPECT_EQ(dialog.CmdCancel()->text(), "Cancel");
    EXPECT_EQ(dialog.LblHotX()->text(), "00");
    // A move alone updates the coordinate readout but leaves the hot spot at its start value of
    // "00".
    test::Drag(dialog.PicCursor(), {100, 47}, Qt::NoButton);
    EXPECT_EQ(dialog.lblCoord()->text(), "08, 03");
    // A right press must leave the chosen cell unchanged.
    test::Press(dialog.PicCursor(), {30, 30}, Qt::RightButton);
    EXPECT_EQ(dialog.LblHotX()->text(), "00") << "only the left button chooses";
    test::Press(dialog.PicCursor(), {100, 47});
    EXPECT_EQ(dialog.LblHotX()->text(), "08");
    EXPECT_EQ(dialog.LblHotY()->text(), "03");
    Click(dialog.CmdOk(), {2, 2});
    std::int16_t x = -1, y = -1;
    // `Chosen` reports through its out parameters and returns whether the dialog was accepted.
    ASSERT_TRUE(dialog.Chosen(x, y));
    EXPECT_EQ(x, 8);
    EXPECT_EQ(y, 3);
}

TEST_F(HotSpotDialogTest, CancelKeepsTheHotSpotAndOkWithoutAPressGivesTheCorner) {
    // The adapter shows `FrmHotSpot` modally, so the script steps act on the dialog while
    // `ChooseHotSpot` waits.
    QtHotSpotDialog hotSpot(m_language.State());
    test::ModalScript script;
    script.Then<FrmHotSpot>([](FrmHotSpot* dialog) {
        test::Press(dialog->PicCursor(), {100, 47});
        Click(dialog->CmdCancel(), {2, 2});
    });
    std::int16_t x = 5, y = 6;
    // Cancel returns false and leaves the caller's values as they were, even after a press chose a
    // cell.
    EXPECT_FALSE(hotSpot.ChooseHotSpot(m_mask, m_image, 31, x, y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    script.Then<FrmHotSpot>([](FrmHotSpot* dialog) { Click(dialog->CmdOk(), {2, 2}); });
    // OK without a press accepts the corner, and the caller's 5 and 6 become 0 and 0.
    EXPECT_TRUE(hotSpot.ChooseHotSpot(m_mask, m_image, 31, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // `Done` confirms that every queued step ran.
    EXPECT_TRUE(script.Done());
}

TEST(MessageAdaptersTest, TextsComeByNumberWithTheSuffixTitleAndIcon) {
    test::TestLanguage language("134=Cannot open\n198=Save changes to\n");
    test::ScriptedMessages messages;
    // The last argument is the title of every box this sink shows.
    MessageBoxSink sink(language.State(), messages, "Some Program");
    sink.ShowMessage(134, ": set.ico", MessageIcon::kWarning);
    sink.ShowPlainMessage("Cannot export file", MessageIcon::kStop);
    ASSERT_EQ(messages.shown.size(), 2u);
    // The numbered text and the suffix are joined directly, with no separator added.
    EXPECT_EQ(messages.shown[0].text, "Cannot open: set.ico");
    EXPECT_EQ(messages.shown[0].title, "Some Program");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::kWarning);
    EXPECT_EQ(messages.shown[1].text, "Cannot export file");
    EXPECT_EQ(messages.shown[1].icon, MessageIcon::kStop);

    MessageBoxQuestion question(language.State(), messages, "Some Program");
    // An answer outside Yes, No and Cancel, here OK, is read as Cancel.
    const std::pair<MessageAnswer, QuestionAnswer> cases[] = {
        {MessageAnswer::kYes, QuestionAnswer::kYes},
        {MessageAnswer::kNo, QuestionAnswer::kNo},
        {MessageAnswer::kCancel, QuestionAnswer::kCancel},
        {MessageAnswer::kOk, QuestionAnswer::kCancel},
    };
    for (const auto& [shown, expected] : cases) {
        messages.answer = shown;
        EXPECT_EQ(question.AskYesNoCancel(198, " face.ico?"), expected);
    }
    EXPECT_EQ(messages.shown.back().text, "Save changes to face.ico?");
    EXPECT_EQ(messages.shown.back().icon, MessageIcon::kQuestion);

    // The OK / Cancel form: only OK goes on.
    for (const auto& [shown, expected] :
         {std::pair{MessageAnswer::kOk, QuestionAnswer::kYes},
          std::pair{MessageAnswer::kCancel, QuestionAnswer::kCancel},
          std::pair{MessageAnswer::kYes, QuestionAnswer::kYes}}) {
        messages.answer = shown;
        EXPECT_EQ(question.AskOkCancel(198, ""), expected);
    }
    // The OK / Cancel question must show OK and Cancel buttons, not Yes, No and Cancel.
    EXPECT_EQ(messages.shown.back().buttons, MessageButtons::kOkCancel);
}

TEST(QtFileDialogTest, ExportOffersThreeTypesAndAnswersTheChosenFile) {
    test::TempDir dir;
    test::TestLanguage language("137=Export Icon\n");
    QtFileDialog files(language.State());
    test::ModalScript script;
    script.Then<QFileDialog>([&dir](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Export Icon");
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->nameFilters(),
                  (QStringList{"Windows Bitmap (*.bmp)", "Compuserve GIF (*.gif)",
                               "Windows Cursor (*.cur)"}));
        EXPECT_EQ(dialog->selectedNameFilter(), "Windows Bitmap (*.bmp)");
        // The default extension ".bmp" reaches Qt without its dot.
        EXPECT_EQ(dialog->defaultSuffix(), "bmp");
        EXPECT_EQ(dialog->directory().absolutePath().toStdString(), dir.Path().string());
        dialog->selectNameFilter("Compuserve GIF (*.gif)");
        test::AnswerFileDialog(dialog, dir / "out.gif");
    });
    // `Show` blocks while the scripted step picks the GIF filter and answers with out.gif.
    const FileDialogResult chosen = files.Show(ExportOptions(dir.Path()));
    EXPECT_TRUE(chosen.Ok);
    EXPECT_EQ(chosen.Path, (dir / "out.gif").string());
    EXPECT_EQ(chosen.Title, "out.gif");
    // `FilterIndex` counts from zero, so the second filter gives 1.
    EXPECT_EQ(chosen.FilterIndex, 1);

    // Rejecting the dialog gives a result whose `Ok` is false.
    script.Then<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(files.Show(OpenIconOptions(dir.Path())).Ok);
    EXPECT_TRUE(script.Done());
}

// A typed ending the program does not write is refused with the endings it does, and the dialog
// stays open for another pick; the kinds are named in the language.
TEST(QtFileDialogTest, AnEndingThatIsNotWrittenIsRefusedAndTheUserPicksAgain) {
    test::TempDir dir;
    test::TestLanguage language(
        "39=Save icon\n317=Not written:\n318=Written:\n207=Значок Windows (*.ico)\n210=Курсор "
        "Windows (*.cur)\n");
    QtFileDialog files(language.State());
    // The icon filter comes first and the cursor filter is added after it; the extension list
    // decides which typed names are accepted.
    FileDialogOptions options = SaveOneKindOptions(39, IconFilter(), ".ico");
    options.Filters.push_back(CursorFilter());
    options.WrittenEndings = {".ico", ".cur"};
    options.StartFolder = dir.Path();
    test::ModalScript script;
    script.Then<QFileDialog>([&dir](QFileDialog* dialog) {
        EXPECT_EQ(dialog->nameFilters(),
                  (QStringList{QString::fromUtf8("Значок Windows (*.ico)"),
                               QString::fromUtf8("Курсор Windows (*.cur)")}));
        // The refusal comes once this step is done; the dialog is still there after it.
        QTimer::singleShot(0, dialog,
                           [dialog, &dir] { test::AnswerFileDialog(dialog, dir / "out.txt"); });
    });
    script.Then<QMessageBox>([](QMessageBox* box) {
        // The refusal names the typed file, then lists the written endings joined by ", ".
        EXPECT_EQ(box->text(), "Not written:\nout.txt\n\nWritten: .ico, .cur");
        box->accept();
    });
    script.Then<QFileDialog>(
        [&dir](QFileDialog* dialog) { test::AnswerFileDialog(dialog, dir / "OUT.CUR"); });
    const FileDialogResult chosen = files.Show(options);
    EXPECT_TRUE(chosen.Ok);
    EXPECT_EQ(chosen.Path, (dir / "OUT.CUR").string());
    EXPECT_TRUE(script.Done());
    // No modal window appeared without a queued step to handle it.
    EXPECT_EQ(script.unexpected, 0);
}

TEST(StartUpTest, ADisplayOf256ColoursOrFewerEndsTheProgram) {
    test::TestLanguage language("186=Too few colours\n");
    test::ScriptedMessages messages;
    // A depth of 16 bits passes without any message.
    EXPECT_TRUE(CheckDisplayDepth(16, language.State(), messages, "Some Program"));
    EXPECT_TRUE(messages.shown.empty());
    // A depth of 8 bits fails, and shows text 186 as a stop message titled with the program name.
    EXPECT_FALSE(CheckDisplayDepth(8, language.State(), messages, "Some Program"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Too few colours");
    EXPECT_EQ(messages.shown[0].title, "Some Program");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::kStop);
}

}  // namespace
}  // namespace glora
