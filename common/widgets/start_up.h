#pragma once

#include <string_view>

namespace glora {

struct LanguageState;
class UserMessages;

// Language text shown when the display cannot show more than 256 colours.
constexpr int kTextNeedsMoreColors = 186;

// The display check of start-up: on a display of 8 bits per pixel or fewer the program tells the
// user (text 186, stop icon, the program's title) and answers false, and the program ends.
bool CheckDisplayDepth(int bitsPerPixel, const LanguageState& language, UserMessages& messages,
                       std::string_view title);

}  // namespace glora
