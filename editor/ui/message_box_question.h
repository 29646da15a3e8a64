#pragma once

#include <string_view>

#include "editor/model/file_dialogs.h"

namespace glora {

struct LanguageState;
class UserMessages;

// The file commands' Yes / No / Cancel question as a message box: the text by number from the
// current language, then the suffix, with the question icon and the title "Pixwright". A box
// closed without a button counts as Cancel.
class MessageBoxQuestion final : public QuestionBox {
  public:
    MessageBoxQuestion(const LanguageState& language, UserMessages& messages)
        : m_language(language), m_messages(messages) {}

    QuestionAnswer AskYesNoCancel(int textNumber, std::string_view suffix) override;

  private:
    const LanguageState& m_language;
    UserMessages& m_messages;
};

}  // namespace glora
