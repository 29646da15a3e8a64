#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "explorer/model/file_icons.h"
#include "explorer/model/found_icon_commands.h"
#include "testing/codec_fixtures.h"
#include "testing/explorer_fixtures.h"
#include "testing/recording_launcher.h"
#include "testing/recording_message_sink.h"
#include "testing/scripted_hot_spot.h"
#include "testing/scripted_prompts.h"

namespace glora {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
using test::ReadAll;
using test::TempDir;
using test::U16At;
using test::WriteAll;

class FoundIconCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        source = dir / "source.ico";
        WriteAll(source, test::IconFileOf(test::kRedRgb));
        tag.path = source;
        ASSERT_TRUE(StatTagFile(source, tag.fileSize, tag.modifiedNs));
    }
    FoundIconCommands Commands() {
        return FoundIconCommands({&dialog, &hotSpot, &messages, &launcher, "/opt/suite/pixwright"});
    }

    TempDir dir;
    fs::path source;
    IconTag tag;
    test::ScriptedPrompts dialog;
    test::ScriptedHotSpot hotSpot;
    test::RecordingMessageSink messages;
    test::RecordingLauncher launcher;
};

TEST_F(FoundIconCommandsTest, SavesEachKindByTheNameOrTheChosenFilter) {
    struct Case {
        const char* typed;
        int filter;
        const char* written;  // empty: nothing written
        std::string_view magic;
    } cases[] = {
        {"a.ico", 0, "a.ico", "\0\0\1\0"sv},
        {"B.ICO", 2, "B.ICO", "\0\0\1\0"sv},
        {"c", 1, "c.bmp", "BM"sv},
        {"d", 2, "d.gif", "GIF8"sv},
        {"e.gif", 0, "e.gif", "GIF8"sv},
        {"f", 3, "f.cur", "\0\0\2\0"sv},
        {"g.txt", 0, "", ""sv},
    };
    FoundIconCommands commands = Commands();
    for (const Case& c : cases) {
        dialog.Choose(dir / c.typed, c.filter);
        const bool written = commands.SaveIcon(tag, 32);
        EXPECT_EQ(written, *c.written != '\0') << c.typed;
        if (!written) {
            EXPECT_FALSE(fs::exists(dir / c.typed)) << c.typed;
            continue;
        }
        const test::Bytes bytes = ReadAll(dir / c.written);
        ASSERT_GE(bytes.size(), c.magic.size()) << c.typed;
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<long>(c.magic.size())),
                  c.magic)
            << c.typed;
    }
    EXPECT_TRUE(messages.Messages().empty());
    ASSERT_FALSE(dialog.saveOptions.empty());
    const FileDialogOptions& seen = dialog.saveOptions.back();
    EXPECT_EQ(seen.TitleText, kTextSaveTitle);
    EXPECT_TRUE(seen.Save);
    EXPECT_TRUE(seen.AskBeforeOverwrite);
    ASSERT_EQ(seen.Filters.size(), 6u);
    EXPECT_EQ(seen.Filters[3].Pattern, "*.cur");
}

// The dialog refuses what no kind writes (the typed "g.txt" above never gets this far), and the
// endings it names are the filters' own.
TEST(SaveDialog, NamesTheEndingsOfItsFilters) {
    const FileDialogOptions options = SaveDialogOptions();
    EXPECT_EQ(options.WrittenEndings,
              (std::vector<std::string>{".ico", ".bmp", ".gif", ".cur", ".png", ".ani"}));
    ASSERT_EQ(options.Filters.size(), options.WrittenEndings.size());
    for (std::size_t i = 0; i < options.Filters.size(); ++i) {
        EXPECT_EQ(options.Filters[i].Pattern, "*" + options.WrittenEndings[i]);
        EXPECT_NE(options.Filters[i].Text, 0);
        EXPECT_EQ(WithFilterExtension("x", static_cast<int>(i)), "x" + options.WrittenEndings[i]);
    }
}

