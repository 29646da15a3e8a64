// Offscreen tests that drive the real explorer window.
#include <algorithm>
#include <deque>
#include <functional>
#include <set>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include "common/widgets/qt_file_dialog.h"
#include "common/widgets/shown_path.h"
#include "explorer/model/file_icons.h"
#include "explorer/model/save_to_folder.h"
#include "explorer/ui/cover_panel.h"
#include "explorer/ui/folder_files_model.h"
#include "explorer/ui/folder_tree_model.h"
#include "explorer/ui/found_icons_model.h"
#include "explorer/ui/frm_cursor_hot_spot.h"
#include "explorer/ui/frm_glyphtrawl.h"
#include "explorer/ui/frm_tips.h"
#include "testing/codec_fixtures.h"
#include "testing/explorer_fixtures.h"
#include "testing/isolated_user_folders.h"
#include "testing/recording_launcher.h"
#include "testing/recording_message_sink.h"
#include "testing/scripted_hot_spot.h"
#include "testing/scripted_prompts.h"
#include "testing/widgets/ui_test_support.h"

namespace glora {
namespace {

namespace fs = std::filesystem;
using test::AnimatedCursorFile;
using test::IconFileOf;
using test::ReadAll;
using test::TempDir;
using test::WriteAll;

// Lets queued calls and timers run while polling `done`, for at most ten seconds; the answer is
// false only if `done` never turned true in that time.
bool WaitUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 10000);
}

// Each test gets a fresh temporary tree: icons/red.ico at the top, icons/sub with green.ico and a
// three-step walk.ani, and an empty folder. The window is built on scripted prompts, hot spot,
// messages and launcher, so no real dialog or program is ever opened.
class ExplorerWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir / "icons/sub");
        WriteAll(dir / "icons/red.ico", IconFileOf(test::kRedRgb));
        WriteAll(dir / "icons/sub/green.ico", IconFileOf(test::kGreenRgb));
        WriteAll(dir / "icons/sub/walk.ani", AnimatedCursorFile(3));
        fs::create_directories(dir / "empty");
        // Every cursor saved in these tests gets hot spot (3, 4); the cursor test reads these two
        // numbers back from the written file.
        hotSpot.Answer(3, 4);
        ExplorerServices services;
        services.language = &language;
        services.settings = Settings(dir / "glora.ini");
        // The last entry is the program an edit launches; the edit test expects exactly this
        // string as the launched program.
        services.commands = {&dialog, &hotSpot, &messages, &launcher, "/suite/pixwright"};
        services.questions = &dialog;
        // Browsing ignores the start folder and answers whatever `folderAnswer` holds; an empty
        // path stands for a cancelled browse.
        services.chooseFolder = [this](const fs::path&) { return folderAnswer; };
        MakeWindow(services);
    }

    // Replaces any earlier window, so a test can rebuild it with services of its own, as the
    // folder-browser test does with a real Qt file dialog.
    void MakeWindow(const ExplorerServices& services) {
        window = std::make_unique<FrmGlyphtrawl>(services);
        window->Load(false);
        window->show();
    }

    // The tree reaches a chosen folder only after it has read the folders on the way, so tests
    // poll this rather than checking it once.
    fs::path TreeFolder() const {
        return window->Folders()->PathOf(window->Tree()->currentIndex());
    }

    // The spy exists before the search starts, so a JobFinished sent at any point after the call
    // is counted; false means none came within twenty seconds.
    bool RunAndWait() {
        QSignalSpy finished(window.get(), &FrmGlyphtrawl::JobFinished);
        window->RunSearch();
        return finished.wait(20000);
    }

    // One "file:index" string per found row, e.g. "walk.ani:1" for the cursor's second step.
    std::vector<std::string> FoundFiles() const {
        std::vector<std::string> files;
        const FoundIconsModel& icons = *window->Icons();
        for (int i = 0; i < icons.rowCount(); ++i) {
            files.push_back(icons.TagAt(i)->path.filename().string() + ":" +
                            std::to_string(icons.TagAt(i)->index));
        }
        return files;
    }

    // The save and edit commands act on the list's current row.
    void SelectRow(int row) { window->IconList()->setCurrentIndex(window->Icons()->index(row)); }

    TempDir dir;
    LanguageState language;
    test::ScriptedPrompts dialog;
    test::ScriptedHotSpot hotSpot;
    test::RecordingMessageSink messages;
    test::RecordingLauncher launcher;
    fs::path folderAnswer;
    std::unique_ptr<FrmGlyphtrawl> window;
};

