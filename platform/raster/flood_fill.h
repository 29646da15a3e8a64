#pragma once

#include "platform/raster/surface.h"

namespace glora {

// Surface flood fill: the 4-connected region of pixels equal to the colour at (x, y) becomes
// `fill`. Nothing happens when (x, y) is outside the surface or already has that colour.
void FloodFillSurface(Surface& s, int x, int y, Color fill);

}  // namespace glora
