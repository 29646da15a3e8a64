/*
 * Checks the editor's snapshot history from end to end through the Editor: strokes made with
 * ClickCell and DragCells store snapshots, Undo and Redo move them between the two lists and
 * restore the planes, and making or resizing an icon either keeps or empties the history. Each
 * test starts from a fresh 16-pixel icon made in SetUp. Making that icon stores the first
 * snapshot, so a fresh history holds one undo item. Plane contents are compared as PlaneGrid
 * strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/model/editor.h"
#include "editor/model/save_question.h"
#include "editor/model/tests/pixel_grid.h"

namespace glora::test {
namespace {

class UndoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_editor.MnuIconSize_Click(0));
        // The planes of the new icon, which every test expects again once all its strokes are
        // undone.
        m_blank = PlaneGrid(m_editor.Document());
    }
    // Three strokes of different tools; answers the planes after each.
    std::vector<std::string> ThreeStrokes() {
        std::vector<std::string> after;
        // No tool is chosen before this click, so it paints with the current tool, the pencil, in
        // red with the left button.
        m_editor.EditSession().ToolColor[0] = static_cast<std::int32_t>(kRed);
        ClickCell(m_editor, kLeftButton, 1, 1);
        after.push_back(PlaneGrid(m_editor.Document()));
        m_editor.SelectTool(kToolLine);
        DragCells(m_editor, kLeftButton, 0, 3, 6, 3);
        after.push_back(PlaneGrid(m_editor.Document()));
        m_editor.SelectTool(kToolFill);
        ClickCell(m_editor, kLeftButton, 10, 10);
        after.push_back(PlaneGrid(m_editor.Document()));
        return after;
    }

    Editor m_editor;
    std::string m_blank;
};

TEST_F(UndoTest, ThreeStrokesUndoneLeaveTheBlankIconAndRedoBringsThemBackInOrder) {
    const std::vector<std::string> after = ThreeStrokes();
    // One snapshot from making the icon plus one per stroke: 1 + 3 = 4.
    EXPECT_EQ(m_editor.History().UndoCount(), 4u);
    for (int i = 2; i >= 0; --i) {
        ASSERT_TRUE(m_editor.CanUndo());
        m_editor.Undo();
        // Undoing stroke i shows the planes that stroke i - 1 left; the last undo, at i = 0,
        // reaches the blank icon.
        EXPECT_EQ(PlaneGrid(m_editor.Document()), i == 0 ? m_blank : after[i - 1]);
    }
    EXPECT_FALSE(m_editor.CanUndo());
    // A further undo keeps the first snapshot.
    m_editor.Undo();
    EXPECT_EQ(m_editor.History().UndoCount(), 1u);
    EXPECT_EQ(PlaneGrid(m_editor.Document()), m_blank);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(m_editor.CanRedo());
        m_editor.Redo();
        EXPECT_EQ(PlaneGrid(m_editor.Document()), after[i]);
    }
    EXPECT_FALSE(m_editor.CanRedo());
    // The canvas and preview follow the restored planes.
    EXPECT_EQ(m_editor.View().PicIcon.GetPixel(1, 1), kRed);
}

TEST_F(UndoTest, ANewStrokeEmptiesRedoButAPickOrSelectionDoesNot) {
    ThreeStrokes();
    m_editor.Undo();
    m_editor.Undo();
    ASSERT_TRUE(m_editor.CanRedo());
    m_editor.SelectTool(kToolPicker);
    ClickCell(m_editor, kLeftButton, 1, 1);
    m_editor.SelectTool(kToolSelection);
    ClickCell(m_editor, kLeftButton, 1, 1);
    // The picker and selection rows of kToolTable have clearsRedo false, so both redo items
    // survive these clicks.
    EXPECT_EQ(m_editor.History().RedoCount(), 2u);
    m_editor.SelectTool(kToolPencil);
    // MouseDown takes canvas pixels rather than the cells that ClickCell takes.
    m_editor.MouseDown(kLeftButton, 100, 100);
    EXPECT_FALSE(m_editor.CanRedo());  // emptied at the press already
    m_editor.MouseUp(kLeftButton, 100, 100);
    // The two undos left 4 - 2 = 2 items, and the pencil release stores one more, giving 3.
    EXPECT_EQ(m_editor.History().UndoCount(), 3u);
}

TEST_F(UndoTest, UndoOnAFreshDocumentChangesNothing) {
    m_editor.Undo();
    m_editor.Redo();
    // Only the snapshot stored when SetUp made the icon remains, because Undo and Redo both return
    // without a change.
    EXPECT_EQ(m_editor.History().UndoCount(), 1u);
    EXPECT_FALSE(m_editor.Document().bDirty);
    EXPECT_EQ(PlaneGrid(m_editor.Document()), m_blank);
}

TEST_F(UndoTest, UndoMarksTheDocumentModified) {
    ClickCell(m_editor, kLeftButton, 0, 0);
    m_editor.MarkSaved();
    // The panel text right after saving is the baseline that the undo is checked against.
    ASSERT_EQ(m_editor.StatePanelText(), 129);
    m_editor.Undo();
    // Restoring a snapshot counts as a modification, even though the planes go back to an older
    // state.
    EXPECT_TRUE(m_editor.Document().bDirty);
    EXPECT_EQ(m_editor.StatePanelText(), 129);  // only a stored change shows text 130
    ClickCell(m_editor, kLeftButton, 0, 0);
    EXPECT_EQ(m_editor.StatePanelText(), kTextChanged);
}

class ScriptedSaveQuestion : public SaveQuestion {
  public:
    // Answers every QuerySave with the fixed answer and counts the calls in `asked`.
    explicit ScriptedSaveQuestion(bool answer) : m_answer(answer) {}
    bool QuerySave() override {
        ++asked;
        return m_answer;
    }
    int asked = 0;

  private:
    bool m_answer;
};

TEST_F(UndoTest, NewIconEmptiesTheHistoryUnlessTheSaveQuestionSaysStay) {
    ThreeStrokes();
    m_editor.Undo();
    ScriptedSaveQuestion stay(false);
    m_editor.SetSaveQuestion(&stay);
    // A dirty document asks once. The answer false keeps the 16-pixel icon and its history and
    // makes the call return false.
    EXPECT_FALSE(m_editor.MnuIconSize_Click(2));
    EXPECT_EQ(stay.asked, 1);
    EXPECT_EQ(m_editor.Document().IconSize(), 16);
    EXPECT_TRUE(m_editor.CanUndo());

    ScriptedSaveQuestion goOn(true);
    m_editor.SetSaveQuestion(&goOn);
    EXPECT_TRUE(m_editor.MnuIconSize_Click(2));
    // Size index 2 gives 48 pixels; index 0 gave 16 in SetUp, and index 1 gives 32 in the next
    // test.
    EXPECT_EQ(m_editor.Document().IconSize(), 48);
    EXPECT_EQ(m_editor.History().UndoCount(), 1u);
    EXPECT_EQ(m_editor.History().RedoCount(), 0u);
    // Clear restarted the counter at 0, and the new icon's first Push raised it to 1.
    EXPECT_EQ(m_editor.History().UndoKey(), 1);
    // A clean document is replaced without asking.
    EXPECT_TRUE(m_editor.MnuIconSize_Click(0));
    EXPECT_EQ(goOn.asked, 1);
    // Resets the pointer so that the editor keeps none to the locals stay and goOn, which end with
    // this test.
    m_editor.SetSaveQuestion(nullptr);
}

TEST_F(UndoTest, SizeChangeForAnOpenKeepsTheHistory) {
    ThreeStrokes();
    m_editor.SetDocumentFile({"a.ico", "a.ico", "Pixwright - a.ico"});
    // kForOpen keeps both the history and the caption that were set just before.
    ASSERT_TRUE(m_editor.MnuIconSize_Click(1, Editor::Sizing::kForOpen));
    EXPECT_EQ(m_editor.History().UndoCount(), 4u);
    EXPECT_EQ(m_editor.Document().Caption, "Pixwright - a.ico");
    // Snapshots of the old size are not forced onto the new planes.
    m_editor.UndoStep();
    EXPECT_EQ(m_editor.Document().IconSize(), 32);
    // After the step the planes match those of a newly built Editor rather than a 16-pixel
    // snapshot.
    EXPECT_EQ(PlaneGrid(m_editor.Document()), PlaneGrid(Editor().Document()));
}

}  // namespace
}  // namespace glora::test
