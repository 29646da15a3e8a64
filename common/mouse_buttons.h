#pragma once

namespace glora {

// Mouse buttons as the models number them; a move carries the held ones as a bit mask.
enum MouseButton : int { kNoButton = 0, kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

}  // namespace glora
