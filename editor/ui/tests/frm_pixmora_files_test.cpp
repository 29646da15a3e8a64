// The window with its file commands: dialogs, chooser, recent menu, drops, the command line,
// the settings dialog and quitting, driven through the real window and its real dialogs.
#include <fstream>
#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include "codec/icon_reader.h"
#include "codec/icon_writer.h"
#include "codec/image_list.h"
#include "common/recent_store.h"
#include "common/settings.h"
#include "common/user_store.h"
#include "common/widgets/frm_hot_spot.h"
#include "common/widgets/frm_multi_icon_dialog.h"
#include "common/widgets/link_label.h"
#include "common/widgets/message_box_question.h"
#include "common/widgets/message_box_sink.h"
#include "common/widgets/qt_file_dialog.h"
#include "common/widgets/tavel_cool_button.h"
#include "common/widgets/tool_button.h"
#include "editor/model/editor.h"
#include "editor/model/file_commands.h"
#include "editor/ui/canvas_view.h"
#include "editor/ui/chooser_window.h"
#include "editor/ui/frm_pixmora.h"
#include "editor/ui/frm_settings.h"
#include "editor/ui/image_strip_view.h"
#include "editor/ui/palette_panel_view.h"
#include "editor/ui/pixmora_menus.h"
#include "editor/ui/preview_box.h"
#include "testing/codec_fixtures.h"
#include "testing/icon_images_fixtures.h"
#include "testing/recording_message_sink.h"
#include "testing/widgets/ui_test_support.h"

namespace glora {
namespace {

using test::Bytes;
using test::Click;
using test::ModalScript;
using test::WaitFor;

// Language file for the tests; the assertions compare against these texts ("Open Icon", "Saved",
// "Gone", "Only icons" and others), so changing an entry here means changing the matching
// expectation below.
constexpr const char* kEnglish =
    "[main]\n47=&File\n128=Untitled\n129=Saved\n130=Modified\n131=Open Icon\n"
    "132=Not an icon\n133=Gone\n141=Only icons\n143=Save Icon As\n181=Choose an Image\n"
    "185=Open\n197=Settings\n198=Save changes to\n303=Not an icon\n";
// Second language with only four entries; the settings test switches to it and expects "&Файл" and
// "Настройки" to show at once, so those two entries must stay.
constexpr const char* kRussian = "[main]\n47=&Файл\n129=Сохранено\n197=Настройки\n";

// Builds the bytes of a one-image icon file of `size` pixels square; a `colorCount` of -1 is the
// true-colour case that Tierset uses.
Bytes IconOf(int size, int colorCount) {
    Surface mask = test::MakeMask(size);
    Surface image = test::MakePicture(size, colorCount);
    // The picture goes through BlackenTransparent with its mask before encoding, so the encoded
    // colour data matches the mask.
    test::BlackenTransparent(mask, image);
    // A fresh CodecState for each call, so every file is encoded from a default state.
    CodecState codec;
    return EncodeIconFile(codec, mask, image, colorCount);
}

// Images 16 x 16 at 16 colours, 32 x 32 at 256 and 48 x 48 in true colour.
Bytes Tierset() {
    // The tests depend on this order: chooser row 0 is the 16 x 16 image and row 1 the 32 x 32
    // one.
    return test::JoinIconFiles({IconOf(16, 16), IconOf(32, 256), IconOf(48, -1)});
}

// Builds a real window over a temporary folder, wired to the real dialogs and FileCommands; modal
// dialogs are answered by handlers queued on m_script, in the order they were queued.
class WiredWindowTest : public ::testing::Test {
  protected:
    WiredWindowTest() {
        // The language files and folder are set up before the window exists and before Start loads
        // it, so the first texts come from kEnglish.
        std::filesystem::create_directories(m_dir / "language");
        std::ofstream(m_dir / "language" / "english.lng") << kEnglish;
        std::ofstream(m_dir / "language" / "russian.lng") << kRussian;
        m_language.Folders = {m_dir / "language"};
        m_window = std::make_unique<FrmPixmora>(m_editor, m_language, m_messages, m_dir.Path());
        // The dialogs can only take the window as parent here, because the window is built in the
        // constructor body.
        m_dialog.SetParent(m_window.get());
        m_chooser.SetParent(m_window.get());
        m_hotSpot.SetParent(m_window.get());
        // The store, settings ini and desktop folders all sit under the temporary folder; the
        // settings test later reads glora.ini and looks under data for the desktop entry.
        m_window->SetFileCommands({&m_files, &m_recent, &m_store, m_dir / "glora.ini",
                                   DesktopPaths{m_dir / "data", m_dir / "config"}});
    }
    // Start-up as the program runs it; the store may be filled before.
    void Start(const std::string& commandLine = {}) {
        // Load, show, then FinishStartUp: the command line is handled last, after the window is
        // already on screen.
        m_window->Load();
        m_window->show();
        m_window->FinishStartUp(commandLine);
    }

