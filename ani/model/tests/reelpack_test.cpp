/*
 * Runs the Reelpack document against scripted prompts and a recording message sink, using real
 * cursor files in a temporary folder. The tests cover save order and contents, saving over a
 * frame, deleting, moving, drops, failures that write nothing, the warning about unlike frames and
 * the question on leaving. Each scripted open, save or answer is used up in the order the commands
 * ask for them.
 */
#include <gtest/gtest.h>

#include "ani/model/frame_shapes.h"
#include "ani/model/reelpack.h"
#include "codec/codec_state.h"
#include "codec/icon_writer.h"
#include "platform/icons/ani_file.h"
#include "platform/icons/icon_file.h"
#include "testing/codec_fixtures.h"
#include "testing/recording_message_sink.h"
#include "testing/scripted_prompts.h"

namespace glora {
namespace {

using test::Bytes;

// Builds a cursor with one image of the given size and colour count, its hot spot at (hotspot,
// hotspot), and its masked pixels blackened.
Bytes CursorFile(int size, int colorCount, int hotspot) {
    Surface mask = test::MakeMask(size);
    Surface color = test::MakePicture(size, colorCount);
    test::BlackenTransparent(mask, color);
    CodecState state;
    state.HotSpotX = static_cast<std::int16_t>(hotspot);
    state.HotSpotY = static_cast<std::int16_t>(hotspot);
    return EncodeCursorFile(state, mask, color, colorCount);
}

class ReelpackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Three different cursors of one size and hot spot; the second has an odd length to
        // exercise the pad byte.
        m_cursors = {CursorFile(32, 2, 1), CursorFile(32, 16, 1), CursorFile(32, 256, 1)};
        // The extra zero gives the second file an odd length, yet it still reads as a cursor, so
        // it exercises the writer's pad byte.
        m_cursors[1].push_back(0);
        for (std::size_t i = 0; i < m_cursors.size(); ++i) {
            m_paths.push_back((m_dir / ("f" + std::to_string(i) + ".cur")).string());
            test::WriteAll(m_paths.back(), m_cursors[i]);
        }
    }
    void AddThree() {
        for (const auto& p : m_paths) {
            // Each AddFrame uses up one queued open answer, so the three files are added in order.
            m_prompts.opens.push_back(p);
            m_reelpack.AddFrame();
        }
        ASSERT_EQ(m_reelpack.Frames(), m_paths);
    }
    // Saves to `target` and reads the file back.
    AniFile SaveAndRead(const std::string& target) {
        // The queued name answers the save dialog that Save opens.
        m_prompts.saves.push_back(target);
        EXPECT_TRUE(m_reelpack.Save());
        AniFile ani;
        const Bytes bytes = test::ReadAll(target);
        EXPECT_TRUE(ParseAniFile(ByteView(bytes), ani));
        return ani;
    }

    test::TempDir m_dir;
    std::vector<Bytes> m_cursors;
    std::vector<std::string> m_paths;
    test::ScriptedPrompts m_prompts;
    test::RecordingMessageSink m_messages;
    Reelpack m_reelpack{m_prompts.Dialogs(), m_messages};
};

TEST_F(ReelpackTest, FramesAreSavedInListOrderWithTheirOwnBytes) {
    AddThree();
    // AddFrame selects each new frame, so the last of the three is selected.
    EXPECT_EQ(m_reelpack.Selected(), 2);
    m_reelpack.Select(0);
    // Frames 0 and 1 swap places, and the selection follows to 1.
    m_reelpack.MoveDown();
    EXPECT_EQ(m_reelpack.Selected(), 1);
    m_reelpack.SetIntervalText("250");

    const AniFile ani = SaveAndRead((m_dir / "walk.ani").string());
    EXPECT_FALSE(m_reelpack.SaveEnabled());
    ASSERT_EQ(ani.frames.size(), 3u);
    EXPECT_EQ(ani.title, "walk");
    // 250 ms × 60 / 1000 gives 15.
    EXPECT_EQ(ani.displayRate, 15);
    // Frame order after the move: 1, 0, 2; each frame holds its cursor's single image.
    const int order[] = {1, 0, 2};
    for (int i = 0; i < 3; ++i) {
        IconGroup expected;
        ASSERT_TRUE(ParseIconFile(ByteView(m_cursors[order[i]]), expected));
        ASSERT_EQ(ani.frames[i].entries.size(), 1u);
        EXPECT_EQ(ani.frames[i].entries[0].data, expected.entries[0].data) << i;
        EXPECT_EQ(ani.frames[i].entries[0].hotspotX, 1) << i;
    }
    // Three add-frame dialogs (249) and then one save dialog (247).
    EXPECT_EQ(m_prompts.asked, (std::vector<int>{249, 249, 249, 247}));
}

