/*
 * Turns the suite's colour values into QColors. Values of zero or more are blue-green-red triples,
 * and negative values pick a fixed colour by their low byte.
 */
#include "common/widgets/system_colors.h"

namespace glora {

QColor SuiteColor(std::uint32_t bgr) {
    // For example, 0x0000FF00 gives green 255, because red is the low byte and blue the third.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QColor SystemColors::Resolve(std::int32_t value) const {
    if (value >= 0) return SuiteColor(static_cast<std::uint32_t>(value));
    switch (value & 0xFF) {
        case 5:  // window
            return window;
        case 8:   // window text
        case 18:  // button text
            return windowText;
        case 16:
            return buttonShadow;
        case 17:
            return grayText;
        case 20:
            return buttonHighlight;
        case 21:
            return darkShadow;
        case 22:
            return light;
        // Button face, number 15, also lands here.
        default:
            return buttonFace;
    }
}

}  // namespace glora
