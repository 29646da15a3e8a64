/*
 * Ends start-up on a display of 8 bits per pixel or fewer after a stop-icon message with the
 * program's title, while 9 bits or more pass silently.
 */
#include "common/widgets/start_up.h"

#include <string>

#include "common/lang_text.h"
#include "common/widgets/user_messages.h"

namespace glora {

bool CheckDisplayDepth(int bitsPerPixel, const LanguageState& language, UserMessages& messages,
                       std::string_view title) {
    if (bitsPerPixel > 8) return true;
    messages.Show(LangText(language, kTextNeedsMoreColors), std::string(title), MessageIcon::kStop,
                  MessageButtons::kOk);
    return false;
}

}  // namespace glora