TEST_F(ReelpackTest, TheTargetMayBeOneOfTheFrames) {
    AddThree();
    // The target is f1.cur itself; its bytes are in memory before the file is replaced, so frame 2
    // still holds the original image.
    const AniFile ani = SaveAndRead(m_paths[1]);
    ASSERT_EQ(ani.frames.size(), 3u);
    IconGroup second;
    ASSERT_TRUE(ParseIconFile(ByteView(m_cursors[1]), second));
    EXPECT_EQ(ani.frames[1].entries[0].data, second.entries[0].data);
}

TEST_F(ReelpackTest, DeleteSelectsTheFrameBefore) {
    struct Case {
        int selected;
        int selectedAfter;
    };
    // Each case is a selected index and the selection expected after deleting it; deleting frame 0
    // leaves nothing selected.
    for (const Case c : {Case{0, -1}, Case{1, 0}, Case{2, 1}}) {
        Reelpack reelpack(m_prompts.Dialogs(), m_messages);
        for (const auto& p : m_paths) ASSERT_TRUE(reelpack.AddFramePath(p));
        reelpack.Select(c.selected);
        reelpack.DeleteFrame();
        EXPECT_EQ(reelpack.Frames().size(), 2u);
        EXPECT_EQ(reelpack.Selected(), c.selectedAfter) << c.selected;
        EXPECT_TRUE(reelpack.SaveEnabled());
        reelpack.DeleteFrame();  // with no selection after the first, nothing goes
        if (c.selectedAfter < 0) {
            EXPECT_EQ(reelpack.Frames().size(), 2u);
        }
    }
    Reelpack one(m_prompts.Dialogs(), m_messages);
    ASSERT_TRUE(one.AddFramePath(m_paths[0]));
    one.Select(0);
    one.DeleteFrame();
    // Removing the only frame clears the unsaved mark and disables Delete.
    EXPECT_FALSE(one.SaveEnabled());
    EXPECT_FALSE(one.DeleteEnabled());
}

TEST_F(ReelpackTest, MovesAtTheEndsDoNothingAndOthersMakeTheListUnsaved) {
    AddThree();
    m_prompts.saves.push_back((m_dir / "a.ani").string());
    ASSERT_TRUE(m_reelpack.Save());
    m_reelpack.Select(0);
    // Moving the first frame up and the last frame down changes nothing, so the list stays saved.
    m_reelpack.MoveUp();
    m_reelpack.Select(2);
    m_reelpack.MoveDown();
    EXPECT_EQ(m_reelpack.Frames(), m_paths);
    EXPECT_FALSE(m_reelpack.SaveEnabled());
    // Frame 2 is still selected, so it swaps with frame 1.
    m_reelpack.MoveUp();
    EXPECT_EQ(m_reelpack.Frames()[1], m_paths[2]);
    EXPECT_TRUE(m_reelpack.SaveEnabled());

    m_prompts.saves.push_back((m_dir / "a.ani").string());
    ASSERT_TRUE(m_reelpack.Save());
    // A changed interval counts as an unsaved edit while there are frames.
    m_reelpack.SetIntervalText("120");
    EXPECT_TRUE(m_reelpack.SaveEnabled());
}

