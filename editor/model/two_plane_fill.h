#pragma once

#include "platform/raster/surface.h"

namespace glora {

// The fill tool on the two planes at icon pixel (x, y): the filled pixels are those connected to
// the start (4-connected) through pixels of the same mask value and, separately, through pixels
// of the same colour, that is, the intersection of the two regions. They become transparent
// (white mask over black) when `transparent`, else opaque in `fill`. Nothing happens when (x, y)
// lies outside the planes.
void FillTwoPlanes(Surface& mask, Surface& image, int x, int y, bool transparent, Color fill);

}  // namespace glora
