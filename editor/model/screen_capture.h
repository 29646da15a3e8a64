#pragma once

#include <utility>

#include "platform/raster/surface.h"

namespace glora {

class Editor;

// Where the pointer may go while an n x n square is chosen on a screen of w x h: the square
// stays on the screen. Both corners included.
struct CaptureLimits {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
CaptureLimits CaptureCursorLimits(int screenWidth, int screenHeight, int n);
// The top-left screen pixel taken for a click at (x, y): the square's outline lies on the
// pointer, the pixels inside it start one further.
std::pair<int, int> CaptureOrigin(double x, double y);

// Replaces the icon with the captured n x n pixels, every pixel opaque, and stores an undo step.
// False (nothing changes) when the picture is not of the icon's size.
bool ApplyCapture(Editor& editor, const Surface& pixels);

}  // namespace glora
