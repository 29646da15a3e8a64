/*
 * GoogleTest cases drive a real FrmTierpack through scripted prompts, a recording message sink and
 * icon files written into a temporary folder. They cover adding and saving, deleting from the slot
 * menu, the question asked on closing, choosing from a multi-image file, layout with long texts,
 * folding the panel, and the language menu. Each test gets a fresh fixture. The prompt queues
 * (opens, saves, answers) are consumed in order by the clicks that need them.
 */
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "common/lang_text.h"
#include "common/widgets/command_panel.h"
#include "common/widgets/frm_multi_icon_dialog.h"
#include "common/widgets/link_label.h"
#include "platform/icons/icon_file.h"
#include "testing/codec_fixtures.h"
#include "testing/recording_message_sink.h"
#include "testing/scripted_prompts.h"
#include "testing/tier_fixtures.h"
#include "tierset/ui/frm_tierpack.h"
#include "tierset/ui/slot_view.h"

namespace glora {
namespace {

using test::Bytes;

class FrmTierpackTest : public ::testing::Test {
  protected:
    // Writes the bytes under the temporary folder and returns the full path, ready to be queued as
    // an answer to an open prompt.
    std::string File(const std::string& name, const Bytes& bytes) {
        test::WriteAll(m_dir / name, bytes);
        return (m_dir / name).string();
    }
    void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

    test::TempDir m_dir;
    LanguageState m_language;
    test::ScriptedPrompts m_prompts;
    QtImageChooser m_chooser{m_language, {kTextChooseImageToAdd, kTextChooserAdd}};
    test::RecordingMessageSink m_messages;
    // Members are built in declaration order, so the window comes last, after the language,
    // prompts, chooser and sink it refers to.
    FrmTierpack m_window{m_language, m_prompts.Dialogs(), m_chooser, m_messages};
};

TEST_F(FrmTierpackTest, AddTwoImagesSaveAndReadBack) {
    // The two queued paths are used by the two Add clicks in turn; the checks below expect them in
    // slots 0 and 11.
    m_prompts.opens = {File("a.ico", test::TierIcon(16, 2)), File("b.ico", test::TierIcon(48, -1))};
    EXPECT_FALSE(m_window.SaveLabel()->isEnabled());
    Click(m_window.AddLabel());
    Click(m_window.AddLabel());
    EXPECT_FALSE(m_window.Slot(0)->Picture().isNull());
    EXPECT_FALSE(m_window.Slot(11)->Picture().isNull());
    EXPECT_TRUE(m_window.Slot(4)->Picture().isNull());
    // The image added last is the raised one.
    EXPECT_TRUE(m_window.Slot(11)->IsRaised());
    EXPECT_FALSE(m_window.Slot(0)->IsRaised());
    ASSERT_TRUE(m_window.SaveLabel()->isEnabled());

    const auto target = m_dir / "set.ico";
    m_prompts.saves = {target.string()};
    Click(m_window.SaveLabel());
    // A successful save turns Save off again until something changes.
    EXPECT_FALSE(m_window.SaveLabel()->isEnabled());
    const Bytes saved = test::ReadAll(target);
    EXPECT_EQ(saved.size(), 7550u);
    IconGroup group;
    ASSERT_TRUE(ParseIconFile(ByteView(saved), group));
    ASSERT_EQ(group.entries.size(), 2u);
    // Encode writes slots from 11 down, so the 48-pixel image from slot 11 is entry 0 and slot 0's
    // image is entry 1.
    EXPECT_EQ(group.entries[0].width, 48);
    EXPECT_EQ(group.entries[1].bitCount, 1);
    EXPECT_TRUE(m_messages.Messages().empty());
}

TEST_F(FrmTierpackTest, RightClickOnAUsedSlotOffersDelete) {
    m_prompts.opens = {File("a.ico", test::TierIcon(32, 16))};
    Click(m_window.AddLabel());
    // A right click on an empty slot must not open the menu.
    QTest::mouseClick(m_window.Slot(7), Qt::RightButton);  // empty: no menu
    EXPECT_FALSE(m_window.SlotMenu()->isVisible());
    QTest::mouseClick(m_window.Slot(4), Qt::RightButton);
    EXPECT_TRUE(m_window.Slot(4)->IsRaised());
    ASSERT_TRUE(m_window.SlotMenu()->isVisible());
    // The delete action is triggered directly instead of clicking in the popup, and the popup is
    // hidden afterwards.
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
    // Cancel must keep the window open; No must let it close.
    m_prompts.answers = {QuestionAnswer::kCancel};
    Click(m_window.ExitLabel());
    EXPECT_TRUE(m_window.isVisible());
    m_prompts.answers = {QuestionAnswer::kNo};
    Click(m_window.ExitLabel());
    EXPECT_FALSE(m_window.isVisible());
    // asked records the text number of every question put, in order, across both attempts to
    // close.
    EXPECT_EQ(m_prompts.asked, (std::vector<int>{180, 179, 179}));
}

// A file of several images opens the chooser with its preview; the image that fits no slot is
// greyed and the first that fits is taken with Enter.
TEST_F(FrmTierpackTest, AMultiImageFileIsChosenFromWithAPreview) {
    m_prompts.opens = {
        File("m.ico", test::JoinIconFiles({test::Icon32(32, true), test::TierIcon(32, 16)}))};
    int row = -1;
    bool previewed = false;
    // A zero-delay timer fires inside the modal dialog's event loop, which the Add click below
    // opens and blocks in until Return closes it.
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<FrmMultiIconDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        row = chooser->LstIcons()->currentRow();
        previewed = !chooser->PicPreview().isNull();
        QTest::keyClick(chooser->LstIcons(), Qt::Key_Return);
    });
    Click(m_window.AddLabel());
    // Row 1 is the first image that fits a slot; row 0 fits none.
    EXPECT_EQ(row, 1);
    EXPECT_TRUE(previewed);
    EXPECT_FALSE(m_window.Slot(4)->Picture().isNull());
    EXPECT_TRUE(m_messages.Messages().empty());
}

