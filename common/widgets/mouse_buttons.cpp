/*
 * Maps Qt's mouse buttons onto the models' numbers, either a single button or a mask of held ones.
 */
#include "common/widgets/mouse_buttons.h"

namespace glora {

int MouseButtonNumber(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return kLeftButton;
        case Qt::RightButton:
            return kRightButton;
        case Qt::MiddleButton:
            return kMiddleButton;
        default:
            return kNoButton;
    }
}

int MouseButtonMask(Qt::MouseButtons buttons) {
    // Starting from kNoButton means holding only other buttons gives that value; left plus middle
    // gives their OR.
    int mask = kNoButton;
    if (buttons & Qt::LeftButton) mask |= kLeftButton;
    if (buttons & Qt::RightButton) mask |= kRightButton;
    if (buttons & Qt::MiddleButton) mask |= kMiddleButton;
    return mask;
}

}  // namespace glora