    QAction* Action(MenuItem item) const { return m_window->Menus().Item(item); }
    std::filesystem::path Write(const std::string& name, const Bytes& bytes) {
        test::WriteAll(m_dir / name, bytes);
        return m_dir / name;
    }
    // Centre of a canvas cell in widget pixels; with a CellSize of 15, cell (5, 6) gives (5*15+7,
    // 6*15+7) = (82, 97).
    QPoint Cell(int cx, int cy) const {
        const int cs = m_editor.View().CellSize;
        return {cx * cs + cs / 2, cy * cs + cs / 2};
    }
    // The canvas is enabled again 250 ms after an open.
    void WaitForCanvas() {
        // Three seconds allows for the 250 ms delay with plenty of margin; the assertion fails the
        // test if the canvas stays off.
        ASSERT_TRUE(WaitFor([this] { return m_window->PicMain()->isEnabled(); }, 3000));
    }
    // Answers the next file dialog with `path`.
    void ChooseFile(const std::filesystem::path& path, const QString& title) {
        // Only queues the answer, so it must be called before the action that opens the dialog;
        // the title check runs when the dialog appears.
        m_script.Then<QFileDialog>([path, title](QFileDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), title);
            test::AnswerFileDialog(dialog, path);
        });
    }
    // Only the texts of the messages shown so far, in order; the icon and title are read from
    // m_messages.shown directly.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& m : m_messages.shown) texts.push_back(m.text);
        return texts;
    }

    // Members are built in declaration order, so m_dir exists before the store's path is taken,
    // m_language comes before the sinks and dialogs, and m_editor and m_recent come before
    // m_files; m_window is declared last, so it is destroyed first.
    test::TempDir m_dir;
    LanguageState m_language;
    test::ScriptedMessages m_messages;
    // "Pixwright" is the title the tests expect on every message box.
    MessageBoxSink m_sink{m_language, m_messages, "Pixwright"};
    MessageBoxQuestion m_questions{m_language, m_messages, "Pixwright"};
    QtFileDialog m_dialog{m_language};
    QtImageChooser m_chooser{m_language};
    QtHotSpotDialog m_hotSpot{m_language};
    Editor m_editor;
    RecentMenu m_recent;
    UserStore m_store{m_dir / "registry.ini"};
    // FileCommands gets the editor, the recent menu and the five dialog and message services it
    // asks through.
    FileCommands m_files{
        m_editor, m_recent, {&m_dialog, &m_questions, &m_chooser, &m_hotSpot, &m_sink}};
    // The tests check Done() for handlers that never ran and `unexpected` for dialogs no handler
    // was queued for.
    ModalScript m_script;
    std::unique_ptr<FrmPixmora> m_window;
};

