/*
 * Drives a real FrmReelpack through its controls with scripted dialogs and a recording message
 * sink. The fixture writes three cursor files of 2, 16 and 256 colours whose hot spots are 1, 2
 * and 3, so frames can be told apart after a save. Tests click the side-panel labels and the cool
 * buttons, send drag events to the list's viewport, and read a saved .ani back with ParseAniFile
 * to check order and display rate.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include "ani/model/frame_shapes.h"
#include "ani/ui/frame_list_view.h"
#include "ani/ui/frm_reelpack.h"
#include "codec/codec_state.h"
#include "codec/icon_writer.h"
#include "common/lang_text.h"
#include "common/widgets/link_label.h"
#include "common/widgets/tavel_cool_button.h"
#include "platform/icons/ani_file.h"
#include "testing/codec_fixtures.h"
#include "testing/recording_message_sink.h"
#include "testing/scripted_prompts.h"
#include "testing/widgets/widget_events.h"

namespace glora {
namespace {

using test::Bytes;

// A 32 x 32 cursor with colorCount colours, transparent pixels blackened, and both hot spot
// coordinates set to hotspot.
Bytes CursorFile(int colorCount, int hotspot) {
    Surface mask = test::MakeMask(32);
    Surface color = test::MakePicture(32, colorCount);
    test::BlackenTransparent(mask, color);
    CodecState state;
    state.HotSpotX = state.HotSpotY = static_cast<std::int16_t>(hotspot);
    return EncodeCursorFile(state, mask, color, colorCount);
}

class FrmReelpackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Frame i gets hotspot i + 1, the value the save test reads back to know which file each
        // frame came from.
        const int colors[] = {2, 16, 256};
        for (int i = 0; i < 3; ++i) {
            m_paths.push_back((m_dir / ("f" + std::to_string(i) + ".cur")).string());
            test::WriteAll(m_paths.back(), CursorFile(colors[i], i + 1));
        }
    }
    void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // A cool button clicks on a release after the pointer has come over it.
    void ClickCool(TavelCoolButton* b) {
        test::Move(*b, {5, 5});
        test::Move(*b, {6, 6});
        test::Press(*b, {6, 6});
        test::Release(*b, {6, 6});
    }

    test::TempDir m_dir;
    std::vector<std::string> m_paths;
    LanguageState m_language;
    test::ScriptedPrompts m_prompts;
    test::RecordingMessageSink m_messages;
    // Declared after the language, prompts and sink it holds references to, so those are built
    // first and destroyed after it.
    FrmReelpack m_window{m_language, m_prompts.Dialogs(), m_messages};
};

// A path longer than the list is wide keeps its start and its file name in view (cut in the
// middle, no sideways scrolling); the whole path is the line's tooltip.
TEST_F(FrmReelpackTest, LongPathsAreCutInTheMiddleWithTheWholePathAsTooltip) {
    // Six nested long folder names make a path far wider than the 270 px list.
    std::filesystem::path folder = m_dir.Path();
    for (int i = 0; i < 6; ++i) folder /= "a-rather-long-folder-name-" + std::to_string(i);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "walk.cur").string();
    test::WriteAll(path, CursorFile(2, 1));
    // The next open dialog answers with this path, so the Add click adds exactly this one frame.
    m_prompts.opens = {path};
    m_window.show();
    Click(m_window.AddLabel());
    ASSERT_EQ(m_window.FrameList()->count(), 1);
    QListWidget* list = m_window.FrameList();
    EXPECT_EQ(list->item(0)->toolTip().toStdString(), path);
    EXPECT_EQ(list->textElideMode(), Qt::ElideMiddle);
    // The item's rect stays inside the viewport because the list's delegate caps each line's width
    // to it.
    EXPECT_LE(list->visualItemRect(list->item(0)).right(), list->viewport()->width());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

TEST_F(FrmReelpackTest, AddThreeFramesMoveOneSaveAndReadBack) {
    // Each Add click takes the next queued path, adding f0, f1, f2 in order.
    m_prompts.opens = {m_paths.begin(), m_paths.end()};
    for (int i = 0; i < 3; ++i) Click(m_window.AddLabel());
    ASSERT_EQ(m_window.FrameList()->count(), 3);
    // The frame just added becomes the selected one.
    EXPECT_EQ(m_window.FrameList()->currentRow(), 2);
    EXPECT_TRUE(m_window.CountLabel()->text().endsWith(" 3"));
    // The selected frame's picture was read, so the preview is not empty.
    EXPECT_FALSE(m_window.PreviewPicture().isNull());

    // Goes through currentRowChanged to the model's Select, as a user's click would.
    m_window.FrameList()->setCurrentRow(0);
    // Moving f0 down gives the order f1, f0, f2, with f0 now selected at row 1.
    ClickCool(m_window.MoveDownButton());
    EXPECT_EQ(m_window.FrameList()->currentRow(), 1);
    EXPECT_EQ(m_window.FrameList()->item(1)->text().toStdString(), m_paths[0]);

    // The hot spots differ: No keeps the frames unsaved, Yes goes on to the save dialog.
    const std::string target = (m_dir / "walk.ani").string();
    m_prompts.saves = {target};
    m_prompts.answers = {QuestionAnswer::kNo, QuestionAnswer::kYes};
    m_prompts.asked.clear();
    // The differing-frames question is answered No: nothing is written and saving stays possible.
    Click(m_window.SaveLabel());
    EXPECT_TRUE(m_window.SaveLabel()->isEnabled());
    EXPECT_FALSE(std::filesystem::exists(target));
    // This time Yes: the question comes again and then the save dialog takes the queued target.
    Click(m_window.SaveLabel());
    EXPECT_EQ(m_prompts.asked,
              (std::vector<int>{kTextFramesDifferQuestion, kTextFramesDifferQuestion, 247}));
    EXPECT_FALSE(m_window.SaveLabel()->isEnabled());
    const Bytes saved = test::ReadAll(target);
    AniFile ani;
    ASSERT_TRUE(ParseAniFile(ByteView(saved), ani));
    ASSERT_EQ(ani.frames.size(), 3u);
    // The moved order 1, 0, 2, told apart by the hot spots 2, 1, 3.
    const int hotspots[] = {2, 1, 3};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ani.frames[i].entries.at(0).hotspotX, hotspots[i]);
    // The default 100 ms interval stored in sixtieths of a second: 100 x 60 / 1000 = 6.
    EXPECT_EQ(ani.displayRate, 6);
    // A successful save reports nothing through the message sink.
    EXPECT_TRUE(m_messages.Messages().empty());
}

TEST_F(FrmReelpackTest, TheUpperArrowRaisesTheIntervalAndTypingLeavesTheBar) {
    QScrollBar* bar = m_window.IntervalScroll();
    // A click two pixels from the top lands on the upper arrow, which takes the bar from -100 to
    // -101.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 2));
    EXPECT_EQ(m_window.IntervalBox()->text(), "101");
    m_window.IntervalBox()->setText("250");
    // Typing changes only the box and the model; the bar keeps its last value.
    EXPECT_EQ(bar->value(), -101);
    EXPECT_EQ(m_window.Model().IntervalText(), "250");
}

TEST_F(FrmReelpackTest, DroppedCursorFilesAreAdded) {
    QMimeData data;
    const std::string ico = (m_dir / "b.ico").string();
    test::WriteAll(ico, CursorFile(2, 0));
    // Two files are offered, a .cur and a .ico, yet only one row results.
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(m_paths[0])),
                  QUrl::fromLocalFile(QString::fromStdString(ico))});
    // An item view's drag and drop events arrive at its viewport, which hands them to the view's
    // handlers.
    QWidget* target = m_window.FrameList()->viewport();
    // The enter event has to be accepted before the drop is delivered.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    ASSERT_EQ(m_window.FrameList()->count(), 1);
    EXPECT_EQ(m_window.FrameList()->currentRow(), 0);
    EXPECT_TRUE(m_window.SaveLabel()->isEnabled());
}

// A longer language widens the panel, and the list and preview move over instead of covering it.
TEST_F(FrmReelpackTest, EveryTextShowsWholeInALongerLanguage) {
    // A language file that makes two texts longer than their defaults.
    std::ofstream(m_dir / "long.lng") << "[main]\n238=Сохранить анимированный курсор...\n"
                                         "243=Просмотр выбранного кадра\n";
    m_language.LangFile = "long.lng";
    m_language.Folders = {m_dir.Path()};
    // Re-applying texts also lays the window out again for the new widths.
    m_window.ApplyTexts();
    EXPECT_GE(m_window.SaveLabel()->width(), m_window.SaveLabel()->sizeHint().width());
    // The list starts right of the Save label's right edge, so the wider panel is not covered.
    EXPECT_GT(m_window.FrameList()->x(),
              m_window.SaveLabel()->mapTo(&m_window, QPoint(m_window.SaveLabel()->width(), 0)).x());
    // Every label directly in the window is at least as wide as its text and ends inside the
    // window.
    for (auto* label : m_window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_LE(label->geometry().right(), m_window.width()) << label->text().toStdString();
    }
}

TEST_F(FrmReelpackTest, ClosingAsksOnlyWithUnsavedFrames) {
    m_window.show();
    m_prompts.opens = {m_paths[0]};
    Click(m_window.AddLabel());
    // Yes to the question on leaving with an unsaved frame leads to the queued save dialog, then
    // the window closes.
    m_prompts.answers = {QuestionAnswer::kYes};
    m_prompts.saves = {(m_dir / "x.ani").string()};
    Click(m_window.ExitLabel());
    EXPECT_FALSE(m_window.isVisible());
    EXPECT_TRUE(std::filesystem::exists(m_dir / "x.ani"));
}

}  // namespace
}  // namespace glora
