#pragma once

#include <QColor>
#include <QImage>

#include "platform/raster/surface.h"

namespace glora {

// The raster layer keeps colours as 0x00BBGGRR; Qt wants 0xAARRGGBB.
QColor ToQColor(Color c);
// An opaque copy of the surface for painting.
QImage ToQImage(const Surface& surface);

}  // namespace glora
