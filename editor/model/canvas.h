#pragma once

#include "platform/raster/surface.h"

namespace glora {

// The zoomed canvas at the default zoom of a 16, 32 or 48 icon: 480 pixels of cells plus the
// closing grid line. At other sizes and zooms the canvas is the icon's cells (CellSize each) plus
// that line; its surfaces say their own extent.
constexpr int kCanvasExtent = 480;
constexpr int kCanvasSurfaceSize = 481;
// The grid is drawn from this many canvas pixels per cell; smaller cells are all colour.
constexpr int kMinGridCell = 4;
// The largest canvas a zoom makes, in pixels across (it is held twice, 4 bytes a pixel).
constexpr int kMaxCanvasExtent = 2048;

// The cell size a new or opened icon of `iconSize` is shown at: the largest whole number of
// pixels that keeps it within the default canvas (30, 15, 10 for 16, 32, 48), at least 1.
int DefaultCellSize(int iconSize);
// Canvas pixels from a cell's edge to its inside: 1 where the grid takes the edge, else 0.
inline int CellInset(int cellSize) {
    return cellSize >= kMinGridCell ? 1 : 0;
}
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
// Draws the dotted grid onto the canvas at every cell edge, when the cells are large enough.
void DrawGrid(Surface& picMain, int cellSize);
// Copies the cells of `picMainCopy` onto the canvas, then the grid.
void ShowCanvas(Surface& picMain, const Surface& picMainCopy, int cellSize);
// Stretches the mask (AND) and then the colour plane (XOR) over the canvas's cells.
void StretchPlanes(Surface& picMainCopy, const Surface& mask, const Surface& image);
// The 1:1 preview: its background, the mask by AND, the colour plane by XOR.
void RebuildPreview(Surface& picIcon, const Surface& mask, const Surface& image);

// Canvas coordinate helpers; they change their arguments in place. Division rounds toward zero.
void SnapToCell(int& x, int& y, int cellSize);                   // top-left corner of the cell
void SnapToCellCentre(int& x, int& y, int cellSize);             // centre of the cell
void ClampToCanvas(int& x, int& y, int extent = kCanvasExtent);  // 0 ... extent

}  // namespace glora
