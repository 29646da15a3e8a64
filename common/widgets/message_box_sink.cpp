/*
 * Shows codec messages in an Ok-only box under the program's title: ShowMessage looks its text up
 * by number and appends the suffix, ShowPlainMessage shows its text unchanged.
 */
#include "common/widgets/message_box_sink.h"

#include <string>

#include "common/lang_text.h"
#include "common/widgets/user_messages.h"

namespace glora {

void MessageBoxSink::ShowMessage(int textNumber, std::string_view suffix, MessageIcon icon) {
    std::string text = LangText(m_language, textNumber);
    text += suffix;
    m_messages.Show(text, m_title, icon, MessageButtons::kOk);
}

void MessageBoxSink::ShowPlainMessage(std::string_view text, MessageIcon icon) {
    m_messages.Show(std::string(text), m_title, icon, MessageButtons::kOk);
}

}  // namespace glora
