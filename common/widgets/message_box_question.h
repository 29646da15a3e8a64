#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "common/question_box.h"
#include "common/widgets/user_messages.h"

namespace glora {

struct LanguageState;

// The programs' questions as message boxes: the text by number from the current language, then
// the suffix, with the question icon and the program's title. A box closed without a button
// counts as Cancel (No when it has no Cancel).
class MessageBoxQuestion final : public QuestionBox {
  public:
    // `title` is the program's name, shown as every box's title.
    MessageBoxQuestion(const LanguageState& language, UserMessages& messages, std::string title)
        : m_language(language), m_messages(messages), m_title(std::move(title)) {}

    QuestionAnswer AskYesNoCancel(int textNumber, std::string_view suffix) override;
    QuestionAnswer AskYesNo(int textNumber, std::string_view suffix) override;
    QuestionAnswer AskOkCancel(int textNumber, std::string_view suffix) override;
    int AskChoice(int textNumber, std::string_view suffix,
                  const std::vector<int>& buttonTexts) override;

  private:
    QuestionAnswer Ask(int textNumber, std::string_view suffix, MessageButtons buttons);

    const LanguageState& m_language;
    UserMessages& m_messages;
    std::string m_title;
};

}  // namespace glora
