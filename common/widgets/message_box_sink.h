#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "codec/message_sink.h"

namespace glora {

struct LanguageState;
class UserMessages;

// The codec's and the file commands' messages as the editor shows them: the text by number from
// the current language, then the suffix, in a message box with an Ok button, the given icon and
// the program's title.
class MessageBoxSink final : public MessageSink {
  public:
    // `title` is the program's name, shown as every box's title.
    MessageBoxSink(const LanguageState& language, UserMessages& messages, std::string title)
        : m_language(language), m_messages(messages), m_title(std::move(title)) {}

    void ShowMessage(int textNumber, std::string_view suffix, MessageIcon icon) override;
    void ShowPlainMessage(std::string_view text, MessageIcon icon) override;

  private:
    const LanguageState& m_language;
    UserMessages& m_messages;
    std::string m_title;
};

}  // namespace glora
