/*
 * Checks the question asked before a dirty document is given up. Yes saves through a DocumentSaver
 * and returns true only when the save succeeds: an untitled document goes through
 * SaveAsNeededDepth, and one with a file name through Save. No clears the dirty flag and returns
 * true, and Cancel returns false with the flag kept. FakeSaver counts calls and returns a settable
 * result, and the scripted messages supply the answer while recording each question shown. A box
 * built without a saver treats Yes as staying put.
 */
#include "editor/ui/query_save.h"

#include <gtest/gtest.h>

#include "editor/model/editor.h"
#include "editor/ui/tests/ui_test_support.h"

namespace glora {
namespace {

// Each method counts its own calls and returns `result`, so a failed save can be simulated.
class FakeSaver : public DocumentSaver {
  public:
    bool Save() override {
        ++saves;
        return result;
    }
    bool SaveAsNeededDepth() override {
        ++saveAses;
        return result;
    }
    bool result = true;
    int saves = 0;
    int saveAses = 0;
};

class QuerySaveTest : public ::testing::Test {
  protected:
    // The document starts dirty, which is the case where the question is asked.
    QuerySaveTest() : m_language("198=Save changes to\n") { m_editor.MutableState().bDirty = true; }
    testing::TestLanguage m_language;
    testing::ScriptedMessages m_messages;
    Editor m_editor;
    FakeSaver m_saver;
    // Built from members declared above it, so they exist when the box is constructed.
    SaveQuestionBox m_box{m_editor, m_language.State(), m_messages, &m_saver};
};

TEST_F(QuerySaveTest, YesSavesAndGoesOnOnlyWhenWritten) {
    m_messages.answer = MessageAnswer::kYes;
    EXPECT_TRUE(m_box.QuerySave());
    EXPECT_EQ(m_saver.saveAses, 1) << "an untitled document is saved under a new name";
    EXPECT_EQ(m_messages.shown.at(0).text, "Save changes to Untitled.ico?");
    EXPECT_EQ(m_messages.shown.at(0).icon, MessageIcon::kQuestion);

    // With a file name set, Yes uses Save, and a false result makes QuerySave return false.
    m_editor.MutableState().CurFile = "/icons/face.ico";
    m_editor.MutableState().CurTitle = "face.ico";
    m_saver.result = false;
    EXPECT_FALSE(m_box.QuerySave());
    EXPECT_EQ(m_saver.saves, 1);
    EXPECT_EQ(m_messages.shown.at(1).text, "Save changes to face.ico?");
}

TEST_F(QuerySaveTest, NoDiscardsAndCancelStays) {
    m_messages.answer = MessageAnswer::kCancel;
    EXPECT_FALSE(m_box.QuerySave());
    EXPECT_TRUE(m_editor.State().bDirty);
    m_messages.answer = MessageAnswer::kNo;
    // No answers true and clears the dirty flag without any save call.
    EXPECT_TRUE(m_box.QuerySave());
    EXPECT_FALSE(m_editor.State().bDirty);
    EXPECT_EQ(m_saver.saves + m_saver.saveAses, 0);
}

TEST_F(QuerySaveTest, WithoutFileCommandsYesStays) {
    // Without a saver, Yes cannot save, so QuerySave stays false and the document stays dirty.
    SaveQuestionBox box(m_editor, m_language.State(), m_messages);
    m_messages.answer = MessageAnswer::kYes;
    EXPECT_FALSE(box.QuerySave());
    EXPECT_TRUE(m_editor.State().bDirty);
}

}  // namespace
}  // namespace glora
