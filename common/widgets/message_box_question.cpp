#include "common/widgets/message_box_question.h"

#include <string>

#include "common/lang_text.h"
#include "common/widgets/user_messages.h"

namespace glora {

QuestionAnswer MessageBoxQuestion::AskYesNoCancel(int textNumber, std::string_view suffix) {
    std::string text = LangText(m_language, textNumber);
    text += suffix;
    switch (m_messages.Show(text, m_title, MessageIcon::kQuestion, MessageButtons::kYesNoCancel)) {
        case MessageAnswer::kYes:
            return QuestionAnswer::kYes;
        case MessageAnswer::kNo:
            return QuestionAnswer::kNo;
        default:
            return QuestionAnswer::kCancel;
    }
}

}  // namespace glora
