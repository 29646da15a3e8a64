#pragma once

#include <cstdint>

#include "platform/raster/surface.h"

namespace glora {

// The cursor hot-spot dialog, shown before a cursor is written. Answers false when cancelled;
// otherwise `x` and `y` hold the chosen pixel.
class HotSpotDialog {
  public:
    virtual ~HotSpotDialog() = default;
    virtual bool ChooseHotSpot(const Surface& mask, const Surface& image, int maxCoord,
                               std::int16_t& x, std::int16_t& y) = 0;
};

}  // namespace glora
