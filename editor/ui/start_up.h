#pragma once

namespace glora {

struct LanguageState;
class UserMessages;

// Language text shown when the display cannot show more than 256 colours.
constexpr int kTextNeedsMoreColors = 186;

// The display check of start-up: on a display of 8 bits per pixel or fewer the editor tells the
// user (text 186, stop icon, title "Pixwright") and answers false, and the program ends.
bool CheckDisplayDepth(int bitsPerPixel, const LanguageState& language, UserMessages& messages);

}  // namespace glora