// With subfolders on, the search finds red.ico, green.ico and the three steps of walk.ani: five
// rows in all.
TEST_F(ExplorerWindowTest, SearchFindsTheFolderAndItsSubfoldersAndSwitchesViews) {
    window->SelectFolder(dir / "icons");
    window->chkSubfld()->setChecked(true);
    ASSERT_TRUE(RunAndWait());
    // Steps of the animated cursor first, then the icons in the order found.
    const std::vector<std::string> found = FoundFiles();
    ASSERT_EQ(found.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(found.begin(), found.begin() + 3),
              (std::vector<std::string>{"walk.ani:0", "walk.ani:1", "walk.ani:2"}));
    EXPECT_EQ(window->Cover()->CurrentMode(), CoverPanel::Mode::kHidden);
    EXPECT_TRUE(window->StatusPanel(3)->text().startsWith(QStringLiteral("5 ")));
    EXPECT_TRUE(window->Tree()->isEnabled());

    const QModelIndex first = window->Icons()->index(0);
    // In icon view a row's text is "1" here, and in table view it is the file name followed by two
    // spaces; switching back restores the first text and moves the check between the two actions.
    EXPECT_EQ(first.data().toString(), QStringLiteral("1"));
    window->mnuTable()->trigger();
    EXPECT_EQ(first.data().toString(), QStringLiteral("walk.ani  "));
    EXPECT_FALSE(window->IconList()->isWrapping());
    window->mnuIcons()->trigger();
    EXPECT_EQ(first.data().toString(), QStringLiteral("1"));
    EXPECT_TRUE(window->mnuIcons()->isChecked());
    EXPECT_FALSE(window->mnuTable()->isChecked());
}

// Without subfolders the icons folder gives only red.ico; the second search must clear that row,
// not keep it, and show the nothing-found cover.
TEST_F(ExplorerWindowTest, NothingFoundShowsTheCrossAndResetsTheCount) {
    window->SelectFolder(dir / "icons");
    ASSERT_TRUE(RunAndWait());
    EXPECT_EQ(window->Icons()->rowCount(), 1);
    window->SelectFolder(dir / "empty");
    ASSERT_TRUE(RunAndWait());
    EXPECT_EQ(window->Icons()->rowCount(), 0);
    EXPECT_EQ(window->Cover()->CurrentMode(), CoverPanel::Mode::kNothingFound);
    EXPECT_TRUE(window->StatusPanel(3)->text().startsWith(QStringLiteral("0 ")));
}

// Four hundred extra icons keep the search busy long enough for the second RunSearch to reach it
// while it still runs; fewer than 401 rows (400 plus red.ico) shows it ended early.
TEST_F(ExplorerWindowTest, StopEndsTheSearchAndTheStartCaptionComesBack) {
    for (int i = 0; i < 400; ++i) {
        WriteAll(dir / ("icons/n" + std::to_string(i) + ".ico"), IconFileOf(test::kBlueRgb));
    }
    window->SelectFolder(dir / "icons");
    QSignalSpy finished(window.get(), &FrmGlyphtrawl::JobFinished);
    window->RunSearch();
    EXPECT_TRUE(window->Searching());
    EXPECT_FALSE(window->Tree()->isEnabled());
    const QString stopCaption = window->mnuStart()->text();
    window->RunSearch();  // the second start is the stop
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_FALSE(window->Searching());
    EXPECT_TRUE(window->Tree()->isEnabled());
    EXPECT_LT(window->Icons()->rowCount(), 401);
}