TEST_F(FoundIconCommandsTest, IconAndBitmapKeepThePicture) {
    FoundIconCommands commands = Commands();
    dialog.Choose(dir / "red.ico");
    ASSERT_TRUE(commands.SaveIcon(tag, 16));
    IconTag written{dir / "red.ico", 0, false, 0, 0};
    ASSERT_TRUE(StatTagFile(written.path, written.fileSize, written.modifiedNs));
    Surface mask, color;
    ASSERT_TRUE(RenderTaggedIcon(written, 16, mask, color));
    EXPECT_EQ(color.GetPixel(8, 8), 0x0000FFu);
    EXPECT_EQ(mask.GetPixel(8, 8), kBlack);

    // A 24-bit BMP, bottom row first: the last pixel of the file is the top-right one, red.
    dialog.Choose(dir / "red.bmp");
    ASSERT_TRUE(commands.SaveIcon(tag, 16));
    const test::Bytes bmp = ReadAll(dir / "red.bmp");
    ASSERT_GE(bmp.size(), 54u + 16 * 16 * 3);
    EXPECT_EQ(bmp[bmp.size() - 1], 0xFF);  // red in the last B, G, R triple
    EXPECT_EQ(bmp[bmp.size() - 3], 0x00);
}

TEST_F(FoundIconCommandsTest, CursorHotSpotIsAskedLimitedAndRemembered) {
    FoundIconCommands commands = Commands();
    dialog.Choose(dir / "one.cur");
    hotSpot.Answer(5, 1000);  // beyond the icon: limited to its last row
    ASSERT_TRUE(commands.SaveIcon(tag, 32));
    EXPECT_EQ(hotSpot.shownMax, 31);
    const test::Bytes cur = ReadAll(dir / "one.cur");
    EXPECT_EQ(U16At(cur, 10), 5);
    EXPECT_EQ(U16At(cur, 12), 31);

    dialog.Choose(dir / "two.cur");
    hotSpot.cancel = true;
    EXPECT_FALSE(commands.SaveIcon(tag, 32));
    EXPECT_EQ(hotSpot.shownX, 5);  // the last values come back in the dialog
    EXPECT_EQ(hotSpot.shownY, 31);
    EXPECT_FALSE(fs::exists(dir / "two.cur"));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(FoundIconCommandsTest, FailuresAreShownAndNothingIsLost) {
    FoundIconCommands commands = Commands();
    // A read-only file (of any kind the dialog offers) and a link are not replaced.
    for (const char* name : {"locked.ico", "locked.bmp"}) {
        WriteAll(dir / name, {1, 2, 3});
        fs::permissions(dir / name, fs::perms::owner_read);
    }
    fs::create_symlink(dir / "elsewhere.ico", dir / "link.ico");
    for (const char* name : {"locked.ico", "locked.bmp", "link.ico", "missing/x.ico"}) {
        dialog.Choose(dir / name);
        EXPECT_FALSE(commands.SaveIcon(tag, 32)) << name;
    }
    EXPECT_EQ(ReadAll(dir / "locked.ico"), (test::Bytes{1, 2, 3}));
    EXPECT_EQ(ReadAll(dir / "locked.bmp"), (test::Bytes{1, 2, 3}));
    EXPECT_FALSE(fs::exists(dir / "elsewhere.ico"));
    ASSERT_EQ(messages.Messages().size(), 4u);
    for (const auto& m : messages.Messages()) EXPECT_EQ(m.textNumber, kTextSaveFailed);
    EXPECT_EQ(messages.Messages()[0].text,
              "\n\n" + (dir / "locked.ico").string() + ": the file is read-only");
    EXPECT_EQ(messages.Messages()[1].text,
              "\n\n" + (dir / "locked.bmp").string() + ": the file is read-only");

    // A source that changed since it was listed is reported before any dialog.
    WriteAll(source, test::IconFileOf(test::kGreenRgb, 16));
    const std::size_t asked = dialog.asked.size();
    EXPECT_FALSE(commands.SaveIcon(tag, 32));
    EXPECT_EQ(dialog.asked.size(), asked);
    EXPECT_EQ(messages.Messages().size(), 5u);
}

// Before anything is saved both dialogs start in the folder given (the user's pictures), then
// where the last save went.
TEST_F(FoundIconCommandsTest, DialogsStartInTheStartFolderThenWhereTheLastSaveWent) {
    FoundIconCommands commands({&dialog, &hotSpot, &messages, &launcher, "/opt/suite/pixwright",
                                nullptr, dir / "pictures"});
    EXPECT_FALSE(commands.SaveIcon(tag, 32));
    EXPECT_FALSE(commands.EditIcon(tag, 32));
    ASSERT_EQ(dialog.saveOptions.size(), 2u);
    for (const FileDialogOptions& asked : dialog.saveOptions) {
        EXPECT_EQ(asked.StartFolder, dir / "pictures");
    }
    fs::create_directories(dir / "saved");
    dialog.Choose(dir / "saved/s.ico");
    ASSERT_TRUE(commands.SaveIcon(tag, 32));
    EXPECT_FALSE(commands.SaveIcon(tag, 32));
    EXPECT_EQ(dialog.saveOptions.back().StartFolder, dir / "saved");
}

TEST_F(FoundIconCommandsTest, EditAsksForTheNameWritesThereAndThenStartsTheEditor) {
    FoundIconCommands commands = Commands();
    // Cancel: nothing written, nothing started, nothing said.
    EXPECT_FALSE(commands.EditIcon(tag, 48));
    ASSERT_EQ(dialog.saveOptions.size(), 1u);
    const FileDialogOptions& asked = dialog.saveOptions[0];
    EXPECT_EQ(asked.TitleText, kTextSaveTitle);
    ASSERT_EQ(asked.Filters.size(), 1u);
    EXPECT_EQ(asked.Filters[0].Pattern, "*.ico");
    EXPECT_EQ(asked.WrittenEndings, (std::vector<std::string>{".ico"}));
    EXPECT_TRUE(launcher.starts.empty());

    // A bare name gets the icon's ending; the editor is started on the file written there.
    dialog.Choose(dir / "mine");
    ASSERT_TRUE(commands.EditIcon(tag, 48));
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, "/opt/suite/pixwright");
    EXPECT_EQ(launcher.starts[0].arguments,
              (std::vector<std::string>{(dir / "mine.ico").string()}));
    const test::Bytes bytes = ReadAll(dir / "mine.ico");
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes[6], 48);  // the entry's width

    // The next dialog starts where the last save went.
    fs::create_directories(dir / "saved");
    dialog.Choose(dir / "saved/s.gif");
    ASSERT_TRUE(commands.SaveIcon(tag, 32));
    EXPECT_FALSE(commands.EditIcon(tag, 32));
    EXPECT_EQ(dialog.saveOptions.back().StartFolder, dir / "saved");

    // An editor that cannot be started is said, with the file left written.
    launcher.accept = false;
    launcher.refusal = "no such program";
    dialog.Choose(dir / "again.ico");
    EXPECT_FALSE(commands.EditIcon(tag, 32));
    EXPECT_TRUE(fs::exists(dir / "again.ico"));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_NE(messages.Messages()[0].text.find("no such program"), std::string::npos);
}

