/*
 * Tests BuilderSaveFlow against scripted prompts and a temporary folder. It checks whether leaving
 * asks a question and calls the builder's save, what the save dialog is given and returns, and how
 * failed writes are reported. Every flow is built with the same save options and text numbers and
 * differs only in the separator placed before a failure's detail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/builder_save_flow.h"
#include "testing/codec_fixtures.h"
#include "testing/scripted_prompts.h"

namespace glora {
namespace {

using test::Bytes;

// These are distinct text numbers that the tests look for in the asked questions and in the
// returned failures.
constexpr int kLeave = 501;
constexpr int kFailed = 502;
constexpr int kSaveTitle = 503;

class BuilderSaveFlowTest : public ::testing::Test {
  protected:
    // The separator is the only varied argument, so the tests can show where it appears and where
    // it does not.
    BuilderSaveFlow Flow(std::string separator) {
        return BuilderSaveFlow(m_prompts.Dialogs(),
                               SaveOneKindOptions(kSaveTitle, {"Things (*.thg)", "*.thg"}, ".thg"),
                               {kLeave, kFailed, std::move(separator)});
    }

    test::TempDir m_dir;
    test::ScriptedPrompts m_prompts;
};

TEST_F(BuilderSaveFlowTest, LeavingAsksOnlyWithUnsavedWorkAndYesLeavesOnlyWhenSaved) {
    struct Case {
        bool unsaved;
        QuestionAnswer answer;
        bool saved;  // what the builder's save answers
        bool mayLeave;
        bool asked;
        bool saveCalled;
    };
    // Without unsaved work nothing is asked and save is never called; Cancel blocks leaving even
    // if a save would succeed; a Yes whose save fails also blocks leaving.
    const Case cases[] = {
        {false, QuestionAnswer::kCancel, false, true, false, false},
        {true, QuestionAnswer::kCancel, true, false, true, false},
        {true, QuestionAnswer::kNo, false, true, true, false},
        {true, QuestionAnswer::kYes, false, false, true, true},
        {true, QuestionAnswer::kYes, true, true, true, true},
    };
    const BuilderSaveFlow flow = Flow("\n\n");
    for (const Case& c : cases) {
        // Clears what earlier rows recorded and scripts one answer, so each row's asked list holds
        // only its own question.
        m_prompts.asked.clear();
        m_prompts.answers = {c.answer};
        bool saveCalled = false;
        const bool mayLeave = flow.MayLeave(c.unsaved, [&] {
            saveCalled = true;
            return c.saved;
        });
        const std::string which =
            std::to_string(c.unsaved) + "/" + std::to_string(static_cast<int>(c.answer));
        EXPECT_EQ(mayLeave, c.mayLeave) << which;
        EXPECT_EQ(saveCalled, c.saveCalled) << which;
        EXPECT_EQ(m_prompts.asked, c.asked ? std::vector<int>{kLeave} : std::vector<int>{})
            << which;
    }
}

TEST_F(BuilderSaveFlowTest, TheSaveDialogGivesTheTargetOrNothing) {
    const BuilderSaveFlow flow = Flow("\n\n");
    // Only one file answer is scripted, so the second call finds none, counts as cancelled and
    // gives an empty target.
    m_prompts.saves = {test::FileAnswer(std::string("/x/out.thg"))};
    EXPECT_EQ(flow.ChooseTarget(), "/x/out.thg");
    EXPECT_EQ(flow.ChooseTarget(), "");  // cancelled
    ASSERT_EQ(m_prompts.saveOptions.size(), 2u);
    EXPECT_TRUE(m_prompts.saveOptions[0].Save);
    EXPECT_EQ(m_prompts.saveOptions[0].TitleText, kSaveTitle);
    EXPECT_EQ(m_prompts.saveOptions[0].DefaultExtension, ".thg");
}

// A read-only target is named alone; any other failure gives the builder's text, its separator
// and the reason. Either way the old file stays whole.
TEST_F(BuilderSaveFlowTest, AFailedWriteSaysWhyAndKeepsTheOldFile) {
    // A plain file used as a folder makes the first write fail with a reason; the file made
    // read-only makes the second fail as read-only.
    const std::string blocker = (m_dir / "plain").string();
    const std::string locked = (m_dir / "locked.thg").string();
    test::WriteAll(blocker, Bytes{1, 2, 3});
    test::WriteAll(locked, Bytes{4, 5});
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    const Bytes bytes{9, 8, 7};

    for (const std::string separator : {"\n\n", " "}) {
        const BuilderSaveFlow flow = Flow(separator);
        const auto notAFolder = flow.Write(blocker + "/out.thg", bytes);
        ASSERT_TRUE(notAFolder.has_value());
        EXPECT_EQ(notAFolder->TextNumber, kFailed);
        // rfind at position 0 checks that the suffix starts with the separator, the path and ": ";
        // the next check requires some reason to follow.
        EXPECT_EQ(notAFolder->Suffix.rfind(separator + blocker + "/out.thg: ", 0), 0u)
            << notAFolder->Suffix;
        EXPECT_GT(notAFolder->Suffix.size(), (separator + blocker + "/out.thg: ").size());
        // The read-only failure uses "\n\n" whatever separator the flow was given, and names the
        // path alone.
        EXPECT_EQ(flow.Write(locked, bytes), (SaveFailure{kTextFileReadOnly, "\n\n" + locked}));
        EXPECT_EQ(flow.Failed("f.cur: gone"), (SaveFailure{kFailed, separator + "f.cur: gone"}));
    }
    // Both failed writes left the old contents as they were.
    EXPECT_EQ(test::ReadAll(blocker), (Bytes{1, 2, 3}));
    EXPECT_EQ(test::ReadAll(locked), (Bytes{4, 5}));

    const std::string fresh = (m_dir / "new.thg").string();
    // A new target is written without failure and holds exactly the given bytes.
    EXPECT_EQ(Flow(" ").Write(fresh, bytes), std::nullopt);
    EXPECT_EQ(test::ReadAll(fresh), bytes);
}

}  // namespace
}  // namespace glora
