#pragma once

#include "platform/raster/surface.h"

namespace glora {

// The canvas at a fractional display scale. Scaled as a whole picture, a canvas of 15-pixel
// cells at 1.5 would show cells of 22 and 23 device pixels side by side. Instead every cell gets
// the same whole number of device pixels: a one-pixel grid line and the cell's inside stretched
// evenly, the same way in every cell. The canvas may then end a few device pixels short of its
// widget.
struct CanvasScale {
    int CellSize = 1;    // canvas pixels of one cell (grid line included)
    int Cells = 1;       // cells across
    int DeviceCell = 1;  // device pixels of one cell

    CanvasScale(int cellSize, int cells, double devicePixelRatio);

    // Device pixels across the drawn canvas: every cell and the closing grid line.
    int DeviceExtent() const { return Cells * DeviceCell + 1; }
    // The canvas pixel a device pixel shows.
    int CanvasPixel(int device) const;
    // The canvas position of a device position, for the pointer.
    double CanvasPosition(double device) const;
};

// The canvas drawn at device resolution, DeviceExtent() square.
Surface ScaleCanvas(const Surface& canvas, const CanvasScale& scale);

}  // namespace glora
