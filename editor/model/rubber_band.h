#pragma once

#include "platform/raster/surface.h"

namespace glora {

// What a tool shows on the canvas while it is dragged, in canvas pixels. The view draws it by
// inverting pixels, so drawing the same band twice restores the picture.
enum class RubberBandShape {
    kNone,
    kLine,     // (x0, y0) towards (x1, y1), end point left out
    kBox,      // outline, both corners included
    kEllipse,  // inside the bounding rectangle, right and bottom edges excluded
    kFrame,    // the selection frame: a box outline with a pen 3 pixels wide
};

struct RubberBand {
    RubberBandShape shape = RubberBandShape::kNone;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool IsVisible() const { return shape != RubberBandShape::kNone; }
    friend bool operator==(const RubberBand&, const RubberBand&) = default;
};

// Inverts the pixels of the band on `view` (each pixel once).
void DrawRubberBand(Surface& view, const RubberBand& band);

}  // namespace glora