TEST_F(WiredWindowTest, OpensTheSecondImageOfATiersetPaintsAndSavesItInPlace) {
    const auto path = Write("set.ico", Tierset());
    Start();
    // Two answers are queued in order: first the file dialog, then the image chooser it leads to.
    ChooseFile(path, "Open Icon");
    m_script.Then<FrmMultiIconDialog>([](FrmMultiIconDialog* chooser) {
        EXPECT_EQ(chooser->windowTitle(), "Choose an Image");
        ASSERT_EQ(chooser->LstIcons()->count(), 3);
        // The chooser starts on row 0, whose preview is 16 wide; picking row 1 changes the preview
        // to 32 before Ok is clicked.
        EXPECT_EQ(chooser->LstIcons()->currentRow(), 0);
        EXPECT_EQ(chooser->PicPreview().width(), 16);
        chooser->LstIcons()->setCurrentRow(1);
        EXPECT_EQ(chooser->PicPreview().width(), 32);
        Click(chooser->CmdOk(), {2, 2});
    });
    // Triggering runs the modal dialogs before it returns, so the script is already finished on
    // the next line.
    Action(MenuItem::kMnuOpen)->trigger();
    EXPECT_TRUE(m_script.Done());
    EXPECT_EQ(m_script.unexpected, 0);

    EXPECT_EQ(m_editor.Document().IconSize(), 32);
    // The document remembers that it came from a file with several images; that is what enables
    // kMnuMulti.
    EXPECT_TRUE(m_editor.Document().bFromTierset);
    EXPECT_EQ(m_window->windowTitle(), "Pixwright - set.ico");
    EXPECT_EQ(m_window->FilePanel()->text(), "set.ico");
    EXPECT_TRUE(Action(MenuItem::kMnuMulti)->isEnabled());
    EXPECT_TRUE(Action(MenuItem::kMnuRecent1)->isVisible());
    // The "&1" prefix makes the digit the menu mnemonic.
    EXPECT_EQ(Action(MenuItem::kMnuRecent1)->text(), "&1 set.ico");
    // The click that closed the chooser must not paint: the canvas waits for TmrEnable.
    EXPECT_FALSE(m_window->PicMain()->isEnabled());
    EXPECT_TRUE(m_window->TmrEnable()->isActive());
    WaitForCanvas();

    Click(m_window->PicMain(), Cell(5, 6));
    // A click on cell (5, 6) marks the document dirty, so Save has something to write.
    ASSERT_TRUE(m_editor.Document().bDirty);
    // No answer is queued: saving a named document writes in place without a dialog.
    Action(MenuItem::kMnuSave)->trigger();
    EXPECT_FALSE(m_editor.Document().bDirty);
    EXPECT_EQ(m_window->StatePanel()->text(), "Saved");
    EXPECT_TRUE(Shown().empty());

    // The rewritten file keeps three images; the edited one comes first.
    const Bytes written = test::ReadAll(path);
    // The file is read back from disk: it still holds three images.
    ASSERT_EQ(GetIconCount(ByteView(written)), 3);
    IconImageList list;
    ASSERT_TRUE(ListIconImages(ByteView(written), 3, list));
    CodecState codec;
    // ChosenFormat picks listed image 0 as the one DecodeIconImage decodes, which is the 32 x 32
    // one that was edited.
    codec.ChosenFormat = FormatOfListedImage(list, 0);
    // Decode messages go to this sink, so they never reach m_messages.
    test::RecordingMessageSink quiet;
    ASSERT_TRUE(DecodeIconImage(codec, ByteView(written), quiet));
    EXPECT_EQ(codec.DecodedColor->Width(), 32);
    // The painted cell is opaque black in both mask and colour; pixel (0, 0) still matches the
    // document's mask.
    EXPECT_EQ(codec.DecodedMask->GetPixel(5, 6), kBlack);
    EXPECT_EQ(codec.DecodedColor->GetPixel(5, 6), kBlack);
    EXPECT_EQ(codec.DecodedMask->GetPixel(0, 0), m_editor.Document().PicMask.GetPixel(0, 0));
}

