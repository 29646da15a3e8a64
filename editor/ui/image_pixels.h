#pragma once

#include <QImage>

#include "platform/raster/surface.h"

namespace glora {

// The colours of a Qt image as a surface (alpha ignored).
Surface SurfaceFromImage(const QImage& image);

}  // namespace glora
