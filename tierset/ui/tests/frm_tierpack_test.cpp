#include <gtest/gtest.h>

#include <deque>

#include <QTest>

#include "testing/codec_fixtures.h"
#include "common/lang_text.h"
#include "testing/scripted_prompts.h"
#include "common/widgets/command_panel.h"
#include "common/widgets/link_label.h"
#include "platform/icons/icon_file.h"
#include "testing/tier_fixtures.h"
#include "tierset/ui/frm_tierpack.h"
#include "tierset/ui/slot_view.h"

namespace glora {
namespace {

using test::Bytes;

class FirstImage : public TierImageChooser {
  public:
    int ChooseImage(const IconImageList&) override { return 0; }
};

class FrmTierpackTest : public ::testing::Test {
  protected:
    std::string File(const std::string& name, const Bytes& bytes) {
        test::WriteAll(m_dir / name, bytes);
        return (m_dir / name).string();
    }
    void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    test::TempDir m_dir;
    LanguageState m_language;
    test::ScriptedPrompts m_prompts;
    FirstImage m_chooser;
    RecordingMessageSink m_messages;
    FrmTierpack m_window{m_language, m_prompts.Dialogs(), m_chooser, m_messages};
};

TEST_F(FrmTierpackTest, AddTwoImagesSaveAndReadBack) {
    m_prompts.opens = {File("a.ico", test::TierIcon(16, 2)),
                       File("b.ico", test::TierIcon(48, -1))};
    EXPECT_FALSE(m_window.SaveLabel()->isEnabled());
    Click(m_window.AddLabel());
    Click(m_window.AddLabel());
    EXPECT_FALSE(m_window.Slot(0)->Picture().isNull());
    EXPECT_FALSE(m_window.Slot(11)->Picture().isNull());
    EXPECT_TRUE(m_window.Slot(4)->Picture().isNull());
    EXPECT_TRUE(m_window.Slot(11)->IsRaised());
    EXPECT_FALSE(m_window.Slot(0)->IsRaised());
    ASSERT_TRUE(m_window.SaveLabel()->isEnabled());

    const auto target = m_dir / "set.ico";
    m_prompts.saves = {target.string()};
    Click(m_window.SaveLabel());
    EXPECT_FALSE(m_window.SaveLabel()->isEnabled());
    const Bytes saved = test::ReadAll(target);
    EXPECT_EQ(saved.size(), 7550u);
    IconGroup group;
    ASSERT_TRUE(ParseIconFile(ByteView(saved), group));
    ASSERT_EQ(group.entries.size(), 2u);
    EXPECT_EQ(group.entries[0].width, 48);
    EXPECT_EQ(group.entries[1].bitCount, 1);
    EXPECT_TRUE(m_messages.Messages().empty());
}

TEST_F(FrmTierpackTest, RightClickOnAUsedSlotOffersDelete) {
    m_prompts.opens = {File("a.ico", test::TierIcon(32, 16))};
    Click(m_window.AddLabel());
    QTest::mouseClick(m_window.Slot(7), Qt::RightButton);  // empty: no menu
    EXPECT_FALSE(m_window.SlotMenu()->isVisible());
    QTest::mouseClick(m_window.Slot(4), Qt::RightButton);
    EXPECT_TRUE(m_window.Slot(4)->IsRaised());
    ASSERT_TRUE(m_window.SlotMenu()->isVisible());
    m_window.SlotMenu()->actions().front()->trigger();
    m_window.SlotMenu()->hide();
    EXPECT_TRUE(m_window.Slot(4)->Picture().isNull());
    EXPECT_FALSE(m_window.DeleteLabel()->isEnabled());
    EXPECT_FALSE(m_window.SaveLabel()->isEnabled());
}

TEST_F(FrmTierpackTest, ClosingAsksWhileSlotsAreUsedAndCancelKeepsTheWindow) {
    m_window.show();
    m_prompts.opens = {File("a.ico", test::TierIcon(16, 2))};
    Click(m_window.AddLabel());
    m_prompts.answers = {QuestionAnswer::kCancel};
    Click(m_window.ExitLabel());
    EXPECT_TRUE(m_window.isVisible());
    m_prompts.answers = {QuestionAnswer::kNo};
    Click(m_window.ExitLabel());
    EXPECT_FALSE(m_window.isVisible());
    EXPECT_EQ(m_prompts.asked, (std::vector<int>{180, 179, 179}));
}

TEST_F(FrmTierpackTest, TheHeadingFoldsThePanel) {
    CommandPanel* panel = m_window.Panel();
    EXPECT_FALSE(panel->IsFolded());
    panel->ToggleFold();
    EXPECT_EQ(panel->height(), 25);
    panel->ToggleFold();
    EXPECT_EQ(panel->height(), 145);
}

}  // namespace
}  // namespace glora