TEST_F(FoundIconCommandsTest, EditNeverStartsTheEditorOnAFileThatWasNotWritten) {
    WriteAll(dir / "locked.ico", {1, 2, 3});
    fs::permissions(dir / "locked.ico", fs::perms::owner_read);
    fs::create_symlink(dir / "elsewhere.ico", dir / "link.ico");
    FoundIconCommands commands = Commands();
    for (const char* name : {"locked.ico", "link.ico", "missing/x.ico"}) {
        dialog.Choose(dir / name);
        EXPECT_FALSE(commands.EditIcon(tag, 32)) << name;
    }
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_EQ(ReadAll(dir / "locked.ico"), (test::Bytes{1, 2, 3}));
    EXPECT_FALSE(fs::exists(dir / "elsewhere.ico"));
    ASSERT_EQ(messages.Messages().size(), 3u);
    for (const auto& m : messages.Messages()) EXPECT_EQ(m.textNumber, kTextSaveFailed);
}

// A cursor keeps its hot spot: handed to the editor as a cursor, and offered as it is when saved.
TEST_F(FoundIconCommandsTest, ACursorKeepsItsOwnHotSpot) {
    test::Bytes cursorFile = test::IconFileOf(test::kRedRgb, 32, true);
    test::PutU16(cursorFile, 10, 7);
    test::PutU16(cursorFile, 12, 9);
    IconTag cursor{dir / "arrow.cur", 0, false, 0, 0};
    WriteAll(cursor.path, cursorFile);
    ASSERT_TRUE(StatTagFile(cursor.path, cursor.fileSize, cursor.modifiedNs));
    FoundIconCommands commands = Commands();

    dialog.Choose(dir / "edited");
    ASSERT_TRUE(commands.EditIcon(cursor, 32));
    EXPECT_EQ(dialog.saveOptions.back().Filters[0].Pattern, "*.cur");
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].arguments[0], (dir / "edited.cur").string());
    const test::Bytes edited = ReadAll(dir / "edited.cur");
    EXPECT_EQ(U16At(edited, 2), 2);  // a cursor file
    EXPECT_EQ(U16At(edited, 10), 7);
    EXPECT_EQ(U16At(edited, 12), 9);

    // Saved as a cursor, the window shows its own spot; an icon after it shows the user's last.
    dialog.Choose(dir / "kept.cur");
    ASSERT_TRUE(commands.SaveIcon(cursor, 32));
    EXPECT_EQ(hotSpot.shownX, 7);
    EXPECT_EQ(hotSpot.shownY, 9);
    EXPECT_EQ(U16At(ReadAll(dir / "kept.cur"), 10), 7);
    dialog.Choose(dir / "icon.cur");
    ASSERT_TRUE(commands.SaveIcon(tag, 32));
    EXPECT_EQ(hotSpot.shownX, 7);  // the spot kept last time
    EXPECT_TRUE(messages.Messages().empty());
}

