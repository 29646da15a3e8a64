#pragma once

#include "editor/model/save_question.h"

namespace glora {

class Editor;
struct LanguageState;
class UserMessages;

// Language text of the question asked before a changed document is replaced.
constexpr int kTextSaveChanges = 198;

// The editor's file commands as the save question needs them. Each answers true when it wrote
// the file (`bSaved`).
class DocumentSaver {
  public:
    virtual ~DocumentSaver() = default;
    virtual bool Save() = 0;
    // Save As at the depth the image needs.
    virtual bool SaveAsNeededDepth() = 0;
};

// `QuerySave`: "Save changes to <title>?" with Yes, No and Cancel. Yes saves (Save when the
// document has a file, else Save As) and goes on only when the file was written; No discards the
// changes and goes on; Cancel stays. Without a saver (the file commands are not there) a Yes can
// write nothing, so it stays.
class SaveQuestionBox : public SaveQuestion {
  public:
    SaveQuestionBox(Editor& editor, const LanguageState& language, UserMessages& messages,
                    DocumentSaver* saver = nullptr)
        : m_editor(editor), m_language(language), m_messages(messages), m_saver(saver) {}

    void SetSaver(DocumentSaver* saver) { m_saver = saver; }
    bool QuerySave() override;

  private:
    Editor& m_editor;
    const LanguageState& m_language;
    UserMessages& m_messages;
    DocumentSaver* m_saver;
};

}  // namespace glora
