/*
 * Maps device pixels to canvas pixels so that every cell gets the same whole number of device
 * pixels, then resamples the canvas through that map. The map is chosen when CanvasScale is built,
 * and ScaleCanvas looks up each output pixel in it.
 */
#include "editor/model/canvas_scale.h"

#include <algorithm>
#include <cmath>

namespace glora {

CanvasScale::CanvasScale(int cellSize, int cells, double devicePixelRatio)
    : CellSize(std::max(cellSize, 1)),
      Cells(std::max(cells, 1)),
      DeviceCell(std::max(1, static_cast<int>(std::floor(cellSize * devicePixelRatio + 1e-9)))) {}

int CanvasScale::CanvasPixel(int device) const {
    if (device <= 0) return 0;
    const int cell = device / DeviceCell;
    const int within = device % DeviceCell;
    if (cell >= Cells) return Cells * CellSize;  // the closing grid line and beyond
    if (within == 0 || DeviceCell == 1) return cell * CellSize;
    // The inside (device 1 .. DeviceCell - 1) spread evenly over canvas 1 .. CellSize - 1.
    return cell * CellSize + 1 + (within - 1) * (CellSize - 1) / (DeviceCell - 1);
}

double CanvasScale::CanvasPosition(double device) const {
    return device / DeviceCell * CellSize;
}

Surface ScaleCanvas(const Surface& canvas, const CanvasScale& scale) {
    const int extent = scale.DeviceExtent();
    Surface out(extent, extent);
    for (int y = 0; y < extent; ++y) {
        // Both lookups are kept inside the source canvas in case it is smaller than the scale
        // expects.
        const Color* from = canvas.Row(std::min(scale.CanvasPixel(y), canvas.Height() - 1));
        Color* to = out.Row(y);
        for (int x = 0; x < extent; ++x)
            to[x] = from[std::min(scale.CanvasPixel(x), canvas.Width() - 1)];
    }
    return out;
}

}  // namespace glora
