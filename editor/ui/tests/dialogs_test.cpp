// The editor's small dialogs on their own: the image chooser's preview, the paste options and the
// language list.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "common/widgets/link_label.h"
#include "editor/ui/frm_multi_icon_dialog.h"
#include "editor/ui/frm_paste.h"
#include "editor/ui/frm_settings.h"
#include "testing/codec_fixtures.h"
#include "testing/widgets/ui_test_support.h"

namespace glora {
namespace {

using test::Click;

// Color keeps red in its low byte, so this is full red; the preview check below reads it back as
// qRgb(255, 0, 0).
constexpr Color kRed = 0x0000FF;

// Line 0: a 16 x 16 image, transparent but for a red pixel at (1, 1) and an inverse white
// pixel at (2, 2); line 1: no preview (the decoder refused it).
class PreviewDouble : public ChooserPreviewSource {
  public:
    bool DecodePreview(int item, ChooserPreviewPlanes& out) override {
        asked.push_back(item);
        if (item != 0) return false;
        out.Mask = Surface(16, 16, kWhite, true);
        out.Color = Surface(16, 16, kBlack);
        out.Mask.SetPixel(1, 1, kBlack);
        out.Color.SetPixel(1, 1, kRed);
        out.Color.SetPixel(2, 2, kWhite);
        return true;
    }
    bool ConfirmOpen(int item) override {
        confirmed.push_back(item);
        return item != 2;
    }
    std::vector<int> asked;
    std::vector<int> confirmed;
};

// Selected becomes the first editable line. This relies on Selected starting below zero, as the
// greyed test shows by expecting row 1 for {false, true, false}.
IconImageList ListOf(std::vector<std::string> lines, std::vector<int> data,
                     std::vector<bool> editable) {
    IconImageList list;
    list.Lines = std::move(lines);
    list.ItemData = std::move(data);
    for (bool e : editable) {
        ListedImage image;
        image.Editable = e;
        list.Images.push_back(image);
        if (e && list.Selected < 0) list.Selected = static_cast<int>(list.Images.size()) - 1;
    }
    return list;
}

TEST(ImageChooserTest, PreviewsTheSelectedLineAndOpensIt) {
    // Text 181 becomes the window title and text 185 the OK button's label.
    test::TestLanguage language("181=Choose\n185=Open\n");
    const IconImageList list =
        ListOf({"001: 16 x 16 - 16 Color", "002: 64 x 64 - 256 Color"}, {4, 8}, {true, true});
    PreviewDouble source;
    FrmMultiIconDialog chooser(language.State(), list, source);
    EXPECT_EQ(chooser.windowTitle(), "Choose");
    EXPECT_EQ(chooser.CmdOk()->text(), "Open");
    EXPECT_EQ(chooser.LstIcons()->item(1)->text(), "002: 64 x 64 - 256 Color");
    EXPECT_EQ(source.asked, std::vector<int>{0}) << "filling the list previews its first line";

    const QImage& preview = chooser.PicPreview();
    ASSERT_EQ(preview.size(), QSize(16, 16));
    // The transparent colour is compared with the Picture1 box's own window colour, so the check
    // holds under any style.
    const QRgb back =
        chooser.findChild<QWidget*>("Picture1")->palette().color(QPalette::Window).rgb();
    EXPECT_EQ(preview.pixel(0, 0), back) << "transparent shows the box";
    EXPECT_EQ(preview.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(preview.pixel(2, 2), back ^ 0x00FFFFFFu) << "inverse inverts the box";

    chooser.LstIcons()->setCurrentRow(1);
    EXPECT_TRUE(chooser.PicPreview().isNull()) << "a refused line leaves the preview empty";
    EXPECT_EQ(chooser.Chosen(), -1);
    Click(chooser.CmdOk(), {2, 2});
    EXPECT_EQ(chooser.Chosen(), 1);
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
}

TEST(ImageChooserTest, EscapePicksNothing) {
    test::TestLanguage language("");
    const IconImageList list = ListOf({"001: 16 x 16 - 16 Color"}, {4}, {true});
    PreviewDouble source;
    QtImageChooser chooser(language.State());
    test::ModalScript script;
    // The script acts once the modal chooser opens. Rejecting it makes ChooseImage answer -1, and
    // Done confirms the step ran.
    script.Then<FrmMultiIconDialog>([](FrmMultiIconDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(chooser.ChooseImage(list, source), -1);
    EXPECT_TRUE(script.Done());
}

// Lines the editor cannot open are greyed and previewed by nobody; Enter opens the selected line,
// and one that cannot be opened keeps the chooser up after saying why.
TEST(ImageChooserTest, GreysWhatCannotBeOpenedAndEnterOpens) {
    test::TestLanguage language("");
    const IconImageList list =
        ListOf({"001: 256 x 256 - PNG", "002: 16 x 16 - 16 Color", "003: 64 x 64 - True Color"},
               {24, 4, 24}, {false, true, false});
    PreviewDouble source;
    FrmMultiIconDialog chooser(language.State(), list, source);
    QListWidget* lines = chooser.LstIcons();
    EXPECT_EQ(lines->currentRow(), 1);
    EXPECT_NE(lines->item(0)->foreground().color(), lines->item(1)->foreground().color());
    EXPECT_EQ(lines->item(0)->foreground().color(), lines->item(2)->foreground().color());

    // Greyed lines can still be reached with the arrow keys.
    QTest::keyClick(lines, Qt::Key_Down);
    EXPECT_EQ(lines->currentRow(), 2);
    QTest::keyClick(lines, Qt::Key_Return);
    EXPECT_EQ(source.confirmed, std::vector<int>{2});
    EXPECT_EQ(chooser.Chosen(), -1);
    EXPECT_EQ(chooser.result(), 0) << "the chooser stays";
    QTest::keyClick(lines, Qt::Key_Up);
    // The keypad Enter key opens the selection just as Return does.
    QTest::keyClick(lines, Qt::Key_Enter);
    EXPECT_EQ(chooser.Chosen(), 1);
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
}

TEST(PasteDialogTest, OkTakesTheOptionAndCancelLeavesMinusOne) {
    // Each block builds its own dialog, because OK or Cancel ends the previous one.
    test::TestLanguage language("265=Paste\n268=Shrink\n269=Keep aspect\n270=Cancel\n");
    {
        FrmPaste paste(language.State());
        EXPECT_EQ(paste.windowTitle(), "Paste");
        EXPECT_EQ(paste.OptPaste(1)->text(), "Keep aspect");
        EXPECT_TRUE(paste.OptPaste(0)->isChecked());
        // Until a button is pressed the choice reads as cancelled, even with option 0 checked.
        EXPECT_EQ(paste.PasteChoice(), FrmPaste::kCancelled);
        Click(paste.CmdOk(), {2, 2});
        EXPECT_EQ(paste.PasteChoice(), FrmPaste::kShrinkToFit);
    }
    {
        FrmPaste paste(language.State());
        paste.OptPaste(1)->setChecked(true);
        Click(paste.CmdOk(), {2, 2});
        EXPECT_EQ(paste.PasteChoice(), FrmPaste::kShrinkKeepAspect);
    }
    {
        FrmPaste paste(language.State());
        paste.OptPaste(1)->setChecked(true);
        // Cancel throws away the checked option and leaves kCancelled.
        Click(paste.CmdCancel(), {2, 2});
        EXPECT_EQ(paste.PasteChoice(), FrmPaste::kCancelled);
    }
}

TEST(SettingsDialogTest, AnEmptyLanguageFolderListsNothingAndOkStoresNoLanguage) {
    test::TempDir dir;
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(LanguageFileNames(dir / "missing").empty());
    std::filesystem::create_directories(dir / "language" / "sub");
    LanguageState language;
    language.Folders = {dir / "nowhere", dir / "language"};
    // The listed folder passes over the entry that does not exist and takes the language folder
    // after it.
    EXPECT_EQ(ListedLanguageFolder(language), dir / "language");

    FrmSettings settings(language, Settings(dir / "glora.ini"),
                         DesktopPaths{dir / "data", dir / "config"}, dir.Path(), nullptr);
    EXPECT_EQ(settings.Combo1()->count(), 0) << "folders are not languages";
    EXPECT_EQ(settings.Combo1()->currentIndex(), -1);
    // Label2 acts as OK here. With nothing picked it writes an empty language and leaves LangFile
    // at its default.
    Click(settings.Label2(), {2, 2});
    EXPECT_EQ(Settings(dir / "glora.ini").Read("language"), "");
    EXPECT_EQ(language.LangFile, "english.lng");

    // The files are created zulu first but come back english first, so the names are sorted; the
    // subfolder never appears.
    std::ofstream(dir / "language" / "zulu.lng") << "";
    std::ofstream(dir / "language" / "english.lng") << "";
    EXPECT_EQ(LanguageFileNames(dir / "language"),
              (std::vector<std::string>{"english.lng", "zulu.lng"}));
}

}  // namespace
}  // namespace glora