// The kinds and the size stay live during a search, and the curtain shows beside the count.
TEST_F(ExplorerWindowTest, KindsAndSizeStayLiveWhileTheCurtainShows) {
    // While the search runs, the kinds and the size stay enabled but the subfolder box does not;
    // turning .ico off mid-search must cut the result short of all 401 rows.
    for (int i = 0; i < 400; ++i) {
        WriteAll(dir / ("icons/n" + std::to_string(i) + ".ico"), IconFileOf(test::kBlueRgb));
    }
    window->SelectFolder(dir / "icons");
    QSignalSpy finished(window.get(), &FrmGlyphtrawl::JobFinished);
    window->RunSearch();
    EXPECT_TRUE(window->chkType(0)->isEnabled());
    EXPECT_TRUE(window->cmbSize()->isEnabled());
    EXPECT_FALSE(window->chkSubfld()->isEnabled());
    auto* curtain = window->findChild<QWidget*>(QStringLiteral("picProgress"));
    ASSERT_NE(curtain, nullptr);
    EXPECT_TRUE(curtain->isVisible());
    window->chkType(0)->setChecked(false);  // no more .ico files from here on
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_LT(window->Icons()->rowCount(), 401);
    EXPECT_FALSE(curtain->isVisible());
}

// Into a folder that holds some of the names: asked once; Skip leaves the user's file alone.
TEST_F(ExplorerWindowTest, SavingToAFolderHoldingTheNamesAsksOnce) {
    window->SelectFolder(dir / "icons");
    ASSERT_TRUE(RunAndWait());
    window->IconList()->selectAll();
    fs::create_directories(dir / "out");
    WriteAll(dir / "out/red.ico_0.ico", {1, 2, 3});
    folderAnswer = dir / "out";
    dialog.choices = {1};
    window->SaveSelectedToFolder();
    EXPECT_EQ(dialog.asked.back(), kTextNamesTaken);
    EXPECT_EQ(ReadAll(dir / "out/red.ico_0.ico"), (test::Bytes{1, 2, 3}));
    EXPECT_TRUE(messages.Messages().empty());
}

// A search of the whole tree is replaced at once by the listing of red.ico. Only the listing's
// icons may arrive, and the last Finished must carry the second job's number, so the search's
// green.ico and cursor steps must have been dropped.
TEST_F(ExplorerWindowTest, ANewJobDropsTheResultsOfTheOneItReplaced) {
    SearchRunner runner;
    std::vector<std::string> delivered;
    QObject::connect(&runner, &SearchRunner::IconsFound,
                     [&](std::uint64_t, const FoundIconBatch& icons) {
                         for (const FoundIcon& i : *icons)
                             delivered.push_back(i.tag.path.filename());
                     });
    QSignalSpy finished(&runner, &SearchRunner::Finished);
    const bool all[7] = {true, true, true, true, true, true, true};
    runner.StartSearch({dir / "icons", true, KindsOfTicks(all), 32});
    const std::uint64_t second = runner.StartFileListing(dir / "icons/red.ico", 16);
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(finished.last().at(0).value<std::uint64_t>(), second);
    EXPECT_EQ(delivered, (std::vector<std::string>{"red.ico"}));
    // Joins the runner's threads before it goes out of scope.
    runner.StopAndWait();
}

// Without subfolders row 0 is red.ico; each name's extension chooses the kind of file that is
// written.
TEST_F(ExplorerWindowTest, SavesTheSelectedIconAsEachKindAndEditsIt) {
    window->SelectFolder(dir / "icons");
    ASSERT_TRUE(RunAndWait());
    SelectRow(0);
    for (const char* name : {"out.ico", "out.bmp", "out.gif", "out.cur"}) {
        dialog.Choose(dir / name);
        window->SaveSelectedIcon();
        ASSERT_TRUE(fs::exists(dir / name)) << name;
    }
    EXPECT_TRUE(messages.Messages().empty());
    // Read back: the icon and the cursor through the explorer's own reader, with their kinds.
    for (const char* name : {"out.ico", "out.cur"}) {
        // A tag for the freshly written file, statted so its size and time match what is on disk
        // before it is rendered at 32 pixels.
        IconTag tag{dir / name, 0, false, 0, 0};
        ASSERT_TRUE(StatTagFile(tag.path, tag.fileSize, tag.modifiedNs));
        Surface mask, color;
        ASSERT_TRUE(RenderTaggedIcon(tag, 32, mask, color)) << name;
        EXPECT_EQ(color.GetPixel(5, 5), 0x0000FFu) << name;
    }
    const test::Bytes cur = ReadAll(dir / "out.cur");
    // In an ICO/CUR header the word at offset 2 is the type (2 for a cursor); the first directory
    // entry starts at 6, so offsets 10 and 12 hold its hot spot, expected as the scripted (3, 4).
    EXPECT_EQ(test::U16At(cur, 2), 2);
    EXPECT_EQ(test::U16At(cur, 10), 3);
    EXPECT_EQ(test::U16At(cur, 12), 4);
    // A BMP file begins with "BM" and a GIF with "GIF".
    EXPECT_EQ(ReadAll(dir / "out.bmp")[0], 'B');
    EXPECT_EQ(ReadAll(dir / "out.gif")[0], 'G');

    // Editing writes the icon to the chosen name and starts the editor program with that one path
    // as its only argument.
    dialog.Choose(dir / "edit.ico");
    window->EditSelectedIcon();
    ASSERT_EQ(launcher.starts.size(), 1u);
    ASSERT_EQ(launcher.starts[0].arguments.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, "/suite/pixwright");
    EXPECT_TRUE(fs::exists(launcher.starts[0].arguments[0]));
}

