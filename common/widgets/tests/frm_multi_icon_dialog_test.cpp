// The image chooser of a multi-image file on its own: the preview of the selected line, the
// greyed lines, the ways out, and the texts a program gives it.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "common/widgets/frm_multi_icon_dialog.h"
#include "common/widgets/image_line_words.h"
#include "common/widgets/link_label.h"
#include "testing/widgets/ui_test_support.h"

namespace glora {
namespace {

// Colours here keep red in the low byte: this value comes back from the preview as qRgb(255, 0,
// 0).
constexpr Color kRed = 0x0000FF;

// Line 0: a 16 x 16 image, transparent but for a red pixel at (1, 1) and an inverse white
// pixel at (2, 2); line 1: no preview (the decoder refused it).
class PreviewDouble : public ChooserPreviewSource {
  public:
    // Each request is recorded so tests can see which lines were previewed. Only item 0 decodes.
    // Its mask is white except at (1, 1), so that is the one opaque pixel. Elsewhere, a black
    // colour under the white mask shows through as transparent, and the white colour at (2, 2)
    // inverts.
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
    // Each request is recorded, and item 2 is refused; the Enter test relies on this to see the
    // chooser stay open.
    bool ConfirmOpen(int item) override {
        confirmed.push_back(item);
        return item != 2;
    }
    std::vector<int> asked;
    std::vector<int> confirmed;
};

// Selected becomes the index of the first editable image, so {false, true, false} gives 1. With no
// editable image, Selected keeps the list's own default.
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
    // Texts 181 and 185 become the window title and the open button's text, as the next two checks
    // show.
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
    // Transparent preview pixels take the colour of the Picture1 box, so that colour is the
    // expected value.
    const QRgb back =
        chooser.findChild<QWidget*>("Picture1")->palette().color(QPalette::Window).rgb();
    EXPECT_EQ(preview.pixel(0, 0), back) << "transparent shows the box";
    EXPECT_EQ(preview.pixel(1, 1), qRgb(255, 0, 0));
    // XOR with 0x00FFFFFF flips the three colour channels and leaves alpha alone.
    EXPECT_EQ(preview.pixel(2, 2), back ^ 0x00FFFFFFu) << "inverse inverts the box";

    chooser.LstIcons()->setCurrentRow(1);
    EXPECT_TRUE(chooser.PicPreview().isNull()) << "a refused line leaves the preview empty";
    // Selecting a line does not choose it; Chosen stays -1 until the open button accepts it.
    EXPECT_EQ(chooser.Chosen(), -1);
    QTest::mouseClick(chooser.CmdOk(), Qt::LeftButton, {}, {2, 2});
    EXPECT_EQ(chooser.Chosen(), 1);
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
}

// The codec's lines speak the program's language; a word the language lacks stays English.
TEST(ImageChooserTest, SaysTheDepthsInTheProgramsLanguage) {
    test::TestLanguage language("281=16 цветов\n283=Полноцветный\n" +
                                std::to_string(kTextUnreadableImage) + "=не читается\n");
    IconImageList list;
    const auto add = [&list](ListedImageKind kind, int side, int bits) {
        ListedImage image{kind, side, side, bits, side == 32};
        // ImageLine numbers its lines from 1 with three digits, so the first image, index 0,
        // becomes "001".
        list.Lines.push_back(ImageLine(static_cast<int>(list.Images.size()), image));
        list.ItemData.push_back(bits);
        list.Images.push_back(image);
    };
    add(ListedImageKind::kBitmap, 32, 4);
    add(ListedImageKind::kBitmap, 48, 32);
    add(ListedImageKind::kPng, 256, 32);
    add(ListedImageKind::kBitmap, 16, 8);
    add(ListedImageKind::kUnreadable, 0, 0);
    PreviewDouble source;
    FrmMultiIconDialog chooser(language.State(), list, source);
    QStringList shown;
    for (int i = 0; i < chooser.LstIcons()->count(); ++i)
        shown << chooser.LstIcons()->item(i)->text();
    // "256 Color" stays English because this language lacks its text. A PNG line names its format
    // instead of a depth, and the unreadable line shows no size.
    EXPECT_EQ(shown, (QStringList{"001: 32 x 32 - 16 цветов", "002: 48 x 48 - Полноцветный",
                                  "003: 256 x 256 - PNG", "004: 16 x 16 - 256 Color",
                                  "005: не читается"}));
}

// The modal chooser answers -1 when closed by Escape, and shows the texts its program gives it.
TEST(ImageChooserTest, EscapePicksNothingAndTheProgramNamesTheAction) {
    test::TestLanguage language(
        "183=Choose the image to open:\n297=Choose the image to add:\n298=Add\n");
    const IconImageList list = ListOf({"001: 16 x 16 - 16 Color"}, {4}, {true});
    PreviewDouble source;
    // ImageChooserTexts replaces the default prompt (183) with 297 and the button text with 298.
    QtImageChooser chooser(language.State(), ImageChooserTexts{297, 298});
    QString prompt, link;
    // The timer has no receiver and fires inside ChooseImage's modal loop, so the open dialog is
    // found as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FrmMultiIconDialog*>(QApplication::activeModalWidget());
        // An ASSERT inside the lambda only leaves the lambda, so the outer test still continues.
        ASSERT_NE(dialog, nullptr);
        prompt = dialog->findChild<QLabel*>("Label1")->text();
        link = dialog->CmdOk()->text();
        // Escape rejects the dialog, and ChooseImage then answers -1.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(chooser.ChooseImage(list, source), -1);
    EXPECT_EQ(prompt, "Choose the image to add:");
    EXPECT_EQ(link, "Add");
}

// Lines the program cannot take are greyed and previewed by nobody; Enter opens the selected line,
// and one that cannot be opened keeps the chooser up after saying why.
TEST(ImageChooserTest, GreysWhatCannotBeOpenedAndEnterOpens) {
    test::TestLanguage language("");
    const IconImageList list =
        ListOf({"001: 256 x 256 - PNG", "002: 16 x 16 - 16 Color", "003: 64 x 64 - True Color"},
               {24, 4, 24}, {false, true, false});
    PreviewDouble source;
    FrmMultiIconDialog chooser(language.State(), list, source);
    QListWidget* lines = chooser.LstIcons();
    // Row 1 is current because it is the first editable line.
    EXPECT_EQ(lines->currentRow(), 1);
    // Greyed lines share one foreground colour that differs from the colour of an editable line.
    EXPECT_NE(lines->item(0)->foreground().color(), lines->item(1)->foreground().color());
    EXPECT_EQ(lines->item(0)->foreground().color(), lines->item(2)->foreground().color());

    QTest::keyClick(lines, Qt::Key_Down);
    EXPECT_EQ(lines->currentRow(), 2);
    // Return on row 2 asks ConfirmOpen(2), which the double refuses, so nothing is chosen.
    QTest::keyClick(lines, Qt::Key_Return);
    EXPECT_EQ(source.confirmed, std::vector<int>{2});
    EXPECT_EQ(chooser.Chosen(), -1);
    // Result stays 0, not Accepted, while the chooser remains open.
    EXPECT_EQ(chooser.result(), 0) << "the chooser stays";
    QTest::keyClick(lines, Qt::Key_Up);
    // The keypad Enter key opens the line just as Return does.
    QTest::keyClick(lines, Qt::Key_Enter);
    EXPECT_EQ(chooser.Chosen(), 1);
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace glora
