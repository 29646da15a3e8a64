#include "editor/model/file_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "codec/export_picture.h"
#include "codec/gif_writer.h"
#include "codec/icon_open.h"
#include "codec/icon_reader.h"
#include "codec/icon_writer.h"
#include "codec/palettes.h"
#include "common/lang_text.h"
#include "editor/model/editor.h"
#include "platform/raster/bmp_file.h"
#include "testing/codec_fixtures.h"
#include "testing/editor/file_commands_rig.h"
#include "testing/recording_message_sink.h"
#include "testing/scripted_chooser.h"
#include "testing/scripted_hot_spot.h"
#include "testing/scripted_prompts.h"

namespace glora {
namespace {

using test::Bytes;
using test::MakeMask;
using test::MakePicture;
using test::ReadAll;
using test::TempDir;
using test::WriteAll;
using Message = test::RecordingMessageSink::Message;

// --- The file dialogs shown, told apart by their titles ------------------------------------

// Which of the editor's dialogs `options` describe, told by their titles.
FileDialogMode ModeOf(const FileDialogOptions& options) {
    for (FileDialogMode mode :
         {FileDialogMode::kOpenIcon, FileDialogMode::kSaveIcon, FileDialogMode::kExport}) {
        if (FileDialogOptionsFor(mode).TitleText == options.TitleText) return mode;
    }
    ADD_FAILURE() << "a dialog the editor does not have, title " << options.TitleText;
    return FileDialogMode::kOpenIcon;
}

// The editor's dialogs a scripted file dialog was shown, in order.
std::vector<FileDialogMode> Modes(const test::ScriptedPrompts& dialog) {
    std::vector<FileDialogMode> modes;
    for (const FileDialogOptions& options : dialog.saveOptions) modes.push_back(ModeOf(options));
    return modes;
}

// --- Fixtures -------------------------------------------------------------------------------

// A size x size picture of `colorCount` colours with a transparent band.
struct Planes {
    Surface mask;
    Surface image;
};

Planes MakePlanes(int size, int colorCount) {
    Planes p{MakeMask(size), MakePicture(size, colorCount)};
    test::BlackenTransparent(p.mask, p.image);
    return p;
}

Bytes IconBytes(const Planes& p, int colorCount) {
    CodecState codec;
    return EncodeIconFile(codec, p.mask, p.image, colorCount);
}

// Three images: 16 x 16 at 16 colours, 32 x 32 at 256, 48 x 48 true colour.
struct Tierset {
    std::vector<Planes> planes{MakePlanes(16, 16), MakePlanes(32, 256), MakePlanes(48, -1)};
    Bytes bytes = test::JoinIconFiles(
        {IconBytes(planes[0], 16), IconBytes(planes[1], 256), IconBytes(planes[2], -1)});
};

// The data of entry i of an icon file.
Bytes EntryData(const Bytes& file, int i) {
    const std::size_t at = 6 + 16 * static_cast<std::size_t>(i);
    const std::uint32_t size = test::U32At(file, at + 8);
    const std::uint32_t offset = test::U32At(file, at + 12);
    return Bytes(file.begin() + offset, file.begin() + offset + size);
}

struct FileCommandsTest : ::testing::Test, test::FileCommandsRig {
    TempDir dir;

    FileCommandsTest() {
        editor.SetSaveQuestion(&files);
        // Every line previewed as the user moves through the list; the chooser does not ask
        // whether the line it answers can be opened, so the editor's own check is what refuses.
        chooser.previewEveryLine = true;
        chooser.confirm = false;
    }
    // Every file dialog shown is one the editor has.
    void TearDown() override { Modes(dialog); }