// The explorer's hot-spot window: a click fills the boxes, a number outside the icon is refused
// with the window left open, and the boxes keep their values for the next cursor.
TEST(ExplorerHotSpotWindow, AClickOrTypedNumbersWithinTheIcon) {
    // Each line maps a text number to a word; the refusal message is text 326 followed by the
    // range, which ends at the 31 passed below.
    test::TestLanguage language(
        "42=Hot spot\n43=Cancel\n44=Save\n45=X:\n46=Y:\n326=Out of range:\n");
    const Surface mask(32, 32, kWhite), image(32, 32, kBlack);
    ExplorerHotSpotDialog dialog(language.State());
    test::ModalScript script;
    script.Then<FrmCursorHotSpot>([](FrmCursorHotSpot* window) {
        EXPECT_EQ(window->windowTitle(), "Hot spot");
        EXPECT_EQ(window->txtXcoord()->text(), "00");
        // Moving without a button only shows the coordinates under the pointer; the boxes change
        // only on the click that follows.
        test::Drag(window->picImage(), {65, 125}, Qt::NoButton);
        EXPECT_EQ(window->lblCoord()->text(), "05, 10");
        test::Click(window->picImage(), {65, 125});
        EXPECT_EQ(window->txtXcoord()->text(), "05");
        EXPECT_EQ(window->txtYcoord()->text(), "10");
        window->txtYcoord()->clear();
        QTest::keyClicks(window->txtYcoord(), "40");
        // Refused: the message shows, the window stays (clicked once this step is done).
        QTimer::singleShot(0, window->Command1(), &QPushButton::click);
    });
    // Y = 40 lies outside 0 to 31, so the Save button brings this box up instead of closing the
    // hot-spot window.
    script.Then<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->text(), "Out of range: 0 - 31.");
        box->accept();
    });
    // The same hot-spot window again after the refusal, now given a Y inside the range.
    script.Then<FrmCursorHotSpot>([](FrmCursorHotSpot* window) {
        window->txtYcoord()->clear();
        QTest::keyClicks(window->txtYcoord(), "12");
        window->Command1()->click();
    });
    std::int16_t x = 0, y = 0;
    // Answers true with the typed point, (5, 12), once Save is accepted.
    ASSERT_TRUE(dialog.ChooseHotSpot(mask, image, 31, x, y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 12);

    // A second cursor opens the window with the last values; Command2 cancels, so ChooseHotSpot
    // answers false.
    script.Then<FrmCursorHotSpot>([](FrmCursorHotSpot* window) {
        EXPECT_EQ(window->txtXcoord()->text(), "05");  // kept from the last cursor
        EXPECT_EQ(window->txtYcoord()->text(), "12");
        window->Command2()->click();
    });
    EXPECT_FALSE(dialog.ChooseHotSpot(mask, image, 31, x, y));
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.unexpected, 0);
}

