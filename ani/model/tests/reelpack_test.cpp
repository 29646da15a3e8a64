#include <gtest/gtest.h>

#include "ani/model/reelpack.h"
#include "codec/codec_state.h"
#include "codec/icon_writer.h"
#include "testing/codec_fixtures.h"
#include "testing/scripted_prompts.h"
#include "platform/icons/ani_file.h"
#include "platform/icons/icon_file.h"

namespace glora {
namespace {

using test::Bytes;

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
        // Three different cursors; the second has an odd length to exercise the pad byte.
        m_cursors = {CursorFile(32, 2, 1), CursorFile(16, 16, 2), CursorFile(32, 256, 3)};
        m_cursors[1].push_back(0);
        for (std::size_t i = 0; i < m_cursors.size(); ++i) {
            m_paths.push_back((m_dir / ("f" + std::to_string(i) + ".cur")).string());
            test::WriteAll(m_paths.back(), m_cursors[i]);
        }
    }
    void AddThree() {
        for (const auto& p : m_paths) {
            m_prompts.opens.push_back(p);
            m_reelpack.AddFrame();
        }
        ASSERT_EQ(m_reelpack.Frames(), m_paths);
    }
    // Saves to `target` and reads the file back.
    AniFile SaveAndRead(const std::string& target) {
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
    RecordingMessageSink m_messages;
    Reelpack m_reelpack{m_prompts.Dialogs(), m_messages};
};

TEST_F(ReelpackTest, FramesAreSavedInListOrderWithTheirOwnBytes) {
    AddThree();
    EXPECT_EQ(m_reelpack.Selected(), 2);
    m_reelpack.Select(0);
    m_reelpack.MoveDown();
    EXPECT_EQ(m_reelpack.Selected(), 1);
    m_reelpack.SetIntervalText("250");

    const AniFile ani = SaveAndRead((m_dir / "walk.ani").string());
    EXPECT_FALSE(m_reelpack.SaveEnabled());
    ASSERT_EQ(ani.frames.size(), 3u);
    EXPECT_EQ(ani.title, "walk");
    EXPECT_EQ(ani.displayRate, 15);
    // Frame order after the move: 1, 0, 2; each frame holds its cursor's single image.
    const int order[] = {1, 0, 2};
    for (int i = 0; i < 3; ++i) {
        IconGroup expected;
        ASSERT_TRUE(ParseIconFile(ByteView(m_cursors[order[i]]), expected));
        ASSERT_EQ(ani.frames[i].entries.size(), 1u);
        EXPECT_EQ(ani.frames[i].entries[0].data, expected.entries[0].data) << i;
        EXPECT_EQ(ani.frames[i].entries[0].hotspotX, order[i] + 1) << i;
    }
    EXPECT_EQ(m_prompts.asked, (std::vector<int>{249, 249, 249, 247}));
}

TEST_F(ReelpackTest, TheTargetMayBeOneOfTheFrames) {
    AddThree();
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
    EXPECT_FALSE(one.SaveEnabled());
    EXPECT_FALSE(one.DeleteEnabled());
}

TEST_F(ReelpackTest, MovesAtTheEndsDoNothingAndOthersMakeTheListUnsaved) {
    AddThree();
    m_prompts.saves.push_back((m_dir / "a.ani").string());
    ASSERT_TRUE(m_reelpack.Save());
    m_reelpack.Select(0);
    m_reelpack.MoveUp();
    m_reelpack.Select(2);
    m_reelpack.MoveDown();
    EXPECT_EQ(m_reelpack.Frames(), m_paths);
    EXPECT_FALSE(m_reelpack.SaveEnabled());
    m_reelpack.MoveUp();
    EXPECT_EQ(m_reelpack.Frames()[1], m_paths[2]);
    EXPECT_TRUE(m_reelpack.SaveEnabled());

    m_prompts.saves.push_back((m_dir / "a.ani").string());
    ASSERT_TRUE(m_reelpack.Save());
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
    EXPECT_EQ(m_prompts.saves.size(), 1u);  // no dialog was opened
    m_reelpack.SetIntervalText("100");
    std::filesystem::remove(m_paths[2]);
    EXPECT_FALSE(m_reelpack.Save());
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_TRUE(m_reelpack.SaveEnabled());
    ASSERT_EQ(m_messages.Messages().size(), 2u);
    EXPECT_EQ(m_messages.Messages()[0].textNumber, 246);
    EXPECT_EQ(m_messages.Messages()[0].icon, MessageIcon::kWarning);
    EXPECT_EQ(m_messages.Messages()[1].textNumber, 248);
    EXPECT_EQ(m_messages.Messages()[1].text.rfind(" " + m_paths[2], 0), 0u);
}

TEST_F(ReelpackTest, LeavingAsksOnlyWithUnsavedFrames) {
    EXPECT_TRUE(m_reelpack.MayExit());
    AddThree();
    m_prompts.answers = {QuestionAnswer::kCancel, QuestionAnswer::kYes, QuestionAnswer::kYes};
    EXPECT_FALSE(m_reelpack.MayExit());
    EXPECT_FALSE(m_reelpack.MayExit());  // Yes, then the save dialog cancelled
    m_prompts.saves.push_back((m_dir / "x.ani").string());
    EXPECT_TRUE(m_reelpack.MayExit());
    m_prompts.asked.clear();
    EXPECT_TRUE(m_reelpack.MayExit());
    EXPECT_TRUE(m_prompts.asked.empty());
}

}  // namespace
}  // namespace glora