// The strip beside the canvas lists the file's images with the one being edited selected; a
// click on another edits that one.
TEST_F(WiredWindowTest, TheImageStripListsTheFilesImagesAndAClickEditsOne) {
    // A modern icon with ten images, all decodable.
    const auto path = Write("modern.ico", test::MakeModernIcon(/*withUndecodable=*/false));
    Start();
    ImageStripView* strip = m_window->ImageStrip();
    // The strip stays hidden until a file is open.
    EXPECT_FALSE(strip->isVisible());
    ChooseFile(path, "Open Icon");
    m_script.Then<FrmMultiIconDialog>([](FrmMultiIconDialog* chooser) {
        ASSERT_EQ(chooser->LstIcons()->count(), 10);
        chooser->LstIcons()->setCurrentRow(9);
        // The 256 image previewed whole in the box, scaled down.
        EXPECT_EQ(chooser->PicPreview().size(), QSize(64, 64));
        Click(chooser->CmdOk(), {2, 2});
    });
    Action(MenuItem::kMnuOpen)->trigger();
    EXPECT_TRUE(m_script.Done());
    ASSERT_EQ(m_editor.Document().IconSize(), 256);
    EXPECT_TRUE(strip->isVisible());
    ASSERT_EQ(strip->count(), 10);
    EXPECT_EQ(strip->currentRow(), 9);
    // Strip labels use the multiplication sign U+00D7; row 6 holds the 64 x 64 image.
    EXPECT_EQ(strip->item(6)->text(), QString::fromUtf8("64\u00d764"));
    WaitForCanvas();

    QListWidgetItem* item = strip->item(6);
    // The item is scrolled into view first, so its visual rect lies inside the viewport and the
    // click lands on it.
    strip->scrollToItem(item);
    Click(strip->viewport(), strip->visualItemRect(item).center());
    // A strip click switches the image being edited at once, with no dialog and no message.
    EXPECT_EQ(m_editor.Document().IconSize(), 64);
    EXPECT_EQ(strip->currentRow(), 6);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(WiredWindowTest, SaveButtonWithAChosenDepthSavesAsOnceThenSaves) {
    Start();
    // Painting makes the untitled document dirty.
    Click(m_window->PicMain(), Cell(1, 1));
    const auto target = m_dir / "new.ico";
    // Row 2 of the save button's chooser: 256 colours.
    QWidget* save = m_window->tBt(2);
    test::Press(save, {save->width() - 4, save->height() / 2});
    ChooserWindow* chooser = m_window->OpenChooser();
    ASSERT_NE(chooser, nullptr);
    // Centre of chooser row 2: 30 pixels in and 2.5 rows down from the client origin; with a
    // kRowHeight of 20 that is y = 50.
    const QPoint row2 = ChooserWindow::ClientOrigin() +
                        QPoint(30, 2 * ChooserWindow::kRowHeight + ChooserWindow::kRowHeight / 2);
    test::Drag(chooser, row2);
    test::Release(chooser, row2);
    // The document is untitled, so the first plain click saves as.
    ChooseFile(target, "Save Icon As");
    Click(save, {4, save->height() / 2});
    EXPECT_TRUE(m_script.Done());
    const Bytes written = test::ReadAll(target);
    // 22 bytes is the 6-byte ICO header plus one 16-byte directory entry.
    ASSERT_GE(written.size(), 22u);
    // Offset 6 into the first directory entry is its bit count; 8 bits per pixel means 256
    // colours.
    EXPECT_EQ(test::U16At(written, 6 + 6), 8) << "saved at 256 colours";
    EXPECT_EQ(m_window->windowTitle(), "Pixwright - new.ico");
    EXPECT_EQ(Action(MenuItem::kMnuRecent1)->text(), "&1 new.ico");

    // A plain click on the save button writes the same file again, without a dialog.
    Click(m_window->PicMain(), Cell(2, 2));
    // The file now has a name, so this click writes it again; `unexpected` staying 0 shows that no
    // dialog opened.
    Click(m_window->tBt(2), {4, m_window->tBt(2)->height() / 2});
    EXPECT_FALSE(m_editor.Document().bDirty);
    EXPECT_EQ(m_script.unexpected, 0);
}

TEST_F(WiredWindowTest, RecentFilesComeFromTheStoreOpenAndGoBackAtQuit) {
    const auto one = Write("one.ico", IconOf(16, 16));
    const auto gone = m_dir / "gone.ico";
    // gone.ico is never written, so the second recent entry names a missing file.
    ASSERT_TRUE(m_store.WriteValue(kRecentFilesKey, "1.", one.string()));
    ASSERT_TRUE(m_store.WriteValue(kRecentFilesKey, "2.", gone.string()));
    Start();
    EXPECT_TRUE(Action(MenuItem::kMnuRecent0)->isVisible());
    EXPECT_EQ(Action(MenuItem::kMnuRecent1)->text(), "&1 one.ico");
    EXPECT_EQ(Action(MenuItem::kMnuRecent2)->text(), "&2 gone.ico");

    // A missing file says so and leaves the list.
    Action(MenuItem::kMnuRecent2)->trigger();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Gone"});
    EXPECT_EQ(m_messages.shown.at(0).icon, MessageIcon::kWarning);
    EXPECT_FALSE(Action(MenuItem::kMnuRecent2)->isVisible());

    Action(MenuItem::kMnuRecent1)->trigger();
    EXPECT_EQ(m_editor.Document().CurFile, one.string());
    EXPECT_EQ(m_editor.Document().IconSize(), 16);
    // A file with a single image leaves kMnuMulti off.
    EXPECT_FALSE(Action(MenuItem::kMnuMulti)->isEnabled())
        << "a single-image file has no other images";

    // Close succeeds because the document is unchanged; the list written back holds only one.ico,
    // so "2." is gone, and the folder key is stored as well.
    EXPECT_TRUE(m_window->close());
    EXPECT_EQ(m_store.ReadValue(kRecentFilesKey, "1."), one.string());
    EXPECT_FALSE(m_store.ReadValue(kRecentFilesKey, "2.").has_value());
    EXPECT_TRUE(m_store.ReadValue(kRecentFolderKey, kRecentFolderName).has_value());
}

TEST_F(WiredWindowTest, ADroppedFileOpensAndANonIconIsRefused) {
    const auto one = Write("dropped.ico", IconOf(48, -1));
    // A two-byte text file that is not an icon.
    const auto text = Write("notes.txt", Bytes{'h', 'i'});
    Start();
    auto drop = [this](const std::filesystem::path& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path.string()))});
        // Dropped on the preview box: the window takes files dropped on its panels.
        QWidget* target = m_window->picBack();
        const QPointF at(5, 5);
        // The enter event must be accepted before the drop is sent, as in a real drag.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        EXPECT_TRUE(dropped.isAccepted());
    };
    drop(one);
    // The test waits instead of checking at once, so the open need not finish inside the drop
    // event.
    ASSERT_TRUE(WaitFor([this] { return !m_editor.Document().CurFile.empty(); }));
    EXPECT_EQ(m_editor.Document().IconSize(), 48);
    EXPECT_EQ(m_window->windowTitle(), "Pixwright - dropped.ico");

    drop(text);
    ASSERT_TRUE(WaitFor([this] { return !m_messages.shown.empty(); }));
    // The refusal names the file after a blank line, and the icon opened earlier stays open.
    EXPECT_EQ(Shown(), std::vector<std::string>{"Not an icon\n\n" + text.string()});
    EXPECT_EQ(m_editor.Document().CurFile, one.string());
}

