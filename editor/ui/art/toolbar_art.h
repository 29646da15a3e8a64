#pragma once

#include <QImage>
#include <QPixmap>

namespace glora {

// The editor's toolbar pictures, numbered 1 to 38 as the buttons' `Ind` uses them: selection,
// pencil, eraser, picker, fill, line, the six rectangles and ellipses, the two gradients, text,
// new, open, save, cut, copy, paste, undo, redo, the two flips and two rotations, the four
// reflections, buttonize, invert, grey ramp, settings, print, replace colour and shader.
constexpr int kToolbarPictureCount = 38;
constexpr int kToolbarPictureSize = 16;

// Picture `number` (1 to 38) on a transparent background; a null image for any other number.
QImage ToolbarPicture(int number);
// All 38 side by side, 608 x 16, with magenta (&HFF00FF) where they are transparent: the strip
// the toolbar's picture list is cut from.
QImage ToolbarStrip();

}  // namespace glora
