/*
 * Tests saving a batch of listed icons into one folder. Each tag here is written under its
 * source's file name with "_0.ico" added. Names the folder already holds bring a single question,
 * whose answers cancel, replace, skip or keep both, and each failure is reported with its real
 * cause. The fixture writes red.ico and green.ico, stamps each tag with the file's size and
 * modification time, and points the request at an empty "out" folder. Save runs SaveIconsToFolder
 * with scripted prompts and a message recorder and returns how many files were written.
 */
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "explorer/model/file_icons.h"
#include "explorer/model/save_to_folder.h"
#include "testing/codec_fixtures.h"
#include "testing/explorer_fixtures.h"
#include "testing/recording_message_sink.h"
#include "testing/scripted_prompts.h"

namespace glora {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;
using test::TempDir;
using test::WriteAll;

// Too short to pass IsIcon, so a written icon and the user's own file tell apart.
const test::Bytes kUsersFile{1, 2, 3};

class SaveToFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"red.ico", "green.ico"}) {
            IconTag tag{dir / name, 0, false, 0, 0};
            WriteAll(tag.path, test::IconFileOf(test::kRedRgb));
            ASSERT_TRUE(StatTagFile(tag.path, tag.fileSize, tag.modifiedNs));
            request.tags.push_back(tag);
        }
        request.folder = dir / "out";
        fs::create_directories(request.folder);
    }
    int Save() { return SaveIconsToFolder(request, commands, &prompts, &messages); }
    bool IsIcon(const fs::path& path) {
        const test::Bytes bytes = ReadAll(path);
        // The ICO header stores its type in bytes 2-3 (1 for an icon) and its image count in bytes
        // 4-5; one image is expected.
        return bytes.size() > 6 && bytes[2] == 1 && bytes[4] == 1;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(request.folder)) {
            names.push_back(entry.path().filename().string());
        }
        // Sorted because directory_iterator gives no fixed order.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir dir;
    FolderSaveRequest request;
    test::ScriptedPrompts prompts;
    test::RecordingMessageSink messages;
    FoundIconCommands commands{{}};
};

TEST_F(SaveToFolderTest, NewNamesAreWrittenWithoutAQuestion) {
    // Nothing in the folder clashes, so both files are written with no question asked.
    EXPECT_EQ(Save(), 2);
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(Names(), (std::vector<std::string>{"green.ico_0.ico", "red.ico_0.ico"}));
    EXPECT_TRUE(messages.Messages().empty());
}

// One question for all the names the folder holds, with each of its answers.
TEST_F(SaveToFolderTest, TakenNamesAreReplacedSkippedOrKeptBesideAsAnswered) {
    struct Case {
        int answer;
        int written;
        std::vector<std::string> names;
        bool replaced;
    } cases[] = {
        {-1, 0, {"red.ico_0.ico"}, false},  // Cancel: nothing at all
        {0, 2, {"green.ico_0.ico", "red.ico_0.ico"}, true},
        {1, 1, {"green.ico_0.ico", "red.ico_0.ico"}, false},
        {2, 2, {"green.ico_0.ico", "red.ico_0.ico", "red.ico_0~2.ico"}, false},
    };
    // Each case starts again from a folder holding only the user's red.ico_0.ico. The answer is -1
    // for Cancel, then 0 to replace, 1 to skip and 2 to keep both. Skipping still writes green (1
    // written), and keeping both writes red as red.ico_0~2.ico.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        fs::remove_all(request.folder);
        fs::create_directories(request.folder);
        WriteAll(request.folder / "red.ico_0.ico", kUsersFile);
        prompts.asked.clear();
        prompts.choices = {c.answer};
        EXPECT_EQ(Save(), c.written);
        // Exactly one question is asked, and it lists the taken names after a blank line.
        EXPECT_EQ(prompts.asked, (std::vector<int>{kTextNamesTaken}));
        EXPECT_EQ(prompts.lastSuffix, "\n\nred.ico_0.ico");
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(IsIcon(request.folder / "red.ico_0.ico"), c.replaced);
        if (!c.replaced) {
            EXPECT_EQ(ReadAll(request.folder / "red.ico_0.ico"), kUsersFile);
        }
    }
    // The last case, keep both, left its new file in place.
    EXPECT_TRUE(IsIcon(request.folder / "red.ico_0~2.ico"));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(SaveToFolderTest, KeepingBothTakesTheFirstNumberNeitherTheFolderNorTheRunHolds) {
    // Three icons: green, and red twice. The run already holds "~2" for the second red, and the
    // folder holds "~3", so red's other copy goes to "~4".
    request.tags.push_back(request.tags[0]);  // the same icon twice: "red.ico_0~2" for the run
    WriteAll(request.folder / "red.ico_0.ico", kUsersFile);
    WriteAll(request.folder / "red.ico_0~3.ico", kUsersFile);
    prompts.choices = {2};
    EXPECT_EQ(Save(), 3);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"green.ico_0.ico", "red.ico_0.ico", "red.ico_0~2.ico",
                                        "red.ico_0~3.ico", "red.ico_0~4.ico"}));
    // The user's "~3" is left as it was.
    EXPECT_EQ(ReadAll(request.folder / "red.ico_0~3.ico"), kUsersFile);
}

