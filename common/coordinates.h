#pragma once

#include <string>

namespace glora {

// A number in the format "00": at least two digits, a leading zero when needed ("05", "100").
std::string FormatTwoDigits(int v);

// The read-out of the cell under the mouse: "07, 15", each coordinate limited to 0 ... maxCoord.
std::string CoordinateText(int x, int y, int cellSize, int maxCoord);

// The size of what is being dragged, "03 x 05", from the start point (x0, y0) to (x, y) in canvas
// pixels. Shapes count both end cells (`countBothEnds`); the selection counts the cells between
// the corners.
std::string DragSizeText(int x0, int y0, int x, int y, int cellSize, int maxCoord,
                         bool countBothEnds);

}  // namespace glora
