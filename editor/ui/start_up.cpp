/*
 * Returns true for displays of more than 8 bits per pixel; otherwise it shows the too-few-colours
 * language text with a stop icon and returns false.
 */
#include "editor/ui/start_up.h"

#include "common/lang_text.h"
#include "common/widgets/user_messages.h"

namespace glora {

bool CheckDisplayDepth(int bitsPerPixel, const LanguageState& language, UserMessages& messages) {
    if (bitsPerPixel > 8) return true;
    messages.Show(LangText(language, kTextNeedsMoreColors), "Pixwright", MessageIcon::kStop,
                  MessageButtons::kOk);
    return false;
}

}  // namespace glora
