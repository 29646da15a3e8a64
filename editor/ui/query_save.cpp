/*
 * Asks whether to save a changed document before it is replaced and answers whether the caller may
 * go on. Yes defers to the saver, No clears the dirty flag, and Cancel or a closed box stops.
 */
#include "editor/ui/query_save.h"

#include "common/lang_text.h"
#include "common/widgets/user_messages.h"
#include "editor/model/editor.h"

namespace glora {

bool SaveQuestionBox::QuerySave() {
    const EditorState& s = m_editor.State();
    std::string text = LangText(m_language, kTextSaveChanges) + " ";
    // A document without a file is called "Untitled.ico" in the question.
    text += s.CurFile.empty() ? std::string("Untitled.ico?") : s.CurTitle + "?";
    switch (
        m_messages.Show(text, "Pixwright", MessageIcon::kQuestion, MessageButtons::kYesNoCancel)) {
        case MessageAnswer::kYes:
            if (m_saver == nullptr) return false;
            return s.CurFile.empty() ? m_saver->SaveAsNeededDepth() : m_saver->Save();
        case MessageAnswer::kNo:
            m_editor.MutableState().bDirty = false;
            return true;
        default:
            return false;
    }
}

}  // namespace glora