// Long texts widen the panel and the columns; nothing is cut or covered.
TEST_F(FrmTierpackTest, EveryTextShowsWholeInALongerLanguage) {
    // A language file keyed by text number; only the Add command and one column heading get longer
    // texts.
    std::ofstream(m_dir / "long.lng") << "[main]\n170=Добавить значок из файла...\n"
                                         "177=Полноцветные изображения\n";
    m_language.LangFile = "long.lng";
    m_language.Folders = {m_dir.Path()};
    // Applying the texts again also redoes the layout, which the checks below measure.
    m_window.ApplyTexts();
    const CommandPanel* panel = m_window.Panel();
    EXPECT_GE(m_window.AddLabel()->width(), m_window.AddLabel()->sizeHint().width());
    EXPECT_LE(m_window.AddLabel()->geometry().right(), panel->width());
    for (int slot : {0, 11}) {
        // Both the first and the last slot must lie wholly right of the panel and inside the
        // window.
        EXPECT_GT(m_window.Slot(slot)->x(), panel->geometry().right()) << slot;
        EXPECT_LE(m_window.Slot(slot)->geometry().right(), m_window.width()) << slot;
    }
    // The direct child labels include the four column headings, each of which must be at least as
    // wide as its text needs.
    for (auto* heading : m_window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_GE(heading->width(), heading->sizeHint().width()) << heading->text().toStdString();
        EXPECT_LE(heading->geometry().right(), m_window.width());
    }
}

TEST_F(FrmTierpackTest, TheHeadingFoldsThePanel) {
    CommandPanel* panel = m_window.Panel();
    EXPECT_FALSE(panel->IsFolded());
    panel->ToggleFold();
    // A folded panel is 25 pixels high; unfolding restores kPanelOpenHeight.
    EXPECT_EQ(panel->height(), 25);
    panel->ToggleFold();
    EXPECT_EQ(panel->height(), 145);
}

TEST_F(FrmTierpackTest, OffersTheLanguagesBeforeExitAndShowsTheChosenOne) {
    std::ofstream(m_dir / "english.lng") << "[main]\n172=Exit\n"
                                         << kTextLanguageCommand << "=Language...\n";
    std::ofstream(m_dir / "russian.lng") << "[main]\n172=Выход\n"
                                         << kTextLanguageCommand << "=Язык...\n";
    m_language.Folders = {m_dir.Path()};
    std::vector<std::string> chosen;
    // The callback records the chosen file and switches the language, so the window can then show
    // the new texts.
    m_window.OfferLanguages([&](const std::string& name) {
        chosen.push_back(name);
        m_language.LangFile = name;
    });
    LinkLabel* language = m_window.LanguageLabel();
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->text(), "Language...");
    // The language command sits above Exit, and Exit stays below Help.
    EXPECT_LT(language->y(), m_window.ExitLabel()->y());
    EXPECT_GT(m_window.ExitLabel()->y(), m_window.HelpLabel()->y());
    const CommandPanel* panel = m_window.Panel();
    EXPECT_LE(m_window.ExitLabel()->geometry().bottom(), panel->height());
    EXPECT_LE(panel->geometry().bottom(), m_window.height());

    // The menu lists the files, the current one ticked; choosing one switches the window.
    QStringList listed;
    // As with the chooser, the timer runs inside the menu that the click below opens; a ticked
    // item is marked with "*" and the second item is chosen.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* item : menu->actions()) {
            listed << item->text() + (item->isChecked() ? "*" : "");
        }
        menu->actions().at(1)->trigger();
        menu->close();
    });
    Click(language);
    // Both files are listed in order, with english.lng ticked as the current one.
    EXPECT_EQ(listed, (QStringList{"english.lng*", "russian.lng"}));
    EXPECT_EQ(chosen, std::vector<std::string>{"russian.lng"});
    EXPECT_EQ(language->text(), "Язык...");
    EXPECT_EQ(m_window.ExitLabel()->text(), "Выход");
}

}  // namespace
}  // namespace glora
