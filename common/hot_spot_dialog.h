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
    // The same for a picture that is itself a cursor: `x` and `y` come in as its own hot spot,
    // which a dialog that can marks on its grid, so the user can keep it.
    virtual bool ChooseOwnHotSpot(const Surface& mask, const Surface& image, int maxCoord,
                                  std::int16_t& x, std::int16_t& y) {
        return ChooseHotSpot(mask, image, maxCoord, x, y);
    }
};

}  // namespace glora
