#pragma once

#include <cstdint>

#include "editor/model/tool_table.h"
#include "platform/raster/surface.h"

namespace glora {

// What a button colour writes into the two planes: transparent is a white mask bit over black,
// any colour is a black mask bit under that colour.
struct PlaneInk {
    Color mask;
    Color image;
};
PlaneInk InkFor(std::int32_t toolColor);

// Draws a finished line, rectangle or ellipse of the tool `parts` into the planes, between the
// cells (cx0, cy0) and (cx1, cy1); `own` is the colour of the button used and `other` that of the
// other button. A line includes its end cell; rectangles take the corners in either order;
// ellipses expect ordered corners and fill the cells cx0 .. cx1 by cy0 .. cy1.
void DrawShapeOnPlanes(const ToolParts& parts, Surface& mask, Surface& image, int cx0, int cy0,
                       int cx1, int cy1, std::int32_t own, std::int32_t other);

}  // namespace glora
