/*
 * Turns canvas pixel positions into the editors' two-digit cell read-outs: the cell under the
 * mouse and the size of a drag, both limited to the grid.
 */
#include "common/coordinates.h"

#include <algorithm>
#include <cstdlib>

namespace glora {

std::string FormatTwoDigits(int v) {
    std::string digits = std::to_string(std::abs(static_cast<long long>(v)));
    // Pads the magnitude before the sign goes back on, so -5 gives "-05".
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return v < 0 ? "-" + digits : digits;
}

std::string CoordinateText(int x, int y, int cellSize, int maxCoord) {
    const int cx = std::clamp(x / cellSize, 0, maxCoord);
    const int cy = std::clamp(y / cellSize, 0, maxCoord);
    return FormatTwoDigits(cx) + ", " + FormatTwoDigits(cy);
}

namespace {

int DragSpan(int v0, int v, int cellSize, int maxCoord, bool countBothEnds) {
    const int c = v / cellSize;
    const int c0 = v0 / cellSize;
    const int extra = countBothEnds ? 1 : 0;
    // Past the far edge the span always counts both ends up to maxCoord (c0 = 3, maxCoord = 15
    // gives 13); before cell 0 it is c0 plus the optional end cell.
    if (c > maxCoord) return maxCoord - c0 + 1;
    if (c < 0) return c0 + extra;
    return std::abs(c - c0) + extra;
}

}  // namespace

std::string DragSizeText(int x0, int y0, int x, int y, int cellSize, int maxCoord,
                         bool countBothEnds) {
    return FormatTwoDigits(DragSpan(x0, x, cellSize, maxCoord, countBothEnds)) + " x " +
           FormatTwoDigits(DragSpan(y0, y, cellSize, maxCoord, countBothEnds));
}

}  // namespace glora