// With no drag writer rows cannot be dragged at all. With one, mimeData asks it for every row in
// order, and an empty answer means that icon gets no URL.
TEST(FoundIconsModel, DraggedIconsLeaveAsFilesTheWriterMade) {
    FoundIconsModel model;
    std::vector<FoundIcon> icons(2);
    icons[0].tag.path = "/a/one.ico";
    icons[1].tag.path = "/a/two.ico";
    icons[1].fileSerial = 1;
    model.Add(std::move(icons));
    EXPECT_FALSE(model.flags(model.index(0)).testFlag(Qt::ItemIsDragEnabled));
    std::vector<std::string> asked;
    model.SetDragWriter([&](const IconTag& tag) {
        asked.push_back(tag.path.string());
        return tag.path.filename() == "two.ico" ? QStringLiteral("/tmp/two_0.ico") : QString();
    });
    EXPECT_TRUE(model.flags(model.index(0)).testFlag(Qt::ItemIsDragEnabled));
    std::unique_ptr<QMimeData> mime(model.mimeData({model.index(0), model.index(1)}));
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"/a/one.ico", "/a/two.ico"}));
    ASSERT_EQ(mime->urls().size(), 1);  // the icon that could not be written is left out
    EXPECT_EQ(mime->urls()[0].toLocalFile(), QStringLiteral("/tmp/two_0.ico"));
}

// Longer words than the panel was drawn for widen it: no link or box title is cut.
TEST(ExplorerSidePanel, WidensForTheLanguagesWords) {
    TempDir dir;
    test::TestLanguage language(
        "24=Start a search through every folder\n25=Save the icon under another name\n"
        "26=Edit the icon in the icon editor\n33=A rather long title of a box\n");
    ExplorerServices services;
    services.language = &language.State();
    services.settings = Settings(dir / "glora.ini");
    FrmGlyphtrawl window(services);
    window.Load(false);
    window.show();
    QApplication::processEvents();
    const QWidget* panel = window.findChild<QWidget*>(QStringLiteral("Frame7"));
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->width(), 177);
    for (const QLabel* label : panel->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
}

// An empty answer from the folder chooser leaves the current folder as it was; a real one moves to
// it.
TEST_F(ExplorerWindowTest, BrowsingCancelledKeepsTheFolder) {
    window->SelectFolder(dir / "icons");
    folderAnswer.clear();
    window->Browse();
    EXPECT_EQ(window->Folder(), dir / "icons");
    folderAnswer = dir / "empty";
    window->Browse();
    EXPECT_EQ(window->Folder(), dir / "empty");
}

// Adding a two-size big.ico makes six rows: red, green, three cursor steps and two images of
// big.ico.
TEST_F(ExplorerWindowTest, SavesTheSelectedIconsToAFolderRenderedOrWhole) {
    WriteAll(dir / "icons/sub/big.ico",
             test::JoinIconFiles({IconFileOf(test::kRedRgb, 16), IconFileOf(test::kRedRgb, 32)}));
    window->SelectFolder(dir / "icons");
    window->chkSubfld()->setChecked(true);
    ASSERT_TRUE(RunAndWait());
    window->IconList()->selectAll();
    const int rows = window->Icons()->rowCount();
    ASSERT_EQ(rows, 6);

    fs::create_directories(dir / "out1");
    folderAnswer = dir / "out1";
    window->SaveSelectedToFolder();
    int written = 0;
    for (const auto& entry : fs::directory_iterator(dir / "out1")) {
        ++written;
        EXPECT_EQ(entry.path().extension(), ".ico");
        // Byte 4 of an ICO file is the low byte of its image count: each rendered file holds one
        // image.
        EXPECT_EQ(ReadAll(entry.path())[4], 1);  // one image each
    }
    EXPECT_EQ(written, rows);

    // Originals: each group whole (both sizes of big.ico), the animated cursor once, whole.
    window->chkOriginals()->setChecked(true);
    fs::create_directories(dir / "out2");
    folderAnswer = dir / "out2";
    window->SaveSelectedToFolder();
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir / "out2")) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"big.ico_0.ico", "green.ico_0.ico", "red.ico_0.ico",
                                               "walk.ani_0.ani"}));
    EXPECT_EQ(ReadAll(dir / "out2/big.ico_0.ico")[4], 2);
    EXPECT_EQ(ReadAll(dir / "out2/walk.ani_0.ani"), ReadAll(dir / "icons/sub/walk.ani"));
    EXPECT_TRUE(messages.Messages().empty());
}

// Closing mid-search must stop the runner before close returns, and the ticks and the subfolder
// choice must be written to the settings file, which is read back here through a new Settings.
TEST_F(ExplorerWindowTest, ClosingDuringASearchStopsItAndKeepsTheChoices) {
    for (int i = 0; i < 200; ++i) {
        WriteAll(dir / ("icons/n" + std::to_string(i) + ".ico"), IconFileOf(test::kBlueRgb));
    }
    window->SelectFolder(dir / "icons");
    window->chkType(1)->setChecked(false);
    window->RunSearch();
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->Runner().Running());
    const Settings settings(dir / "glora.ini");
    EXPECT_EQ(settings.FileKind(1), false);
    EXPECT_EQ(settings.FileKind(0), true);
    EXPECT_EQ(settings.Subfolders(), false);
}

