#pragma once

#include "platform/raster/surface.h"

namespace glora {

// One-pixel line from (x0, y0) towards (x1, y1); the end point itself is not drawn.
// Each column (or row, for steep lines) gets the pixel nearest the ideal line; a tie between two
// pixels goes to the upper one, or for a steep line to the left one, whichever way the line is
// drawn, so a line and its reverse share every pixel but their first.
void DrawLine(Surface& s, int x0, int y0, int x1, int y1, Color c);

// Box outline and filled box between two corners, both corners included, in either order.
void DrawBox(Surface& s, int x0, int y0, int x1, int y1, Color c);
void FillBox(Surface& s, int x0, int y0, int x1, int y1, Color c);

// The ellipse inside the bounding rectangle whose right and bottom edges are excluded:
// it touches columns left .. right - 1 and rows top .. bottom - 1. Swapped edges are put in
// order; a rectangle without width or height draws nothing. The shape is mirror-symmetric about
// both centre lines: the pixels whose centres lie inside the ellipse inscribed in the rectangle,
// with the middle row(s) running the full width and every row holding at least its middle
// pixel(s), so even thin ellipses reach all four edges. The outline is the filled shape's pixels
// that have a side neighbour outside it: one pixel thick and closed (8-connected).
void DrawEllipse(Surface& s, int left, int top, int right, int bottom, Color outline);
void FillEllipse(Surface& s, int left, int top, int right, int bottom, Color fill);
// Filled in one colour, then outlined in another (the outline pixels are those of DrawEllipse).
void FillEllipseOutlined(Surface& s, int left, int top, int right, int bottom, Color fill,
                         Color outline);

// The same figures in inverting mode (every pixel's colour flipped, each pixel once), for rubber
// bands: drawing the same figure twice restores the picture.
void InvertLine(Surface& s, int x0, int y0, int x1, int y1);
void InvertBox(Surface& s, int x0, int y0, int x1, int y1);
void InvertEllipse(Surface& s, int left, int top, int right, int bottom);

}  // namespace glora
