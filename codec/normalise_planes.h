#pragma once

#include "platform/raster/surface.h"

namespace glora {

// The planes of an opened icon as the editor takes them: every pixel that is white in both planes
// (an inverse pixel of colour white) becomes opaque black in both, so it shows as it will be
// painted and saved.
void NormalisePlanes(Surface& mask, Surface& image);

}  // namespace glora
