/*
 * Shows messages as Ok-only boxes titled "Pixwright". Numbered messages look up their text in the
 * current language and append the suffix; plain messages show their text unchanged.
 */
#include "editor/ui/message_box_sink.h"

#include <string>

#include "common/lang_text.h"
#include "editor/ui/user_messages.h"

namespace glora {

void MessageBoxSink::ShowMessage(int textNumber, std::string_view suffix, MessageIcon icon) {
    std::string text = LangText(m_language, textNumber);
    text += suffix;
    m_messages.Show(text, "Pixwright", icon, MessageButtons::kOk);
}

void MessageBoxSink::ShowPlainMessage(std::string_view text, MessageIcon icon) {
    m_messages.Show(std::string(text), "Pixwright", icon, MessageButtons::kOk);
}

}  // namespace glora