// A source gone or changed since the search cannot be read: said so, in the language's words,
// before any dialog; nothing is written and the editor is not started.
TEST_F(FoundIconCommandsTest, AVanishedOrChangedSourceIsSaidToBeUnreadable) {
    std::ofstream(dir / "t.lng") << "[main]\n320=файла больше нет на месте\n"
                                    "321=файл изменился после поиска\n";
    LanguageState language;
    language.LangFile = "t.lng";
    language.Folders = {dir.Path()};
    FoundIconCommands commands(
        {&dialog, &hotSpot, &messages, &launcher, "/opt/suite/pixwright", &language});

    WriteAll(source, test::IconFileOf(test::kGreenRgb, 16));
    EXPECT_FALSE(commands.SaveIcon(tag, 32));
    fs::remove(source);
    EXPECT_FALSE(commands.EditIcon(tag, 32));
    EXPECT_FALSE(commands.SaveIcon(tag, 32));
    EXPECT_TRUE(dialog.asked.empty());
    EXPECT_TRUE(launcher.starts.empty());
    const auto& shown = messages.Messages();
    ASSERT_EQ(shown.size(), 3u);
    for (const auto& m : shown) EXPECT_EQ(m.textNumber, kTextIconUnreadable);
    EXPECT_EQ(shown[0].text, "\n\n" + source.string() + ": файл изменился после поиска");
    EXPECT_EQ(shown[1].text, "\n\n" + source.string() + ": файла больше нет на месте");
}

}  // namespace
}  // namespace glora