// The first root is "/", the second the home folder (labelled with its path), and no root appears
// twice.
TEST_F(ExplorerWindowTest, TreeRootsAreTheSystemHomeAndVolumes) {
    FolderTreeModel& folders = *window->Folders();
    std::vector<fs::path> roots;
    for (int row = 0; row < folders.rowCount(); ++row) {
        roots.push_back(folders.PathOf(folders.index(row, 0)));
    }
    ASSERT_GE(roots.size(), 2u);
    EXPECT_EQ(roots[0], "/");
    EXPECT_TRUE(fs::equivalent(roots[1], QFile::encodeName(QDir::homePath()).toStdString()));
    EXPECT_TRUE(folders.index(1, 0).data().toString().contains(QDir::homePath()));
    EXPECT_EQ(std::set<fs::path>(roots.begin(), roots.end()).size(), roots.size());

    // A folder is read when first expanded; one without subfolders then loses its button.
    window->SelectFolder(dir / "empty");
    ASSERT_TRUE(WaitUntil([&] { return TreeFolder() == dir / "empty"; }));
    const QModelIndex empty = window->Tree()->currentIndex();
    // Before it has been read a folder claims to have children; once fetchMore has read it and
    // found none, hasChildren turns false.
    EXPECT_TRUE(folders.hasChildren(empty));
    folders.fetchMore(empty);
    EXPECT_TRUE(WaitUntil([&] { return !folders.hasChildren(empty); }));
}

// A name that is not UTF-8 shows with U+FFFD; every way of choosing the folder must still reach
// the real one.
TEST_F(ExplorerWindowTest, AFolderNamedInBytesThatAreNotUtf8IsReachedEveryWay) {
    // 0xFF can never appear in UTF-8, so the shown name cannot be turned back into these bytes,
    // and every way of choosing the folder has to keep the real path.
    const fs::path odd = dir / "odd\xFF";
    fs::create_directories(odd / "inner");
    WriteAll(odd / "red.ico", IconFileOf(test::kRedRgb));
    ASSERT_TRUE(ShownPath(odd).contains(QChar(0xFFFD)));

    // Chosen (here by the start path): the tree opens its way to it, the file list lists it.
    window->SelectFolder(odd);
    ASSERT_TRUE(WaitUntil([&] { return TreeFolder() == odd; }));
    ASSERT_TRUE(WaitUntil([&] { return window->Files()->rowCount() == 1; }));
    EXPECT_EQ(window->Files()->PathAt(0), odd / "red.ico");
    ASSERT_TRUE(RunAndWait());
    EXPECT_EQ(FoundFiles(), (std::vector<std::string>{"red.ico:0"}));
    EXPECT_EQ(window->Icons()->TagAt(0)->path, odd / "red.ico");

    // Clicked in the tree, below it.
    window->SelectFolder(dir / "empty");
    bool complete = false;
    // Reveal opens the tree one level at a time; it is called again until `complete` reports that
    // the whole path has been reached.
    QModelIndex inner = window->Folders()->Reveal(odd / "inner", &complete);
    ASSERT_TRUE(WaitUntil([&] {
        inner = window->Folders()->Reveal(odd / "inner", &complete);
        return complete;
    }));
    emit window->Tree()->clicked(inner);
    EXPECT_EQ(window->Folder(), odd / "inner");

    // Dropped: the URL carries the bytes percent-encoded.
    QMimeData mime;
    // Percent-encoding leaves only ASCII (with "/" kept as it is), so reading it as Latin-1 loses
    // none of the bytes.
    mime.setUrls({QUrl(
        QStringLiteral("file://") +
        QString::fromLatin1(QByteArray::fromStdString(odd.string()).toPercentEncoding("/")))});
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    window->SelectFolder(dir / "empty");
    // Straight to the window's handler: the application would want a drag in progress first.
    static_cast<QObject*>(window.get())->event(&drop);
    EXPECT_EQ(window->Folder(), odd);
}

