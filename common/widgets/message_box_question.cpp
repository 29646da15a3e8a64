/*
 * Turns the question box's calls into message boxes. The three fixed-button questions share Ask,
 * which appends the suffix to the numbered text and maps the box's answer back to Yes, No or
 * Cancel. AskChoice instead captions its buttons by text number, adds a Cancel button and returns
 * what ShowChoice returns.
 */
#include "common/widgets/message_box_question.h"

#include <string>

#include "common/lang_text.h"
#include "common/widgets/user_messages.h"

namespace glora {

QuestionAnswer MessageBoxQuestion::AskYesNoCancel(int textNumber, std::string_view suffix) {
    return Ask(textNumber, suffix, MessageButtons::kYesNoCancel);
}

QuestionAnswer MessageBoxQuestion::AskYesNo(int textNumber, std::string_view suffix) {
    return Ask(textNumber, suffix, MessageButtons::kYesNo);
}

QuestionAnswer MessageBoxQuestion::AskOkCancel(int textNumber, std::string_view suffix) {
    return Ask(textNumber, suffix, MessageButtons::kOkCancel);
}

int MessageBoxQuestion::AskChoice(int textNumber, std::string_view suffix,
                                  const std::vector<int>& buttonTexts) {
    std::vector<std::string> buttons;
    // Captions are looked up in the order given, so the buttons keep the order of buttonTexts.
    for (int number : buttonTexts) buttons.push_back(LangText(m_language, number));
    return m_messages.ShowChoice(LangText(m_language, textNumber) + std::string(suffix), m_title,
                                 buttons, LangText(m_language, kTextCancelButton));
}

QuestionAnswer MessageBoxQuestion::Ask(int textNumber, std::string_view suffix,
                                       MessageButtons buttons) {
    std::string text = LangText(m_language, textNumber);
    text += suffix;
    switch (m_messages.Show(text, m_title, MessageIcon::kQuestion, buttons)) {
        case MessageAnswer::kYes:
            return QuestionAnswer::kYes;
        case MessageAnswer::kOk:
            // OK is an answer only where the box offers it; elsewhere it closed without one.
            if (buttons == MessageButtons::kOkCancel) return QuestionAnswer::kYes;
            return buttons == MessageButtons::kYesNo ? QuestionAnswer::kNo
                                                     : QuestionAnswer::kCancel;
        case MessageAnswer::kNo:
            return QuestionAnswer::kNo;
        // Any other answer, such as Cancel or none, falls back to No for a Yes/No box and to
        // Cancel for the others.
        default:
            return buttons == MessageButtons::kYesNo ? QuestionAnswer::kNo
                                                     : QuestionAnswer::kCancel;
    }
}

}  // namespace glora
