#pragma once

#include "platform/icons/loaded_icon.h"
#include "platform/raster/surface.h"

namespace glora {

enum DrawIconFlags {
    kDiMask = 1,    // the AND mask alone, copied
    kDiImage = 2,   // the colour plane alone, copied (transparent pixels black)
    kDiNormal = 3,  // mask AND, then colour XOR; alpha images blend over the target
};

// Draws step `step` of an icon at (x, y), stretched to cx x cy (0: the icon's own width or
// height), clipped to dst. A step the icon does not have (any step but 0 of a still icon) draws
// step 0 and answers false, so a caller counting steps by drawing them stops there. Also false
// when nothing could be drawn (an empty icon, no flag).
bool DrawIconEx(Surface& dst, int x, int y, const LoadedIcon& icon, int step, int cx, int cy,
                int flags);

// The two planes the suite edits, made from a decoded image: where the image has alpha, a pixel
// is opaque (mask black, its own colour) when alpha >= 128, else transparent (mask white, colour
// black); without alpha the image's own planes.
void SplitIconPlanes(const DecodedImage& image, Surface& color, Surface& mask);

}  // namespace glora