TEST_F(WiredWindowTest, CommandLineOpensAnIconInAnyCaseAndRefusesOtherFiles) {
    const auto upper = Write("UPPER.ICO", IconOf(32, 2));
    Start();
    // picture.bmp is never written; the name alone is enough for "Only icons", and nothing opens.
    m_window->HandleCommandLine((m_dir / "picture.bmp").string());
    ASSERT_EQ(Shown(), std::vector<std::string>{"Only icons"});
    EXPECT_EQ(m_messages.shown[0].title, "Pixwright");
    EXPECT_TRUE(m_editor.Document().CurFile.empty());
    // The upper-case .ICO extension is accepted.
    m_window->HandleCommandLine(upper.string());
    EXPECT_EQ(m_editor.Document().CurFile, upper.string());
    EXPECT_EQ(m_window->FilePanel()->text(), "UPPER.ICO");
}

// An icon named on the command line paints with the colour of swatch 0, which shows pressed;
// the state panel does not call the fresh document modified.
TEST_F(WiredWindowTest, CommandLineIconStartsWithSwatchZeroOnTheLeftButton) {
    // The number is surrounded by spaces and ends in CRLF; ToolColor[0] must still come out as
    // 255.
    std::ofstream(m_dir / "pal.idx", std::ios::binary) << " 255 \r\n";  // swatch 0: red
    const auto icon = Write("face.ico", IconOf(16, 2));
    Start(icon.string());
    EXPECT_EQ(m_editor.Document().CurFile, icon.string());
    EXPECT_EQ(m_editor.Session().ToolColor[0], 255);
    EXPECT_TRUE(m_window->Frame1()->Swatch(0)->Pressed());
    // A document opened from the command line shows "Saved", not "Modified".
    EXPECT_EQ(m_window->StatePanel()->text(), "Saved");
}