TEST_F(ReelpackTest, DropsTakeCursorNamesOnlyAndRefuseWhatIsNotACursor) {
    const std::string ico = (m_dir / "b.ico").string();
    const std::string upper = (m_dir / "c.CUR").string();
    const std::string fake = (m_dir / "fake.cur").string();
    test::WriteAll(ico, m_cursors[0]);
    test::WriteAll(upper, m_cursors[0]);
    test::WriteAll(fake, Bytes{'n', 'o', 't', ' ', 'a', ' ', 'c', 'u', 'r'});
    // f0.cur is added; b.ico and c.CUR fail the name check; fake.cur passes it but is not a
    // cursor, which gives the one message.
    m_reelpack.DropFiles({m_paths[0], ico, upper, fake});
    EXPECT_EQ(m_reelpack.Frames(), std::vector<std::string>{m_paths[0]});
    EXPECT_EQ(m_reelpack.Selected(), 0);
    EXPECT_TRUE(m_reelpack.SaveEnabled());
    ASSERT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_EQ(m_messages.Messages()[0].textNumber, 140);
    EXPECT_NE(m_messages.Messages()[0].text.find(fake), std::string::npos);
}

TEST_F(ReelpackTest, ABadIntervalOrAVanishedFrameWritesNothing) {
    AddThree();
    const std::string target = (m_dir / "out.ani").string();
    m_reelpack.SetIntervalText("abc");
    m_prompts.saves.push_back(target);
    EXPECT_FALSE(m_reelpack.Save());
    // The bad interval stops Save before the save dialog, so the queued name is still there.
    EXPECT_EQ(m_prompts.saves.size(), 1u);  // no dialog was opened
    m_reelpack.SetIntervalText("100");
    // The file goes after it was added, so only the read at save time fails.
    std::filesystem::remove(m_paths[2]);
    EXPECT_FALSE(m_reelpack.Save());
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_TRUE(m_reelpack.SaveEnabled());
    ASSERT_EQ(m_messages.Messages().size(), 2u);
    EXPECT_EQ(m_messages.Messages()[0].textNumber, 246);
    EXPECT_EQ(m_messages.Messages()[0].icon, MessageIcon::kWarning);
    EXPECT_EQ(m_messages.Messages()[1].textNumber, 248);
    // The suffix starts with a space and the missing frame's path.
    EXPECT_EQ(m_messages.Messages()[1].text.rfind(" " + m_paths[2], 0), 0u);
}

TEST_F(ReelpackTest, AReadOnlyTargetIsReportedAsSuchAndKept) {
    AddThree();
    const std::string target = (m_dir / "locked.ani").string();
    test::WriteAll(target, Bytes{1, 2, 3});
    // With only owner read permission the target cannot be opened for writing, and its old bytes
    // must survive.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read);
    m_prompts.saves.push_back(target);
    EXPECT_FALSE(m_reelpack.Save());
    EXPECT_EQ(test::ReadAll(target), (Bytes{1, 2, 3}));
    ASSERT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_EQ(m_messages.Messages()[0].textNumber, kTextFileReadOnly);
    EXPECT_EQ(m_messages.Messages()[0].text, "\n\n" + target);
    EXPECT_TRUE(m_reelpack.SaveEnabled());
}

