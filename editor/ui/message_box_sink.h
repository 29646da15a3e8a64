#pragma once

#include <string_view>

#include "codec/message_sink.h"

namespace glora {

struct LanguageState;
class UserMessages;

// The codec's and the file commands' messages as the editor shows them: the text by number from
// the current language, then the suffix, in a message box with an Ok button, the given icon and
// the program's title "Pixwright".
class MessageBoxSink final : public MessageSink {
  public:
    MessageBoxSink(const LanguageState& language, UserMessages& messages)
        : m_language(language), m_messages(messages) {}

    void ShowMessage(int textNumber, std::string_view suffix, MessageIcon icon) override;
    void ShowPlainMessage(std::string_view text, MessageIcon icon) override;

  private:
    const LanguageState& m_language;
    UserMessages& m_messages;
};

}  // namespace glora
