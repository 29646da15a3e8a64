#pragma once

#include "platform/raster/surface.h"

namespace glora {

// One-pixel line from (x0, y0) towards (x1, y1); the end point itself is not drawn.
void DrawLine(Surface& s, int x0, int y0, int x1, int y1, Color c);

// Box outline and filled box between two corners, both corners included, in either order.
void DrawBox(Surface& s, int x0, int y0, int x1, int y1, Color c);
void FillBox(Surface& s, int x0, int y0, int x1, int y1, Color c);

// The ellipse inside the bounding rectangle whose right and bottom edges are excluded:
// it touches columns left .. right - 1 and rows top .. bottom - 1.
void DrawEllipse(Surface& s, int left, int top, int right, int bottom, Color outline);
void FillEllipse(Surface& s, int left, int top, int right, int bottom, Color fill);
// Filled in one colour, then outlined in another (the outline pixels are those of DrawEllipse).
void FillEllipseOutlined(Surface& s, int left, int top, int right, int bottom, Color fill,
                         Color outline);

}  // namespace glora
