/*
 * Drives Tierpack through scripted open and save dialogs, a scripted chooser and a recording
 * message sink. AddFile queues a path that the next Open dialog returns, so each Add consumes one
 * queued path. The cases cover adding and raising, the ten-image limit, refused files, the chooser
 * for multi-image files, pressing and deleting, failed saves and the question asked on leaving.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "testing/codec_fixtures.h"
#include "testing/recording_message_sink.h"
#include "testing/scripted_chooser.h"
#include "testing/scripted_prompts.h"
#include "testing/tier_fixtures.h"
#include "tierset/model/tierpack.h"

namespace glora {
namespace {

using test::Bytes;
using test::TierIcon;
using Message = test::RecordingMessageSink::Message;

class TierpackTest : public ::testing::Test {
  protected:
    std::string File(const std::string& name, const Bytes& bytes) {
        const auto path = m_dir / name;
        test::WriteAll(path, bytes);
        return path.string();
    }
    // The path is queued before Add runs, because Add opens the dialog itself.
    bool AddFile(const std::string& path) {
        m_prompts.opens.push_back(path);
        return m_tierpack.Add();
    }

    test::TempDir m_dir;
    test::ScriptedPrompts m_prompts;
    test::ScriptedChooser m_chooser;
    test::RecordingMessageSink m_messages;
    // Declared after the fakes it refers to, so they are constructed before it.
    Tierpack m_tierpack{m_prompts.Dialogs(), m_chooser, m_messages};
};

TEST_F(TierpackTest, AddedImagesAreSavedAsOneFile) {
    ASSERT_TRUE(AddFile(File("a.ico", TierIcon(16, 2))));
    // Adding presses the new slot with the left button, so the 16-pixel monochrome image (slot 0)
    // shows raised.
    EXPECT_EQ(m_tierpack.RaisedSlot(), 0);
    // 48 pixels at 24 bits is slot 3 x 3 + 2 = 11.
    ASSERT_TRUE(AddFile(File("b.ico", TierIcon(48, -1))));
    EXPECT_EQ(m_tierpack.LastAddedSlot(), 11);
    EXPECT_EQ(m_tierpack.SelectedSlot(), 11);
    EXPECT_EQ(m_tierpack.RaisedSlot(), 11);
    EXPECT_TRUE(m_tierpack.SaveEnabled());

    const auto target = m_dir / "set.ico";
    m_prompts.saves.push_back(target.string());
    ASSERT_TRUE(m_tierpack.Save());
    EXPECT_FALSE(m_tierpack.SaveEnabled());
    EXPECT_EQ(test::ReadAll(target), m_tierpack.Slots().Encode());
    // 6 header bytes + 2 x 16 entry bytes + 7336 + 176 data bytes = 7550.
    EXPECT_EQ(test::ReadAll(target).size(), 7550u);
    // Text 180 is the Open dialog title, asked once per add; 178 is the save dialog title.
    EXPECT_EQ(m_prompts.asked, (std::vector<int>{180, 180, 178}));
    // New names are accepted; an existing file is replaced only after the user agrees.
    ASSERT_EQ(m_prompts.saveOptions.size(), 1u);
    EXPECT_FALSE(m_prompts.saveOptions[0].FileMustExist);
    EXPECT_TRUE(m_prompts.saveOptions[0].AskBeforeOverwrite);
    EXPECT_TRUE(m_messages.Messages().empty());
}

TEST_F(TierpackTest, TheTenthImageIsTheLast) {
    // Ten distinct slots, which is kTierMaxImages.
    const std::pair<int, int> kinds[] = {{16, 2},  {32, 2},   {48, 2},   {16, 16},  {32, 16},
                                         {48, 16}, {16, 256}, {32, 256}, {48, 256}, {16, -1}};
    int n = 0;
    for (auto [size, colors] : kinds) {
        ASSERT_TRUE(AddFile(File("i" + std::to_string(n++) + ".ico", TierIcon(size, colors))));
    }
    EXPECT_EQ(m_tierpack.Slots().UsedCount(), 10);
    // Refused before the dialog opens, even for an image that would only replace one.
    m_prompts.asked.clear();
    // Add checks IsFull before opening the dialog, so nothing is asked and only text 188 with an
    // empty suffix is shown.
    EXPECT_FALSE(m_tierpack.Add());
    EXPECT_TRUE(m_prompts.asked.empty());
    EXPECT_EQ(m_messages.Messages(), (std::vector<Message>{{188, "", MessageIcon::kStop}}));
}

TEST_F(TierpackTest, RefusedFilesAreReportedAndChangeNothing) {
    ASSERT_TRUE(AddFile(File("a.ico", TierIcon(32, 16))));
    Bytes thirtyTwo = TierIcon(32, -1);
    // The first entry's image offset (at 18) plus 14 is the bit count field of its bitmap header.
    test::PutU16(thirtyTwo, test::U32At(thirtyTwo, 18) + 14, 32);
    const std::string bad = File("deep.ico", thirtyTwo);
    EXPECT_FALSE(AddFile(bad));
    // A file that cannot be read is also reported with text 140.
    EXPECT_FALSE(AddFile((m_dir / "missing.ico").string()));
    ASSERT_EQ(m_messages.Messages().size(), 2u);
    for (const auto& m : m_messages.Messages()) {
        EXPECT_EQ(m.textNumber, 140);
        EXPECT_EQ(m.icon, MessageIcon::kStop);
    }
    EXPECT_NE(m_messages.Messages()[0].text.find(bad), std::string::npos);
    EXPECT_EQ(m_tierpack.Slots().UsedCount(), 1);
    // Slot 4 (32 pixels at 4 bits, 3 x 1 + 1) stays raised, because refusals press nothing.
    EXPECT_EQ(m_tierpack.RaisedSlot(), 4);
}

TEST_F(TierpackTest, AMultiImageFileAsksWhichImage) {
    const std::string multi = File(
        "m.ico", test::JoinIconFiles({test::Icon32(16, true), TierIcon(16, 2), TierIcon(48, 256)}));
    // Consumed one per chooser call below: cancel, the 32-bit image, then the 48-pixel image.
    m_chooser.picks = {-1, 0, 2};
    EXPECT_FALSE(AddFile(multi));  // chooser cancelled
    EXPECT_EQ(m_tierpack.Slots().UsedCount(), 0);
    ASSERT_EQ(m_chooser.lists.size(), 1u);
    // The 32-bit image fits no slot: greyed, and the first that fits is selected.
    const IconImageList& offered = m_chooser.lists[0];
    ASSERT_EQ(offered.Lines.size(), 3u);
    EXPECT_FALSE(offered.IsEditable(0));
    EXPECT_TRUE(offered.IsEditable(1));
    EXPECT_TRUE(offered.IsEditable(2));
    EXPECT_EQ(offered.Selected, 1);

    // Opening the 32-bit image says why and adds nothing; the 48-pixel one fills slot 8.
    EXPECT_FALSE(AddFile(multi));
    ASSERT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_EQ(m_messages.Messages()[0].textNumber, kTextNoColumnFor32Bits);
    EXPECT_NE(m_messages.Messages()[0].text.find(multi), std::string::npos);
    ASSERT_TRUE(AddFile(multi));
    // The greyed image gives no preview, since DecodePreview returns false for items that are not
    // editable.
    EXPECT_EQ(m_chooser.previewWidths, (std::vector<int>{0, 48}));
    // 48 pixels at 8 bits is slot 3 x 2 + 2 = 8.
    EXPECT_TRUE(m_tierpack.Slots().IsUsed(8));
    EXPECT_EQ(m_tierpack.Slots().UsedCount(), 1);
    EXPECT_EQ(m_messages.Messages().size(), 1u);

    // A file where nothing fits is refused without the chooser.
    const std::string none =
        File("n.ico", test::JoinIconFiles({test::Icon32(16, true), test::Icon32(32, true)}));
    EXPECT_FALSE(AddFile(none));
    // Still three lists from the earlier calls: the chooser never opened for this file.
    EXPECT_EQ(m_chooser.lists.size(), 3u);
    ASSERT_EQ(m_messages.Messages().size(), 2u);
    EXPECT_EQ(m_messages.Messages()[1].textNumber, kTextNoImageFits);
    // No reason follows the path, so the text is only the separator and the path.
    EXPECT_EQ(m_messages.Messages()[1].text, "\n\n" + none);
}

TEST_F(TierpackTest, PressingAndDeleting) {
    ASSERT_TRUE(AddFile(File("a.ico", TierIcon(16, 2))));
    ASSERT_TRUE(AddFile(File("b.ico", TierIcon(32, 16))));
    // PressSlot clears the raised slot before it finds slot 7 empty.
    EXPECT_FALSE(m_tierpack.PressSlot(7, SlotButton::kRight));  // empty: no menu, nothing raised
    EXPECT_EQ(m_tierpack.RaisedSlot(), -1);
    m_tierpack.Delete();  // nothing is shown selected, so nothing goes
    EXPECT_EQ(m_tierpack.Slots().UsedCount(), 2);

    EXPECT_TRUE(m_tierpack.PressSlot(0, SlotButton::kRight));
    m_tierpack.Delete();
    EXPECT_FALSE(m_tierpack.Slots().IsUsed(0));
    // Slot 4 is still used, so Save stays enabled.
    EXPECT_TRUE(m_tierpack.SaveEnabled());
    // A left press raises slot 4 but asks for no menu.
    EXPECT_FALSE(m_tierpack.PressSlot(4, SlotButton::kLeft));
    m_tierpack.Delete();
    EXPECT_FALSE(m_tierpack.SaveEnabled());
    EXPECT_FALSE(m_tierpack.DeleteEnabled());
}

TEST_F(TierpackTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
    ASSERT_TRUE(AddFile(File("a.ico", TierIcon(16, 2))));
    // A plain file used as a directory, so no file can be created beneath it.
    const std::string blocker = File("plain", Bytes{1, 2, 3});
    const std::string locked = File("locked.ico", Bytes{4, 5});
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    struct Case {
        std::string target;
        std::string kept;
        int text;
    };
    // A read-only target says so and nothing more; any other failure gives the reason.
    for (const Case& c : {Case{blocker + "/set.ico", blocker, 136}, Case{locked, locked, 139}}) {
        const Bytes before = test::ReadAll(c.kept);
        m_messages.Clear();
        m_prompts.saves.push_back(c.target);
        EXPECT_FALSE(m_tierpack.Save()) << c.target;
        EXPECT_TRUE(m_tierpack.SaveEnabled());
        ASSERT_EQ(m_messages.Messages().size(), 1u);
        EXPECT_EQ(m_messages.Messages()[0].textNumber, c.text);
        // rfind at position 0 tests that the text starts with the separator and the target.
        EXPECT_EQ(m_messages.Messages()[0].text.rfind("\n\n" + c.target, 0), 0u);
        // Only the read-only case (139) carries no reason after the path.
        EXPECT_EQ(m_messages.Messages()[0].text == "\n\n" + c.target, c.text == 139);
        EXPECT_EQ(test::ReadAll(c.kept), before);
    }
}

TEST_F(TierpackTest, LeavingAsksWhileSlotsAreUsed) {
    EXPECT_TRUE(m_tierpack.MayExit());
    EXPECT_TRUE(m_prompts.asked.empty());
    ASSERT_TRUE(AddFile(File("a.ico", TierIcon(16, 2))));
    const std::string target = (m_dir / "out.ico").string();

    struct Case {
        QuestionAnswer answer;
        std::string savePath;  // empty: the save dialog is cancelled
        bool mayExit;
    };
    // Cancel stays. No leaves without saving. Yes with a cancelled save dialog stays, because Save
    // returns false. Yes with a target saves and leaves.
    const Case cases[] = {{QuestionAnswer::kCancel, "", false},
                          {QuestionAnswer::kNo, "", true},
                          {QuestionAnswer::kYes, "", false},
                          {QuestionAnswer::kYes, target, true}};
    for (const Case& c : cases) {
        m_prompts.answers = {c.answer};
        // Only the last case queues a path; an empty save queue stands for a cancelled dialog.
        if (!c.savePath.empty()) m_prompts.saves = {c.savePath};
        EXPECT_EQ(m_tierpack.MayExit(), c.mayExit);
    }
    EXPECT_TRUE(std::filesystem::exists(target));
    // Saved, but the slots are still full: leaving still asks.
    m_prompts.asked.clear();
    m_prompts.answers = {QuestionAnswer::kNo};
    EXPECT_TRUE(m_tierpack.MayExit());
    EXPECT_EQ(m_prompts.asked, std::vector<int>{179});
}

}  // namespace
}  // namespace glora