// Replacing never writes through a link or a read-only mark, and a vanished source is a
// failure to read, not to write.
TEST_F(SaveToFolderTest, FailuresNameTheirRealCause) {
    WriteAll(request.folder / "red.ico_0.ico", kUsersFile);
    // red.ico_0.ico is made read-only, green's target is a link to a missing file, and a third tag
    // names a source that is not there; answer 0 asks to replace.
    fs::permissions(request.folder / "red.ico_0.ico", fs::perms::owner_read);
    fs::create_symlink(dir / "elsewhere.ico", request.folder / "green.ico_0.ico");
    IconTag gone = request.tags[0];
    gone.path = dir / "gone.ico";
    request.tags.push_back(gone);
    prompts.choices = {0};
    // Nothing is written. The missing source is reported as unreadable, and both refused targets
    // share one save-failed message naming each cause.
    EXPECT_EQ(Save(), 0);
    EXPECT_EQ(ReadAll(request.folder / "red.ico_0.ico"), kUsersFile);
    // The link is not followed: its target is never created.
    EXPECT_FALSE(fs::exists(dir / "elsewhere.ico"));
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].textNumber, kTextIconUnreadable);
    EXPECT_EQ(messages.Messages()[0].text,
              "\n\n" + gone.path.string() + ": the file is no longer there");
    EXPECT_EQ(messages.Messages()[1].textNumber, kTextSaveFailed);
    EXPECT_NE(messages.Messages()[1].text.find("read-only"), std::string::npos);
    EXPECT_NE(messages.Messages()[1].text.find("a link"), std::string::npos);
}

// The command as the window gives it: the folder is asked for only when icons are selected, with
// the save title; a cancelled choice writes nothing and asks nothing.
TEST_F(SaveToFolderTest, TheFolderIsAskedForOnlyWithASelection) {
    std::vector<int> titles;
    fs::path answer;
    auto choose = [&](int titleText) {
        titles.push_back(titleText);
        return answer;
    };
    FolderSaveRequest selection = request;
    selection.folder.clear();
    // An empty selection returns 0 before any folder is asked for.
    EXPECT_EQ(SaveSelectedToFolder(FolderSaveRequest{}, choose, commands, &prompts, &messages), 0);
    EXPECT_TRUE(titles.empty());
    // The folder is asked for with the save title; an empty answer counts as a cancel and writes
    // nothing.
    EXPECT_EQ(SaveSelectedToFolder(selection, choose, commands, &prompts, &messages), 0);
    EXPECT_EQ(titles, std::vector<int>{kTextSaveTitle});
    EXPECT_TRUE(Names().empty());
    answer = request.folder;
    // With a folder given, both icons are written, and since the folder was empty no names-taken
    // question follows.
    EXPECT_EQ(SaveSelectedToFolder(selection, choose, commands, &prompts, &messages), 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"green.ico_0.ico", "red.ico_0.ico"}));
    EXPECT_TRUE(prompts.asked.empty());
}

}  // namespace
}  // namespace glora