    std::filesystem::path Write(const std::string& name, const Bytes& bytes) {
        WriteAll(dir / name, bytes);
        return dir / name;
    }
    // One warning, text 138, followed by the system's reason after a blank line.
    void ExpectWriteFailedWithReason() const {
        ASSERT_EQ(messages.Messages().size(), 1u);
        const Message& m = messages.Messages()[0];
        EXPECT_EQ(m.textNumber, kTextWriteFailed);
        EXPECT_EQ(m.icon, MessageIcon::kWarning);
        EXPECT_EQ(m.text.rfind("\n\n", 0), 0u);
        EXPECT_GT(m.text.size(), 2u) << "no reason given";
    }
    std::vector<Message> Warnings(std::initializer_list<int> texts) const {
        std::vector<Message> out;
        for (int t : texts) out.push_back({t, "", MessageIcon::kWarning});
        return out;
    }
};

// --- Open -----------------------------------------------------------------------------------

TEST_F(FileCommandsTest, OpenSingleImageKeepsWhiteInversePixels) {
    Planes p = MakePlanes(16, 16);
    p.image.SetPixel(5, 0, kWhite);  // white inverse pixel
    p.mask.SetPixel(5, 0, kWhite);
    const auto path = Write("face.ico", IconBytes(p, 16));
    Paint(1, 1, Rgb(255, 0, 0));  // a changed document: the question comes first
    questions.thenAnswer = QuestionAnswer::kNo;
    dialog.Choose(path);

    const OpenOutcome outcome = files.MnuOpen_Click();

    EXPECT_EQ(Modes(dialog), std::vector<FileDialogMode>{FileDialogMode::kOpenIcon});
    EXPECT_EQ(questions.asked, std::vector<int>{198});
    EXPECT_EQ(questions.lastSuffix, " Untitled.ico?");
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(editor.Document().IconSize(), 16);
    // The inverse pixel stays one: white in both planes.
    EXPECT_EQ(editor.Document().PicImage.GetPixel(5, 0), kWhite);
    EXPECT_EQ(editor.Document().PicMask.GetPixel(5, 0), kWhite);
    EXPECT_EQ(editor.Document().PicMask, p.mask);
    EXPECT_EQ(editor.Document().PicImage, p.image);
    EXPECT_TRUE(editor.Document().PicMask.IsMonochrome());
    EXPECT_EQ(editor.Document().CurFile, path.string());
    EXPECT_EQ(editor.Document().CurTitle, "face.ico");
    EXPECT_EQ(editor.Document().Caption, "Pixwright - face.ico");
    EXPECT_FALSE(editor.Document().bDirty);
    EXPECT_FALSE(editor.Document().bFromTierset);
    EXPECT_FALSE(files.State().mnuMultiEnabled);
    EXPECT_EQ(outcome, OpenOutcome::kOpened);
    EXPECT_EQ(editor.History().UndoCount(), 1u);
    EXPECT_NE(editor.StatePanelText(), kTextChanged);  // an open is no change
    EXPECT_EQ(recent.Slot(1).Tag, path.string());
    EXPECT_EQ(recent.Slot(1).Caption, "&1 face.ico");

    // The canvas stays disabled until the timer's tick.
    EXPECT_FALSE(files.State().PicMainEnabled);
    EXPECT_TRUE(files.State().TmrEnableRunning);
    files.TmrEnable_Timer();
    EXPECT_TRUE(files.State().PicMainEnabled);
    EXPECT_FALSE(files.State().TmrEnableRunning);
}

// A cursor opens as an icon does and stays a cursor: Save keeps its hot spot, in a file of its
// own and in place in a multi-image file; Save As to a .ico name makes an icon of it.
TEST_F(FileCommandsTest, CursorsOpenAndSaveAsCursors) {
    const Planes p = MakePlanes(32, 16);
    CodecState codec;
    codec.HotSpotX = 7;
    codec.HotSpotY = 9;
    const auto single = Write("one.cur", EncodeCursorFile(codec, p.mask, p.image, 16));
    codec.HotSpotX = 2;
    codec.HotSpotY = 3;
    Bytes multi = test::JoinIconFiles({EncodeCursorFile(codec, p.mask, p.image, 16),
                                       EncodeCursorFile(codec, p.mask, p.image, 256)});
    test::PutU16(multi, 2, 2);  // a cursor directory
    const auto two = Write("two.cur", multi);

    files.HandleCommandLine(single.string());
    ASSERT_EQ(editor.Document().CurFile, single.string());
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(editor.Document().PicImage, p.image);
    EXPECT_EQ(files.State().Codec.HotSpotX, 7);
    Paint(1, 1, kBlack);
    ASSERT_TRUE(files.MnuSave_Click());
    Bytes saved = ReadAll(single);
    EXPECT_EQ(test::U16At(saved, 2), 2);   // still a cursor
    EXPECT_EQ(test::U16At(saved, 10), 7);  // with its hot spot
    EXPECT_EQ(test::U16At(saved, 12), 9);

    chooser.thenPick = 1;
    dialog.Choose(two);
    files.MnuOpen_Click();
    ASSERT_EQ(editor.Document().CurFile, two.string());
    Paint(2, 2, kBlack);
    ASSERT_TRUE(files.MnuSave_Click());
    saved = ReadAll(two);
    EXPECT_EQ(test::U16At(saved, 2), 2);
    for (int entry : {0, 1}) {  // the rewritten image first, the other after it
        EXPECT_EQ(test::U16At(saved, 6 + 16 * entry + 4), 2);
        EXPECT_EQ(test::U16At(saved, 6 + 16 * entry + 6), 3);
    }

    files.HandleCommandLine(single.string());
    dialog.Choose(dir / "icon.ico");
    ASSERT_TRUE(files.SaveAs(16));
    EXPECT_EQ(test::U16At(ReadAll(dir / "icon.ico"), 2), 1);
    EXPECT_FALSE(editor.Document().bCursorFile);
}

TEST_F(FileCommandsTest, OpenTiersetTakesTheChosenImage) {
    Tierset t;
    const auto path = Write("set.ico", t.bytes);
    chooser.thenPick = 1;
    dialog.Choose(path);

    files.MnuOpen_Click();

    EXPECT_EQ(chooser.previewWidths, (std::vector<int>{16, 32, 48}));
    EXPECT_FALSE(files.State().Codec.DecodedMask.has_value());  // no decoded surfaces stay alive
    EXPECT_EQ(editor.Document().IconSize(), 32);
    EXPECT_EQ(editor.Document().PicMask, t.planes[1].mask);
    EXPECT_EQ(editor.Document().PicImage, t.planes[1].image);
    EXPECT_EQ(files.State().Codec.LoadedFormat, (ImageFormat{1, 8, 32, 32}));
    EXPECT_TRUE(editor.Document().bFromTierset);
    EXPECT_TRUE(files.State().mnuMultiEnabled);
    EXPECT_EQ(editor.Document().CurFile, path.string());
    EXPECT_EQ(editor.Document().Caption, "Pixwright - set.ico");
    EXPECT_TRUE(files.State().TmrEnableRunning);

    // View Tierset picks another image of the same file; the file and title stay.
    chooser.thenPick = 2;
    Paint(0, 0, kWhite);
    questions.thenAnswer = QuestionAnswer::kNo;
    files.mnuMulti_Click();
    EXPECT_EQ(editor.Document().IconSize(), 48);
    EXPECT_EQ(editor.Document().PicImage, t.planes[2].image);
    EXPECT_EQ(editor.Document().CurFile, path.string());
    EXPECT_EQ(editor.Document().Caption, "Pixwright - set.ico");
    EXPECT_EQ(files.State().Codec.LoadedFormat.Index, 2);
    EXPECT_EQ(editor.History().UndoCount(), 1u);
    EXPECT_FALSE(editor.Document().bDirty);
}

// A file of today: a 256 x 256 PNG first, then a 16 x 16 image and a 32 x 32 one whose header
// counts a short palette.
struct ModernFile {
    Planes sixteen = MakePlanes(16, 16);
    Bytes bytes = test::JoinIconFiles({
        test::OneEntryFile(test::PngHead(256, 256), 0),
        IconBytes(sixteen, 16),
        test::OneEntryFile(test::ThreeColourDib(32, 40, 3, false), 32),
    });
};

TEST_F(FileCommandsTest, OpensAFileWhoseFirstImageCannotBeEdited) {
    ModernFile m;
    const auto path = Write("modern.ico", m.bytes);
    chooser.thenPick = 0;  // the PNG: says why and opens nothing
    files.HandleCommandLine(path.string());
    EXPECT_EQ(chooser.LastList().Lines,
              (std::vector<std::string>{"001: 256 x 256 - PNG", "002: 16 x 16 - 16 Color",
                                        "003: 32 x 32 - 16 Color"}));
    EXPECT_EQ(chooser.LastList().Selected, 1);
    EXPECT_EQ(chooser.previewWidths, (std::vector<int>{0, 16, 32}));
    EXPECT_EQ(
        messages.Messages(),
        (std::vector<Message>{{kTextBadIconSize, "\n\n256 x 256 pix", MessageIcon::kWarning}}));
    EXPECT_EQ(editor.Document().CurFile, "");

    messages.Clear();
    chooser.thenPick = 2;
    files.HandleCommandLine(path.string());
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(editor.Document().CurFile, path.string());
    ASSERT_EQ(editor.Document().IconSize(), 32);
    EXPECT_EQ(editor.Document().PicImage.GetPixel(5, 7), test::ThreeColourPixel(5, 7));

    // Saving back rewrites the edited image and keeps the others byte for byte.
    Paint(4, 4, Rgb(1, 2, 3));
    ASSERT_TRUE(files.MnuSave_Click());
    const Bytes saved = ReadAll(path);
    ASSERT_EQ(test::U16At(saved, 4), 3);
    EXPECT_EQ(EntryData(saved, 1), EntryData(m.bytes, 0));
    EXPECT_EQ(EntryData(saved, 2), EntryData(m.bytes, 1));
    EXPECT_EQ(Bytes(saved.begin() + 22, saved.begin() + 26),
              Bytes(m.bytes.begin() + 6, m.bytes.begin() + 10));  // the PNG's directory record
}

TEST_F(FileCommandsTest, CutOffFileStillOpensItsWholeImage) {
    ModernFile m;
    // Cut in the middle of the last image's header.
    const std::size_t last = test::U32At(m.bytes, 6 + 32 + 12);
    const auto path = Write("cut.ico", Bytes(m.bytes.begin(), m.bytes.begin() + last + 10));
    chooser.thenPick = 1;
    files.HandleCommandLine(path.string());
    EXPECT_EQ(chooser.LastList().Lines.back(), "003: unreadable");
    EXPECT_EQ(editor.Document().CurFile, path.string());
    EXPECT_EQ(editor.Document().PicImage, m.sixteen.image);

    // A file none of whose images can be edited says why and keeps the document.
    const auto png =
        Write("png.ico", test::JoinIconFiles({test::OneEntryFile(test::PngHead(256, 256), 0),
                                              test::OneEntryFile(test::PngHead(64, 64), 64)}));
    messages.Clear();
    chooser.lists.clear();
    files.HandleCommandLine(png.string());
    EXPECT_TRUE(chooser.lists.empty());
    EXPECT_EQ(
        messages.Messages(),
        (std::vector<Message>{{kTextBadIconSize, "\n\n256 x 256 pix", MessageIcon::kWarning}}));
    EXPECT_EQ(editor.Document().CurFile, path.string());
}

// View Tierset on a changed image asks first: a Yes saves the edited image into its own entry,
// and the chooser then lists the file as that save left it.
TEST_F(FileCommandsTest, ViewTiersetAsksBeforeItReadsTheNewChoice) {
    Tierset t;
    const auto path = Write("set.ico", t.bytes);
    chooser.thenPick = 1;
    files.HandleCommandLine(path.string());
    Paint(2, 2, Rgb(200, 100, 50));
    const Surface edited = editor.Document().PicImage;
    questions.thenAnswer = QuestionAnswer::kYes;
    chooser.thenPick = 2;
    files.mnuMulti_Click();
    EXPECT_EQ(questions.asked.size(), 1u);
    // The save put the edited 32 x 32 image first; the 16 and 48 pixel images stay whole.
    const Bytes saved = ReadAll(path);
    EXPECT_EQ(chooser.LastList().Lines,
              (std::vector<std::string>{"001: 32 x 32 - 256 Color", "002: 16 x 16 - 16 Color",
                                        "003: 48 x 48 - True Color"}));
    EXPECT_EQ(saved[6], 32);
    EXPECT_EQ(EntryData(saved, 1), EntryData(t.bytes, 0));
    EXPECT_EQ(EntryData(saved, 2), EntryData(t.bytes, 2));
    CodecState codec;
    test::RecordingMessageSink quiet;
    codec.ChosenFormat = {0, 8, 32, 32};
    ASSERT_TRUE(DecodeIconImage(codec, path, quiet));
    EXPECT_EQ(*codec.DecodedColor, edited);
    EXPECT_EQ(editor.Document().IconSize(), 48);
    EXPECT_EQ(files.State().Codec.LoadedFormat.Index, 2);

    // The next save replaces the 48 pixel image and keeps the edited 32 pixel one.
    Paint(1, 1, Rgb(1, 1, 1));
    ASSERT_TRUE(files.MnuSave_Click());
    const Bytes again = ReadAll(path);
    EXPECT_EQ(again[6], 48);
    EXPECT_EQ(EntryData(again, 1), EntryData(saved, 0));
    EXPECT_EQ(EntryData(again, 2), EntryData(saved, 1));
}

TEST_F(FileCommandsTest, ViewTiersetAfterANewIconSavesIntoTheListedFile) {
    Tierset t;
    const auto path = Write("set.ico", t.bytes);
    chooser.thenPick = 0;
    files.HandleCommandLine(path.string());
    ASSERT_TRUE(editor.MnuIconSize_Click(2));
    EXPECT_EQ(editor.Document().CurFile, "");
    chooser.thenPick = 1;
    files.mnuMulti_Click();
    EXPECT_EQ(editor.Document().CurFile, path.string());
    EXPECT_EQ(editor.Document().Caption, "Pixwright - set.ico");
    Paint(0, 0, Rgb(5, 5, 5));
    messages.Clear();
    ASSERT_TRUE(files.MnuSave_Click());
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_TRUE(dialog.saveOptions.empty());
    EXPECT_EQ(EntryData(ReadAll(path), 1), EntryData(t.bytes, 0));
}

TEST_F(FileCommandsTest, CancelledChooserLeavesTheDocumentAndTheRecentEntry) {
    Tierset t;
    const auto path = Write("set.ico", t.bytes);
    AddRecentFile(recent, path.string());
    Paint(3, 3, Rgb(0, 0, 255));
    const Surface before = editor.Document().PicImage;
    questions.thenAnswer = QuestionAnswer::kNo;
    chooser.thenPick = -1;

    const OpenOutcome outcome = files.MnuRecent_Click(1);

    EXPECT_EQ(chooser.lists.size(), 1u);
    EXPECT_EQ(editor.Document().PicImage, before);
    EXPECT_EQ(editor.Document().CurFile, "");
    EXPECT_EQ(editor.Document().Caption, "Pixwright - Untitled");
    EXPECT_EQ(outcome, OpenOutcome::kNothingPicked);
    EXPECT_EQ(recent.Slot(1).Tag, path.string());
    EXPECT_TRUE(files.State().TmrEnableRunning);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(FileCommandsTest, FailedOpensShowTheirTextAndKeepTheDocument) {
    const auto notIcon = Write("note.ico", Bytes{'h', 'e', 'l', 'l', 'o'});
    Bytes big = IconBytes(MakePlanes(16, 2), 2);
    test::PutU32(big, 22 + 4, 20);  // the bitmap header says 20 pixels wide
    const auto oddSize = Write("odd.ico", big);
    const auto folder = dir / "folder.ico";
    std::filesystem::create_directory(folder);
    const auto empty = Write("empty.ico", Bytes{});
    const auto png = Write("picture.ico", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0});

    // The text says why, then the file is named (after a blank line, as the size is).
    struct Case {
        std::filesystem::path path;
        int text;
        bool named;
    } cases[] = {{notIcon, kTextNotAnIcon, true},
                 {png, kTextNotAnIcon, true},
                 {empty, kTextFileEmpty, true},
                 {folder, kTextCannotReadFile, true},
                 {oddSize, kTextBadIconSize, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        messages.Clear();
        files.TmrEnable_Timer();  // the window's tick
        dialog.Choose(c.path);
        files.MnuOpen_Click();
        ASSERT_FALSE(messages.Messages().empty());
        EXPECT_EQ(messages.Messages().front().textNumber, c.text);
        if (c.named) {
            EXPECT_EQ(messages.Messages().front().text.rfind("\n\n" + c.path.string(), 0), 0u)
                << messages.Messages().front().text;
        }
        EXPECT_EQ(editor.Document().CurFile, "");
        EXPECT_EQ(editor.Document().IconSize(), 32);
        EXPECT_TRUE(files.State().TmrEnableRunning);
    }
    // A cancelled dialog shows nothing and still re-enables the canvas.
    messages.Clear();
    files.TmrEnable_Timer();
    files.MnuOpen_Click();
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_TRUE(files.State().TmrEnableRunning);
}

// The question names an untitled icon in the program's language.
TEST_F(FileCommandsTest, TheSaveQuestionNamesAnUntitledIconInTheProgramsLanguage) {
    std::ofstream(dir / "russian.lng") << "[main]\n128=Без имени\n";
    LanguageState russian;
    russian.LangFile = "russian.lng";
    russian.Folders = {dir.Path()};
    FileCommands inRussian{
        editor, recent, {&dialog, &questions, &chooser, &hotSpot, &messages, &russian}};
    editor.SetSaveQuestion(&inRussian);
    Paint(1, 1, Rgb(255, 0, 0));
    questions.thenAnswer = QuestionAnswer::kCancel;
    inRussian.MnuOpen_Click();
    EXPECT_EQ(questions.asked, std::vector<int>{kTextSaveChangesQuestion});
    EXPECT_EQ(questions.lastSuffix, " Без имени.ico?");
    editor.SetSaveQuestion(&files);
}

TEST_F(FileCommandsTest, CommandLine) {
    const Bytes icon = IconBytes(MakePlanes(16, 2), 2);
    const auto upper = Write("FACE.ICO", icon);
    const auto bitmap = Write("face.bmp", icon);

    struct Case {
        std::string line;
        std::vector<Message> shown;
        std::string opened;
    } cases[] = {
        {"", {}, ""},
        {bitmap.string(), Warnings({kTextNotIcoFile}), ""},
        {(dir / "missing.ico").string(),
         {{kTextNoIcons, "\n\n" + (dir / "missing.ico").string(), MessageIcon::kWarning}},
         ""},
        {"\"" + upper.string() + "\"", Warnings({kTextNotIcoFile}), ""},  // taken whole
        {upper.string(), {}, upper.string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        messages.Clear();
        EXPECT_EQ(files.HandleCommandLine(c.line),
                  c.opened.empty() ? OpenOutcome::kNotOpened : OpenOutcome::kOpened);
        EXPECT_EQ(messages.Messages(), c.shown);
        EXPECT_EQ(editor.Document().CurFile, c.opened);
        EXPECT_EQ(editor.Document().IconSize(), c.opened.empty() ? 32 : 16);
    }
    EXPECT_TRUE(dialog.saveOptions.empty());
}

TEST_F(FileCommandsTest, DroppedFileOpensWhateverItsName) {
    const auto path = Write("dropped.bin", IconBytes(MakePlanes(48, 256), 256));
    files.OpenDropped({path.string(), (dir / "second.ico").string()});
    EXPECT_EQ(editor.Document().CurFile, path.string());
    EXPECT_EQ(editor.Document().CurTitle, "dropped.bin");
    EXPECT_EQ(editor.Document().IconSize(), 48);
    EXPECT_TRUE(dialog.saveOptions.empty());
}

TEST_F(FileCommandsTest, RecentFileMissingOrUnreadableLeavesTheList) {
    const auto good = Write("good.ico", IconBytes(MakePlanes(16, 2), 2));
    const auto junk = Write("junk.ico", Bytes(40, 7));
    for (const auto& p : {dir / "gone.ico", junk, good}) AddRecentFile(recent, p.string());
    // Slots: good, junk, gone.

    files.MnuRecent_Click(3);
    EXPECT_EQ(messages.Messages(), Warnings({kTextRecentMissing}));
    EXPECT_EQ(recent.Slot(3).Tag, "");
    EXPECT_FALSE(recent.Slot(3).Visible);

    messages.Clear();
    files.MnuRecent_Click(2);
    EXPECT_EQ(
        messages.Messages(),
        (std::vector<Message>{{kTextNotAnIcon, "\n\n" + junk.string(), MessageIcon::kWarning}}));
    EXPECT_EQ(recent.Slot(2).Tag, "");
    EXPECT_EQ(recent.Slot(1).Tag, good.string());

    files.MnuRecent_Click(1);
    EXPECT_EQ(editor.Document().CurFile, good.string());
    EXPECT_EQ(recent.Slot(1).Tag, good.string());
}

// A recent item clicked on a changed untitled icon, answered Yes and saved as a new file, opens
// the file clicked (the Save As has moved it down the list) and takes only a missing one off.
TEST_F(FileCommandsTest, RecentClickAfterSaveAsOpensTheClickedFile) {
    const auto a = Write("a.ico", IconBytes(MakePlanes(16, 2), 2));
    const auto b = Write("b.ico", IconBytes(MakePlanes(48, 2), 2));
    for (bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing" : "present");
        if (missing) std::filesystem::remove(b);
        recent = RecentMenu{};
        AddRecentFile(recent, b.string());
        AddRecentFile(recent, a.string());  // slots: a, b
        ASSERT_TRUE(editor.MnuIconSize_Click(1));
        Paint(1, 1, Rgb(1, 2, 3));
        questions.thenAnswer = QuestionAnswer::kYes;
        const auto saved = dir / (missing ? "new2.ico" : "new1.ico");
        dialog.Choose(saved);
        messages.Clear();

        files.MnuRecent_Click(2);

        std::vector<std::string> tags;
        for (int k = 1; k <= 4; ++k) tags.push_back(recent.Slot(k).Tag);
        if (missing) {
            EXPECT_EQ(messages.Messages(), Warnings({kTextRecentMissing}));
            EXPECT_EQ(editor.Document().CurFile, saved.string());
            EXPECT_EQ(tags, (std::vector<std::string>{saved.string(), a.string(), "", ""}));
        } else {
            EXPECT_EQ(editor.Document().CurFile, b.string());
            EXPECT_EQ(editor.Document().IconSize(), 48);
            EXPECT_EQ(tags, (std::vector<std::string>{b.string(), saved.string(), a.string(), ""}));
        }
    }
}

// --- Save, Save As and the save question ---------------------------------------------------

TEST_F(FileCommandsTest, SaveAsWritesEachDepth) {
    struct Case {
        int index;
        int bitCount;
    } cases[] = {{0, 1}, {1, 4}, {2, 8}, {3, 24}};
    const Planes p = MakePlanes(32, 16);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        editor.Planes().PicMask = p.mask;
        editor.Planes().PicImage = p.image;
        editor.MarkChanged();
        const auto path = dir / ("depth" + std::to_string(c.index) + ".ico");
        dialog.Choose(path);
        ASSERT_TRUE(files.mnuCl_Click(c.index));
        const Bytes written = ReadAll(path);
        ASSERT_GE(written.size(), 22u);
        EXPECT_EQ(test::U16At(written, 6 + 6), c.bitCount);
        EXPECT_EQ(editor.Document().CurFile, path.string());
        EXPECT_EQ(editor.Document().CurTitle, path.filename().string());
        EXPECT_EQ(editor.Document().Caption, "Pixwright - " + path.filename().string());
        EXPECT_EQ(recent.Slot(1).Tag, path.string());
        EXPECT_TRUE(files.State().bSaved);
        EXPECT_FALSE(editor.Document().bDirty);
        EXPECT_EQ(editor.StatePanelText(), kTextSaved);
        if (c.bitCount >= 4) {  // the picture's colours all fit: it reads back unchanged
            LoadedPicture back;
            NullMessageSink quiet;
            ASSERT_TRUE(LoadSingleIcon(path, back, quiet));
            EXPECT_EQ(back.Image, p.image);
        }
    }
}

TEST_F(FileCommandsTest, SaveUntitledAsksForANameAndUsesTheNeededDepth) {
    Paint(2, 2, Rgb(255, 0, 0));  // a fixed colour: 16 colours suffice
    const auto path = dir / "new.ico";
    dialog.Choose(path);
    ASSERT_TRUE(files.MnuSave_Click());
    EXPECT_EQ(Modes(dialog), std::vector<FileDialogMode>{FileDialogMode::kSaveIcon});
    EXPECT_EQ(test::U16At(ReadAll(path), 6 + 6), 4);

    // Titled: written in place without a dialog, at the depth the image now needs.
    Paint(3, 3, Rgb(1, 2, 3));
    ASSERT_TRUE(files.MnuSave_Click());
    EXPECT_EQ(dialog.saveOptions.size(), 1u);
    EXPECT_EQ(test::U16At(ReadAll(path), 6 + 6), 8);
    EXPECT_FALSE(editor.Document().bDirty);

    // A cancelled Save As changes nothing.
    Paint(4, 4, kWhite);
    EXPECT_FALSE(files.mnuCl_Click(0));
    EXPECT_FALSE(files.State().bSaved);
    EXPECT_TRUE(editor.Document().bDirty);
    EXPECT_EQ(editor.Document().CurFile, path.string());
}

TEST_F(FileCommandsTest, TiersetSavedInPlaceKeepsEveryOtherImage) {
    Tierset t;
    const auto path = Write("set.ico", t.bytes);
    chooser.thenPick = 1;
    dialog.Choose(path);
    files.MnuOpen_Click();
    Paint(10, 10, Rgb(9, 8, 7));
    ASSERT_TRUE(files.MnuSave_Click());
    EXPECT_EQ(dialog.saveOptions.size(), 1u);

    Bytes saved = ReadAll(path);
    ASSERT_EQ(test::U16At(saved, 4), 3);
    EXPECT_EQ(EntryData(saved, 1), EntryData(t.bytes, 0));
    EXPECT_EQ(EntryData(saved, 2), EntryData(t.bytes, 2));
    CodecState codec;
    test::RecordingMessageSink quiet;
    codec.ChosenFormat = {0, 8, 32, 32};
    ASSERT_TRUE(DecodeIconImage(codec, path, quiet));
    EXPECT_EQ(*codec.DecodedColor, editor.Document().PicImage);

    // A second save replaces the edited image again, not the one now at its old position.
    Paint(11, 11, Rgb(7, 8, 9));
    ASSERT_TRUE(files.MnuSave_Click());
    saved = ReadAll(path);
    ASSERT_EQ(test::U16At(saved, 4), 3);
    EXPECT_EQ(EntryData(saved, 1), EntryData(t.bytes, 0));
    EXPECT_EQ(EntryData(saved, 2), EntryData(t.bytes, 2));
}

TEST_F(FileCommandsTest, TiersetSavedAsAnotherFileLeavesTheOriginal) {
    Tierset t;
    const auto path = Write("set.ico", t.bytes);
    chooser.thenPick = 2;
    dialog.Choose(path);
    files.MnuOpen_Click();
    Paint(0, 0, kWhite);
    const auto copy = dir / "copy.ico";
    dialog.Choose(copy);
    ASSERT_TRUE(files.mnuCl_Click(2));  // 256 colours

    EXPECT_EQ(ReadAll(path), t.bytes);
    const Bytes saved = ReadAll(copy);
    ASSERT_EQ(test::U16At(saved, 4), 3);
    EXPECT_EQ(test::U16At(saved, 6 + 6), 8);
    EXPECT_EQ(EntryData(saved, 1), EntryData(t.bytes, 0));
    EXPECT_EQ(EntryData(saved, 2), EntryData(t.bytes, 1));
    EXPECT_EQ(editor.Document().CurFile, copy.string());

    // View Tierset now lists the saved file; picking one of its images and saving keeps the rest.
    chooser.thenPick = 1;
    files.mnuMulti_Click();
    EXPECT_EQ(editor.Document().PicImage, t.planes[0].image);
    Paint(1, 1, Rgb(255, 0, 0));
    ASSERT_TRUE(files.MnuSave_Click());
    const Bytes again = ReadAll(copy);
    EXPECT_EQ(EntryData(again, 1), EntryData(saved, 0));
    EXPECT_EQ(EntryData(again, 2), EntryData(saved, 2));
}

TEST_F(FileCommandsTest, QuerySaveAnswers) {
    const auto path = Write("doc.ico", IconBytes(MakePlanes(16, 2), 2));
    const Bytes original = ReadAll(path);
    const auto other = Write("other.ico", IconBytes(MakePlanes(32, 2), 2));
    files.HandleCommandLine(path.string());
    files.TmrEnable_Timer();

    // Cancel: the open stops before its dialog.
    Paint(1, 1, Rgb(255, 0, 0));
    questions.thenAnswer = QuestionAnswer::kCancel;
    files.MnuOpen_Click();
    EXPECT_EQ(questions.asked.back(), 198);
    EXPECT_EQ(questions.lastSuffix, " doc.ico?");
    EXPECT_TRUE(dialog.saveOptions.empty());
    EXPECT_TRUE(editor.Document().bDirty);
    EXPECT_TRUE(files.State().PicMainEnabled);
    EXPECT_EQ(ReadAll(path), original);

    // No: discarded, the open goes on; the file is not written.
    questions.thenAnswer = QuestionAnswer::kNo;
    dialog.Choose(other);
    files.MnuOpen_Click();
    EXPECT_EQ(editor.Document().CurFile, other.string());
    EXPECT_EQ(ReadAll(path), original);

    // Yes: saved in place first, then the open goes on.
    Paint(2, 2, Rgb(255, 0, 0));
    const Surface edited = editor.Document().PicImage;
    questions.thenAnswer = QuestionAnswer::kYes;
    dialog.Choose(path);
    files.MnuOpen_Click();
    EXPECT_EQ(editor.Document().CurFile, path.string());
    LoadedPicture back;
    NullMessageSink quiet;
    ASSERT_TRUE(LoadSingleIcon(other, back, quiet));
    EXPECT_EQ(back.Image, edited);

    // Yes on an untitled icon whose Save As is cancelled stays, still dirty.
    editor.MnuIconSize_Click(0);
    Paint(0, 0, kWhite);
    EXPECT_FALSE(files.QuerySave());
    EXPECT_EQ(questions.asked.back(), 198);
    EXPECT_EQ(questions.lastSuffix, " Untitled.ico?");
    EXPECT_TRUE(editor.Document().bDirty);
}

// Every command that asks before replacing the document and can then stop: whatever the answer
// and however the command ends without replacing it, the edits stay marked changed, so the next
// command or quit asks again. A command that does replace it asks once.
TEST_F(FileCommandsTest, EditsStayChangedUntilSomethingReallyReplacesThem) {
    const auto icon = Write("icon.ico", IconBytes(MakePlanes(16, 2), 2));
    const auto set = Write("set.ico", Tierset().bytes);
    const auto notIcon = Write("note.ico", Bytes{'h', 'i'});
    const std::string vanished = (dir / "vanished.ico").string();
    const std::string unwritable = (dir / "note.ico" / "x.ico").string();
    enum class Command { kOpen, kRecent, kDrop, kViewTierset };
    struct Case {
        const char* name;
        Command command;
        QuestionAnswer answer;
        std::vector<std::string> dialogs;  // answers of the file dialogs, in order; "" cancels
        bool replaced;
    };
    const Case cases[] = {
        {"open, cancel", Command::kOpen, QuestionAnswer::kCancel, {}, false},
        {"open, no, dialog cancelled", Command::kOpen, QuestionAnswer::kNo, {""}, false},
        {"open, yes, save dialog cancelled", Command::kOpen, QuestionAnswer::kYes, {""}, false},
        {"open, yes, write fails", Command::kOpen, QuestionAnswer::kYes, {unwritable}, false},
        {"open, no, not an icon", Command::kOpen, QuestionAnswer::kNo, {notIcon.string()}, false},
        {"open, no, chosen", Command::kOpen, QuestionAnswer::kNo, {icon.string()}, true},
        {"recent, no, vanished", Command::kRecent, QuestionAnswer::kNo, {}, false},
        {"drop, no, not an icon", Command::kDrop, QuestionAnswer::kNo, {}, false},
        {"view tierset, no, chooser cancelled",
         Command::kViewTierset,
         QuestionAnswer::kNo,
         {},
         false},
    };
    for (const Case& c : cases) {
        questions.thenAnswer = QuestionAnswer::kNo;
        chooser.thenPick = 0;
        ASSERT_TRUE(editor.MnuIconSize_Click(0)) << c.name;
        if (c.command == Command::kViewTierset) {
            files.HandleCommandLine(set.string());  // the chooser picks the first image
            ASSERT_EQ(editor.Document().CurFile, set.string()) << c.name;
        }
        Paint(1, 1, Rgb(255, 0, 0));
        const Surface edited = editor.Document().PicImage;
        questions.asked.clear();
        questions.answers = {c.answer};
        questions.thenAnswer = QuestionAnswer::kCancel;
        dialog.saves.clear();
        for (const std::string& answer : c.dialogs) dialog.saves.emplace_back(answer);
        chooser.thenPick = -1;
        switch (c.command) {
            case Command::kOpen:
                files.MnuOpen_Click();
                break;
            case Command::kRecent:
                AddRecentFile(recent, vanished);
                files.MnuRecent_Click(1);
                break;
            case Command::kDrop:
                files.OpenDropped({notIcon.string()});
                break;
            case Command::kViewTierset:
                files.mnuMulti_Click();
                break;
        }
        files.TmrEnable_Timer();
        EXPECT_EQ(questions.asked, std::vector<int>{kTextSaveChangesQuestion}) << c.name;
        EXPECT_EQ(editor.Document().bDirty, !c.replaced) << c.name;
        EXPECT_EQ(editor.Document().PicImage == edited, !c.replaced) << c.name;
        // The next question comes as before: nothing was agreed beyond that command.
        questions.asked.clear();
        EXPECT_EQ(files.QuerySave(), false) << c.name;
        EXPECT_EQ(questions.asked, std::vector<int>{kTextSaveChangesQuestion}) << c.name;
        messages.Clear();
    }
}

TEST_F(FileCommandsTest, FailedWriteKeepsTheOldFileAndTheDocumentDirty) {
    const auto path = Write("doc.ico", IconBytes(MakePlanes(16, 2), 2));
    const Bytes original = ReadAll(path);
    files.HandleCommandLine(path.string());
    Paint(1, 1, Rgb(255, 0, 0));

    // A target that is a folder, and one whose folder is missing, cannot be written.
    std::filesystem::create_directory(dir / "taken.ico");
    for (const auto& target : {dir / "taken.ico", dir / "no" / "such.ico"}) {
        SCOPED_TRACE(target.string());
        messages.Clear();
        dialog.Choose(target);
        EXPECT_FALSE(files.mnuCl_Click(3));
        ExpectWriteFailedWithReason();
        EXPECT_FALSE(files.State().bSaved);
        EXPECT_TRUE(editor.Document().bDirty);
        EXPECT_EQ(editor.Document().CurFile, path.string());
        EXPECT_EQ(ReadAll(path), original);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.ico"));

    // The document's own file turned into a folder: Save fails the same way.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    messages.Clear();
    EXPECT_FALSE(files.MnuSave_Click());
    ExpectWriteFailedWithReason();
    EXPECT_TRUE(editor.Document().bDirty);
}

// A read-only file is never written, by Save (single image or rewritten tierset) or Save As.
TEST_F(FileCommandsTest, ReadOnlyTargetShowsText139AndStaysAsItWas) {
    Tierset t;
    const auto single = Write("single.ico", IconBytes(MakePlanes(16, 2), 2));
    const auto set = Write("set.ico", t.bytes);
    for (const auto& path : {single, set}) {
        SCOPED_TRACE(path.string());
        const Bytes original = ReadAll(path);
        chooser.thenPick = 0;
        dialog.Choose(path);
        files.MnuOpen_Click();
        Paint(1, 1, Rgb(255, 0, 0));
        ::chmod(path.c_str(), 0444);
        messages.Clear();
        EXPECT_FALSE(files.MnuSave_Click());
        EXPECT_EQ(messages.Messages().back(), Warnings({kTextReadOnly})[0]);
        dialog.Choose(path);
        EXPECT_FALSE(files.mnuCl_Click(3));
        EXPECT_EQ(messages.Messages().back(), Warnings({kTextReadOnly})[0]);
        EXPECT_TRUE(editor.Document().bDirty);
        EXPECT_EQ(ReadAll(path), original);
    }
}

TEST_F(FileCommandsTest, FailedInPlaceRewriteShowsTheWritersMessageThenText138) {
    Tierset t;
    const auto path = Write("set.ico", t.bytes);
    chooser.thenPick = 0;
    dialog.Choose(path);
    files.MnuOpen_Click();
    Paint(1, 1, Rgb(255, 0, 0));
    WriteAll(path, Bytes(t.bytes.begin(), t.bytes.begin() + 40));  // cut short meanwhile

    EXPECT_FALSE(files.MnuSave_Click());
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].textNumber, 0);  // the writer's own reason
    EXPECT_EQ(messages.Messages()[1], Warnings({kTextWriteFailed})[0]);
    EXPECT_TRUE(editor.Document().bDirty);
    EXPECT_EQ(ReadAll(path).size(), 40u);
}

// --- Export ---------------------------------------------------------------------------------

TEST_F(FileCommandsTest, ExportByTheChosenNamesEnding) {
    Planes p = MakePlanes(16, 16);
    ASSERT_EQ(p.mask.GetPixel(0, 0), kWhite);  // (0, 0) is transparent
    editor.MnuIconSize_Click(0);
    editor.Planes().PicMask = p.mask;
    editor.Planes().PicImage = p.image;
    const Surface composite = CompositeOverWhite(p.mask, p.image);
    ASSERT_EQ(composite.GetPixel(0, 0), kWhite);

    dialog.Choose(dir / "a.BMP");
    files.MnuSaveAsBitmap_Click();
    EXPECT_EQ(ReadAll(dir / "a.BMP"), EncodeBmp24(composite));

    dialog.Choose(dir / "a.gif", /*filter=*/0);  // the BMP filter still in force
    files.MnuSaveAsBitmap_Click();
    EXPECT_EQ(ReadAll(dir / "a.gif"), EncodeGif(composite));

    hotSpot.Answer(3, 12);
    dialog.Choose(dir / "a.cur", 2);
    files.MnuSaveAsBitmap_Click();
    const Bytes cursor = ReadAll(dir / "a.cur");
    ASSERT_GE(cursor.size(), 22u);
    EXPECT_EQ(test::U16At(cursor, 2), 2);  // a cursor directory
    EXPECT_EQ(test::U16At(cursor, 6 + 4), 3);
    EXPECT_EQ(test::U16At(cursor, 6 + 6), 12);

    hotSpot.cancel = true;
    dialog.Choose(dir / "b.cur", 2);
    files.MnuSaveAsBitmap_Click();
    EXPECT_FALSE(std::filesystem::exists(dir / "b.cur"));
    EXPECT_EQ(files.State().Codec.HotSpotX, 3);  // a cancelled dialog keeps the previous hot spot

    EXPECT_TRUE(messages.Messages().empty());
    // An ending no exporter writes: nothing is written, and the user is told so.
    dialog.Choose(dir / "a.png");
    files.MnuSaveAsBitmap_Click();
    EXPECT_FALSE(std::filesystem::exists(dir / "a.png"));
    EXPECT_EQ(hotSpot.shown, 2);
    EXPECT_EQ(messages.Messages(), Warnings({kTextExportEndings}));
    EXPECT_EQ(Modes(dialog), std::vector<FileDialogMode>(5, FileDialogMode::kExport));
}

TEST_F(FileCommandsTest, FailedExportsAreReported) {
    std::filesystem::create_directory(dir / "x.gif");
    std::filesystem::create_directory(dir / "x.bmp");
    dialog.Choose(dir / "x.gif");
    dialog.Choose(dir / "x.bmp");
    files.MnuSaveAsBitmap_Click();
    files.MnuSaveAsBitmap_Click();
    EXPECT_EQ(messages.Messages(),
              (std::vector<Message>{{0, "Cannot export file", MessageIcon::kStop},
                                    {kTextWriteFailed, "", MessageIcon::kWarning}}));
}

TEST(FileDialogOptions, TitlesFiltersAndExtensions) {
    const FileDialogOptions open = FileDialogOptionsFor(FileDialogMode::kOpenIcon);
    EXPECT_EQ(open.TitleText, 131);
    EXPECT_FALSE(open.Save);
    EXPECT_TRUE(open.FileMustExist);
    EXPECT_EQ(open.DefaultExtension, "");
    const FileDialogOptions save = FileDialogOptionsFor(FileDialogMode::kSaveIcon);
    EXPECT_EQ(save.TitleText, 143);
    EXPECT_EQ(save.DefaultExtension, ".ico");
    EXPECT_TRUE(save.AskBeforeOverwrite);
    const FileDialogOptions exp = FileDialogOptionsFor(FileDialogMode::kExport);
    EXPECT_EQ(exp.TitleText, 137);
    ASSERT_EQ(exp.Filters.size(), 3u);
    EXPECT_EQ(exp.Filters[1].Description, "Compuserve GIF (*.gif)");
    EXPECT_EQ(exp.Filters[2].Pattern, "*.cur");
    EXPECT_EQ(exp.DefaultExtension, ".bmp");
}

}  // namespace
}  // namespace glora
