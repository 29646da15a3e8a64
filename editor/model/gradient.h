#pragma once

#include "platform/raster/surface.h"

namespace glora {

class Editor;

enum class GradientKind { kLinear, kRadial };
// Where a gradient goes: over the whole icon, or over the drawn selection only.
enum class GradientTarget { kWholeImage, kSelection };

// The colour of step k (0 .. 255) from `start` to `end`: each component moves by a 255th of
// its distance per step, rounded (halves to even).
Color BlendColor(Color start, Color end, int k);

// A linear gradient of w x h at `angle` (0, 45 ... 360): 0 and 360 start at the left, 90 at the
// top, 180 at the right, 270 at the bottom, 45 top-left, 135 top-right, 225 bottom-right, 315
// bottom-left. The diagonals run across the whole rectangle, square or not.
Surface RenderLinearGradient(int w, int h, int angle, Color start, Color end);
// A radial gradient of w x h around (cx, cy), the start colour in the middle.
Surface RenderRadialGradient(int w, int h, float cx, float cy, Color start, Color end);

// Fills the transparent (and inverse) pixels of the target with the gradient's pixels and makes
// the target opaque; stores an undo step. A selection target needs a drawn selection of the
// gradient's size (it stays selected); a whole-image target commits any selection first.
// False when the target does not match and nothing changed.
bool ApplyGradient(Editor& editor, const Surface& gradient, GradientTarget target);

}  // namespace glora