// Frames unlike the first are listed in a question before the save dialog; No writes nothing.
TEST_F(ReelpackTest, FramesThatDifferAreAskedAboutBeforeTheTargetIsChosen) {
    const std::string small = (m_dir / "small.cur").string();
    const std::string moved = (m_dir / "moved.cur").string();
    test::WriteAll(small, CursorFile(16, 2, 1));
    // This frame matches the first in size and differs only in hot spot.
    test::WriteAll(moved, CursorFile(32, 2, 5));
    for (const auto& p : {m_paths[0], small, m_paths[1], moved})
        ASSERT_TRUE(m_reelpack.AddFramePath(p));
    const std::string target = (m_dir / "out.ani").string();

    m_prompts.answers = {QuestionAnswer::kNo};
    m_prompts.saves.push_back(target);
    EXPECT_FALSE(m_reelpack.Save());
    EXPECT_EQ(m_prompts.asked, std::vector<int>{kTextFramesDifferQuestion});
    // Frame 3 (f1.cur) matches frame 1 and is not listed; frame 2 differs in size and frame 4 in
    // hot spot.
    EXPECT_EQ(m_prompts.lastSuffix,
              "\n\n1. f0.cur: 32 x 32 (1, 1)\n2. small.cur: 16 x 16 (1, 1)\n4. moved.cur: 32 x 32 "
              "(5, 5)");
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_TRUE(m_reelpack.SaveEnabled());

    m_prompts.answers = {QuestionAnswer::kYes};
    EXPECT_EQ(SaveAndRead(target).frames.size(), 4u);
    // The frames question goes through the question prompt, not the message sink.
    EXPECT_TRUE(m_messages.Messages().empty());

    // Leaving with Yes and then No to the frames keeps the window.
    m_reelpack.Select(3);
    m_reelpack.MoveUp();
    m_prompts.answers = {QuestionAnswer::kYes, QuestionAnswer::kNo};
    // MoveUp marks the list unsaved. Yes to leaving starts Save, and No to the frames question
    // ends that save, so the window stays.
    EXPECT_FALSE(m_reelpack.MayExit());
}

TEST(FrameShapesTest, ListsTheFirstFrameAndEveryFrameUnlikeIt) {
    const CursorShape a{32, 32, 1, 1};
    EXPECT_TRUE(DescribeUnlikeFrames({"a.cur", "b.cur"}, {a, a}).empty());
    EXPECT_TRUE(DescribeUnlikeFrames({"a.cur"}, {{16, 16, 0, 0}}).empty());
    EXPECT_EQ(DescribeUnlikeFrames({"/x/a.cur", "/y/a.cur", "b.cur"}, {a, a, {32, 32, 1, 2}}),
              (std::vector<std::string>{"1. a.cur: 32 x 32 (1, 1)", "3. b.cur: 32 x 32 (1, 2)"}));
    // A long list is cut after kMaxListedFrames lines.
    std::vector<CursorShape> many(20, CursorShape{16, 16, 0, 0});
    // Only the first frame differs, so all 19 others are unlike it.
    many[0] = a;
    const auto lines = DescribeUnlikeFrames(std::vector<std::string>(20, "f.cur"), many);
    ASSERT_EQ(lines.size(), kMaxListedFrames + 1);
    // Line index 7 belongs to frame 8, the last listed before "...".
    EXPECT_EQ(lines[kMaxListedFrames - 1], "8. f.cur: 16 x 16 (0, 0)");
    EXPECT_EQ(lines.back(), "...");
}

TEST_F(ReelpackTest, LeavingAsksOnlyWithUnsavedFrames) {
    // An empty list has nothing unsaved, so leaving asks nothing.
    EXPECT_TRUE(m_reelpack.MayExit());
    AddThree();
    m_prompts.answers = {QuestionAnswer::kCancel, QuestionAnswer::kYes, QuestionAnswer::kYes};
    EXPECT_FALSE(m_reelpack.MayExit());
    EXPECT_FALSE(m_reelpack.MayExit());  // Yes, then the save dialog cancelled
    EXPECT_TRUE(m_reelpack.SaveEnabled()) << "the frames are still unsaved";
    // Yes, then a write that fails: said, and the window stays with the frames unsaved.
    m_prompts.answers = {QuestionAnswer::kYes};
    // A missing folder makes the write fail, and that gives the one message.
    m_prompts.saves.push_back((m_dir / "missing" / "x.ani").string());
    EXPECT_FALSE(m_reelpack.MayExit());
    EXPECT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_TRUE(m_reelpack.SaveEnabled());
    m_prompts.answers = {QuestionAnswer::kYes};
    m_prompts.saves.push_back((m_dir / "x.ani").string());
    EXPECT_TRUE(m_reelpack.MayExit());
    m_prompts.asked.clear();
    EXPECT_TRUE(m_reelpack.MayExit());
    // After a successful save, leaving asks no question at all.
    EXPECT_TRUE(m_prompts.asked.empty());
}

}  // namespace
}  // namespace glora