TEST_F(WiredWindowTest, SettingsSwitchTheLanguageLiveAndOnlyOkStoresIt) {
    // Set before Start, so the combo opens on english.lng.
    m_language.LangFile = "english.lng";
    Start();
    QAction* file = Action(MenuItem::kMnuFile);
    ASSERT_EQ(file->text(), "&File");

    m_script.Then<FrmSettings>([file](FrmSettings* settings) {
        QComboBox* list = settings->Combo1();
        // Exactly the two .lng files written by the fixture.
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->currentText(), "english.lng");
        list->setCurrentIndex(list->findText("russian.lng"));
        EXPECT_EQ(file->text(), "&Файл") << "the main window follows at once";
        EXPECT_EQ(settings->windowTitle(), "Настройки");
        // Label3 closes the dialog without Ok; the language chosen in it stays in force but is not
        // written to glora.ini, and no desktop entry is created.
        Click(settings->Label3(), {2, 2});
    });
    Action(MenuItem::kMnuAssociate)->trigger();
    EXPECT_TRUE(m_script.Done());
    EXPECT_EQ(m_language.LangFile, "russian.lng") << "Cancel keeps the language in force";
    EXPECT_EQ(file->text(), "&Файл");
    // Read returns an empty string for a key that was never stored.
    EXPECT_EQ(Settings(m_dir / "glora.ini").Read("language"), "");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "data" / "applications" / "pixwright.desktop"));

    // Ok stores the language and the association.
    m_script.Then<FrmSettings>([](FrmSettings* settings) {
        EXPECT_EQ(settings->Combo1()->currentText(), "russian.lng");
        // Not checked, since no association exists yet.
        EXPECT_FALSE(settings->Check1()->isChecked());
        settings->Combo1()->setCurrentIndex(settings->Combo1()->findText("english.lng"));
        settings->Check1()->setChecked(true);
        // Label2 acts as Ok: it stores the language and creates the association.
        Click(settings->Label2(), {2, 2});
    });
    // Toolbar button 15 opens the same settings dialog as kMnuAssociate.
    Click(m_window->tBt(15), {4, 4});
    EXPECT_TRUE(m_script.Done());
    EXPECT_EQ(file->text(), "&File");
    EXPECT_EQ(Settings(m_dir / "glora.ini").Read("language"), "english.lng");
    EXPECT_TRUE(IsIcoAssociated(DesktopPaths{m_dir / "data", m_dir / "config"}, m_dir.Path()));
    EXPECT_EQ(m_script.unexpected, 0);
}

TEST_F(WiredWindowTest, QuittingAsksAboutAChangedDocument) {
    Start();
    Click(m_window->PicMain(), Cell(2, 2));
    // With Cancel, close returns false and the document stays dirty.
    m_messages.answer = MessageAnswer::kCancel;
    EXPECT_FALSE(m_window->close());
    ASSERT_EQ(m_messages.shown.size(), 1u);
    // The question joins the "Save changes to" and "Untitled" texts with ".ico?".
    EXPECT_EQ(m_messages.shown[0].text, "Save changes to Untitled.ico?");
    EXPECT_EQ(m_messages.shown[0].title, "Pixwright");
    EXPECT_TRUE(m_editor.Document().bDirty);
    // Yes with no name given stays.
    m_messages.answer = MessageAnswer::kYes;
    // Yes leads to a save dialog; rejecting it keeps the window open.
    m_script.Then<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(m_window->close());
    m_messages.answer = MessageAnswer::kNo;
    // No closes without saving, and the document is no longer dirty.
    EXPECT_TRUE(m_window->close());
    EXPECT_FALSE(m_editor.Document().bDirty);
}

TEST_F(WiredWindowTest, NewIconOfAChangedDocumentCanBeRefused) {
    Start();
    Click(m_window->PicMain(), Cell(2, 2));
    m_messages.answer = MessageAnswer::kCancel;
    // With Cancel, the new icon is refused: the size stays 32 and the painted cell stays opaque
    // black.
    Action(MenuItem::kMnuIconSize2)->trigger();
    EXPECT_EQ(m_editor.Document().IconSize(), 32);
    EXPECT_EQ(m_editor.Document().PicMask.GetPixel(2, 2), kBlack);
    EXPECT_EQ(m_editor.Document().PicImage.GetPixel(2, 2), kBlack);
}

TEST_F(WiredWindowTest, QuittingAChangedDocumentAsksAndYesSavesUnderANewName) {
    Start();
    Click(m_window->PicMain(), Cell(3, 3));
    m_messages.answer = MessageAnswer::kCancel;
    EXPECT_FALSE(m_window->close());
    ASSERT_EQ(Shown(), std::vector<std::string>{"Save changes to Untitled.ico?"});
    // The quit question uses the question icon.
    EXPECT_EQ(m_messages.shown[0].icon, MessageIcon::kQuestion);

    // Yes on an untitled icon asks for a name; cancelling that dialog stays.
    m_messages.answer = MessageAnswer::kYes;
    m_script.Then<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(m_window->close());
    EXPECT_TRUE(m_editor.Document().bDirty);

    const auto target = m_dir / "kept.ico";
    // This time the save dialog is answered, so close writes kept.ico and succeeds; the new file
    // becomes recent entry 1 in the store.
    ChooseFile(target, "Save Icon As");
    EXPECT_TRUE(m_window->close());
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_EQ(m_store.ReadValue(kRecentFilesKey, "1."), target.string());
    EXPECT_EQ(m_script.unexpected, 0);
}

}  // namespace
}  // namespace glora
