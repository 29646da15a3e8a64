#pragma once

#include <Qt>

#include "common/mouse_buttons.h"

namespace glora {

// Qt's mouse buttons as the models number them: 1 left, 2 right, 4 middle, 0 other.
int MouseButtonNumber(Qt::MouseButton button);
// The held buttons as a mask of those numbers.
int MouseButtonMask(Qt::MouseButtons buttons);

}  // namespace glora
