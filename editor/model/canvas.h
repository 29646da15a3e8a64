#pragma once

#include "platform/raster/surface.h"

namespace glora {

// The zoomed canvas: 480 pixels of cells plus the closing grid line.
constexpr int kCanvasExtent = 480;
constexpr int kCanvasSurfaceSize = 481;
// The transparent hatch is a 29 x 29 one-bit picture.
constexpr int kHatchSize = 29;
// Background of the 1:1 preview.
constexpr Color kPreviewBack = 0xE0E0E0;
// The odd pixels of the dotted grid.
constexpr Color kSilver = Rgb(192, 192, 192);
// The stand-ins for the system colours the canvas and preview use. The button face equals the
// preview's background, so a cell erased in place looks like one redrawn from the planes.
constexpr Color kSystemWindowColor = kWhite;
constexpr Color kSystemButtonFace = kPreviewBack;

// True where the hatch has a dot (a 0 bit); its outermost rows and columns have none.
constexpr bool HatchDot(int x, int y) {
    return x >= 1 && x <= 27 && y >= 1 && y <= 27 && (x + y) % 4 == 0;
}

// Copies the top-left w x h pixels of the hatch to (dx, dy): a one-bit source takes the target's
// pen colour for its dots and its background colour elsewhere. Clipped to both pictures.
void CopyHatch(Surface& dst, int dx, int dy, int w, int h, Color pen, Color back);

// Rebuilds `picMainCopy` as the empty grid of hatched cells (dots in `pen`).
void DrawCellBackground(Surface& picMainCopy, int cellSize, Color pen);
// Draws the dotted grid onto the canvas at every cell edge from 0 to 480.
void DrawGrid(Surface& picMain, int cellSize);
// Copies the 480 x 480 picture of `picMainCopy` onto the canvas, then the grid.
void ShowCanvas(Surface& picMain, const Surface& picMainCopy, int cellSize);
// Stretches the mask (AND) and then the colour plane (XOR) over the 480 x 480 cells.
void StretchPlanes(Surface& picMainCopy, const Surface& mask, const Surface& image);
// The 1:1 preview: its background, the mask by AND, the colour plane by XOR.
void RebuildPreview(Surface& picIcon, const Surface& mask, const Surface& image);

// Canvas coordinate helpers; they change their arguments in place. Division rounds toward zero.
void SnapToCell(int& x, int& y, int cellSize);        // top-left corner of the cell
void SnapToCellCentre(int& x, int& y, int cellSize);  // centre of the cell
void ClampToCanvas(int& x, int& y);                   // 0 ... 480

}  // namespace glora
