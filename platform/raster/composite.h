#pragma once

#include "platform/raster/surface.h"

namespace glora {

// Draws an icon's two planes at (x, y): the mask combined by AND, then the colour by XOR.
// Over any background a transparent pixel (mask white, colour black) leaves it as it was, an
// opaque one (mask black) shows its colour, an inverse one (mask white, colour not black)
// flips the background by its colour.
void DrawComposite(Surface& dst, int x, int y, const Surface& mask, const Surface& color);

}  // namespace glora