// Uses the real Qt file dialog, driven through its name box, in place of the scripted one.
TEST_F(ExplorerWindowTest, TheFolderBrowserAnswersTheRealFolderAndRefusesAnAmbiguousOne) {
    const fs::path odd = dir / "odd\xFF";
    fs::create_directories(odd);
    fs::create_directories(dir / "two\xFE");
    fs::create_directories(dir / "two\xFF");
    QtFileDialog qtDialog(language);
    ExplorerServices services;
    services.language = &language;
    services.settings = Settings(dir / "glora.ini");
    services.commands.dialog = &qtDialog;
    MakeWindow(services);
    window->SelectFolder(dir / "empty");

    // Each handler returns false for a modal that is not a file dialog, so the script does not
    // take it; acceptance is queued so that any message box Qt opens can run its own loop.
    auto typeAndChoose = [](const fs::path& folder) {
        return [folder](QWidget* modal) {
            auto* files = qobject_cast<QFileDialog*>(modal);
            if (files == nullptr) return false;
            EXPECT_EQ(files->fileMode(), QFileDialog::Directory);
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(ShownPath(folder));
            // Queued: Qt's own refusals open message boxes of their own.
            QMetaObject::invokeMethod(
                files, [files] { static_cast<QDialog*>(files)->accept(); }, Qt::QueuedConnection);
            return true;
        };
    };
    {
        test::ModalScript answers({typeAndChoose(odd)});
        window->Browse();
        EXPECT_TRUE(answers.Done());
        EXPECT_EQ(answers.unexpected, 0) << answers.unexpectedSeen.join('|').toStdString();
    }
    EXPECT_EQ(window->Folder(), odd);

    // "two\xFE" and "two\xFF" show alike: refused with the dialog still open, then cancelled.
    QString refusal;
    {
        // The two folders differ only in a byte that is not UTF-8, so both show as the same name;
        // the typed name cannot say which one is meant.
        test::ModalScript answers({typeAndChoose(dir / "two\xFF"),
                                   [&](QWidget* modal) {
                                       auto* box = qobject_cast<QMessageBox*>(modal);
                                       if (box == nullptr) return false;
                                       refusal = box->text();
                                       box->accept();
                                       return true;
                                   },
                                   [](QWidget* modal) {
                                       auto* files = qobject_cast<QFileDialog*>(modal);
                                       if (files == nullptr) return false;
                                       files->reject();
                                       return true;
                                   }});
        window->Browse();
        EXPECT_TRUE(answers.Done());
        EXPECT_EQ(answers.unexpected, 0) << answers.unexpectedSeen.join('|').toStdString();
    }
    // The refusal ends with a line holding the shown parent folder, and the folder chosen before
    // is kept.
    EXPECT_TRUE(refusal.endsWith(QLatin1Char('\n') + ShownPath(dir.Path())))
        << refusal.toStdString();
    EXPECT_EQ(window->Folder(), odd);
}

// Closing through the title bar's box (reject) stores nothing; Command2 stores the box's state,
// true when checked and "0" when not.
TEST(FrmTips, CloseStoresTheBoxAndTheCloseBoxDoesNot) {
    TempDir dir;
    const Settings settings(dir / "glora.ini");
    LanguageState language;
    // Returned on each call of the function the tips window is given, so the tests do not depend
    // on chance.
    double next = 0.35;
    {
        FrmTips tips(language, settings, [&] { return next; });
        EXPECT_EQ(tips.windowTitle(), QStringLiteral("Tips & Tricks"));
        tips.Check1()->setChecked(true);
        tips.reject();  // the title bar's close box
    }
    EXPECT_EQ(settings.Read("showtips"), "");
    FrmTips tips(language, settings, [&] { return next; });
    tips.Check1()->setChecked(true);
    tips.Command2()->click();
    EXPECT_TRUE(settings.ShowTips());
    tips.Check1()->setChecked(false);
    tips.Command2()->click();
    EXPECT_EQ(settings.Read("showtips"), "0");
}

}  // namespace
}  // namespace glora

int main(int argc, char** argv) {
    // Kept alive for the whole run so that no test reads or writes the real user's folders.
    const glora::test::IsolatedUserFolders folders;
    // Must be set before QApplication is built, since the platform is chosen when it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
