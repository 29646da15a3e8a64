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
        m_blank = PlaneGrid(m_editor.State());
    }
    // Three strokes of different tools; answers the planes after each.
    std::vector<std::string> ThreeStrokes() {
        std::vector<std::string> after;
        m_editor.MutableState().ToolColor[0] = static_cast<std::int32_t>(kRed);
        ClickCell(m_editor, kLeftButton, 1, 1);
        after.push_back(PlaneGrid(m_editor.State()));
        m_editor.SelectTool(kToolLine);
        DragCells(m_editor, kLeftButton, 0, 3, 6, 3);
        after.push_back(PlaneGrid(m_editor.State()));
        m_editor.SelectTool(kToolFill);
        ClickCell(m_editor, kLeftButton, 10, 10);
        after.push_back(PlaneGrid(m_editor.State()));
        return after;
    }

    Editor m_editor;
    std::string m_blank;
};

TEST_F(UndoTest, ThreeStrokesUndoneLeaveTheBlankIconAndRedoBringsThemBackInOrder) {
    const std::vector<std::string> after = ThreeStrokes();
    EXPECT_EQ(m_editor.History().UndoCount(), 4u);
    for (int i = 2; i >= 0; --i) {
        ASSERT_TRUE(m_editor.CanUndo());
        m_editor.Undo();
        EXPECT_EQ(PlaneGrid(m_editor.State()), i == 0 ? m_blank : after[i - 1]);
    }
    EXPECT_FALSE(m_editor.CanUndo());
    // A further undo keeps the first snapshot.
    m_editor.Undo();
    EXPECT_EQ(m_editor.History().UndoCount(), 1u);
    EXPECT_EQ(PlaneGrid(m_editor.State()), m_blank);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(m_editor.CanRedo());
        m_editor.Redo();
        EXPECT_EQ(PlaneGrid(m_editor.State()), after[i]);
    }
    EXPECT_FALSE(m_editor.CanRedo());
    // The canvas and preview follow the restored planes.
    EXPECT_EQ(m_editor.State().PicIcon.GetPixel(1, 1), kRed);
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
    EXPECT_EQ(m_editor.History().RedoCount(), 2u);
    m_editor.SelectTool(kToolPencil);
    m_editor.MouseDown(kLeftButton, 100, 100);
    EXPECT_FALSE(m_editor.CanRedo());  // emptied at the press already
    m_editor.MouseUp(kLeftButton, 100, 100);
    EXPECT_EQ(m_editor.History().UndoCount(), 3u);
}

TEST_F(UndoTest, UndoOnAFreshDocumentChangesNothing) {
    m_editor.Undo();
    m_editor.Redo();
    EXPECT_EQ(m_editor.History().UndoCount(), 1u);
    EXPECT_FALSE(m_editor.State().bDirty);
    EXPECT_EQ(PlaneGrid(m_editor.State()), m_blank);
}

TEST_F(UndoTest, UndoMarksTheDocumentModified) {
    ClickCell(m_editor, kLeftButton, 0, 0);
    m_editor.MutableState().bDirty = false;  // as after a save
    m_editor.MutableState().StatePanelText = 129;
    m_editor.Undo();
    EXPECT_TRUE(m_editor.State().bDirty);
    EXPECT_EQ(m_editor.State().StatePanelText, 129);  // only a stored change shows text 130
    ClickCell(m_editor, kLeftButton, 0, 0);
    EXPECT_EQ(m_editor.State().StatePanelText, kTextChanged);
}

class ScriptedSaveQuestion : public SaveQuestion {
  public:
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
    EXPECT_FALSE(m_editor.MnuIconSize_Click(2));
    EXPECT_EQ(stay.asked, 1);
    EXPECT_EQ(m_editor.State().IconSize(), 16);
    EXPECT_TRUE(m_editor.CanUndo());

    ScriptedSaveQuestion goOn(true);
    m_editor.SetSaveQuestion(&goOn);
    EXPECT_TRUE(m_editor.MnuIconSize_Click(2));
    EXPECT_EQ(m_editor.State().IconSize(), 48);
    EXPECT_EQ(m_editor.History().UndoCount(), 1u);
    EXPECT_EQ(m_editor.History().RedoCount(), 0u);
    EXPECT_EQ(m_editor.History().UndoKey(), 1);
    // A clean document is replaced without asking.
    EXPECT_TRUE(m_editor.MnuIconSize_Click(0));
    EXPECT_EQ(goOn.asked, 1);
    m_editor.SetSaveQuestion(nullptr);
}

TEST_F(UndoTest, SizeChangeForAnOpenKeepsTheHistory) {
    ThreeStrokes();
    m_editor.MutableState().Caption = "Pixwright - a.ico";
    ASSERT_TRUE(m_editor.MnuIconSize_Click(1, Editor::Sizing::kForOpen));
    EXPECT_EQ(m_editor.History().UndoCount(), 4u);
    EXPECT_EQ(m_editor.State().Caption, "Pixwright - a.ico");
    // Snapshots of the old size are not forced onto the new planes.
    m_editor.UndoStep();
    EXPECT_EQ(m_editor.State().IconSize(), 32);
    EXPECT_EQ(PlaneGrid(m_editor.State()), PlaneGrid(Editor().State()));
}

}  // namespace
}  // namespace glora::test
