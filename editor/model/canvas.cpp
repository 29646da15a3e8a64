/*
 * Draws the zoomed canvas and the 1:1 preview from the mask and colour planes, and maps canvas
 * coordinates onto cells. A full draw goes through three steps. DrawCellBackground fills the
 * working copy with empty hatched cells. StretchPlanes lays the planes over it. ShowCanvas then
 * copies the cells onto the visible canvas and adds the dotted grid on top. Every function reads a
 * canvas's extent from its surface's width less the closing grid line, so the surfaces must
 * already be sized for the current zoom.
 */
#include "editor/model/canvas.h"

#include <algorithm>

#include "platform/raster/blit.h"

namespace glora {

// The size is cut to the hatch's 29 x 29, and pixels past that are left as they were. A 40-pixel
// cell therefore shows dots only in its top-left 29 x 29.
void CopyHatch(Surface& dst, int dx, int dy, int w, int h, Color pen, Color back) {
    w = std::min(w, kHatchSize);
    h = std::min(h, kHatchSize);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) dst.SetPixel(dx + x, dy + y, HatchDot(x, y) ? pen : back);
    }
}

namespace {

// The canvas's cells end one pixel before its surface does, where the closing grid line is.
int ExtentOf(const Surface& canvas) {
    return canvas.Width() - 1;
}

}  // namespace

int DefaultCellSize(int iconSize) {
    // The division keeps the canvas at 480 pixels or less: 480 / 16 = 30, 480 / 48 = 10, and 480 /
    // 256 = 1. Larger icons and sizes of zero or less still get 1.
    return iconSize > 0 ? std::max(1, kCanvasExtent / iconSize) : 1;
}

void DrawCellBackground(Surface& picMainCopy, int cellSize, Color pen) {
    // The white fill is all that cells below kMinGridCell get. Those cells have no hatch and no
    // grid.
    picMainCopy.Fill(kWhite);
    if (cellSize < kMinGridCell) return;
    const int extent = ExtentOf(picMainCopy);
    // Each hatch starts one pixel past the cell's grid line and is cellSize - 2 wide, so one white
    // pixel stays before the next line. With cells of 10, hatches start at 1, 11, … 471 and cover
    // 8 x 8.
    for (int y = 1; y <= extent; y += cellSize) {
        for (int x = 1; x <= extent; x += cellSize) {
            CopyHatch(picMainCopy, x, y, cellSize - 2, cellSize - 2, pen, kWhite);
        }
    }
}

void DrawGrid(Surface& picMain, int cellSize) {
    if (cellSize < kMinGridCell) return;
    // The dotted strips are black on even pixels and silver on odd ones, counted from the
    // strip's own start, for both directions.
    const int size = picMain.Width();
    // The last strip lands on the closing line: with cells of 10 on a 481-pixel surface, s runs up
    // to 480. Each s draws both a row and a column.
    for (int s = 0; s < size; s += cellSize) {
        for (int x = 0; x < size; ++x) picMain.SetPixel(x, s, x % 2 == 0 ? kBlack : kSilver);
        for (int y = 0; y < size; ++y) picMain.SetPixel(s, y, y % 2 == 0 ? kBlack : kSilver);
    }
}

void ShowCanvas(Surface& picMain, const Surface& picMainCopy, int cellSize) {
    const int extent = ExtentOf(picMainCopy);
    // Only extent x extent is copied. The grid drawn next covers the closing row and column.
    BitBlt(picMain, 0, 0, extent, extent, picMainCopy, 0, 0, RasterOp::kSrcCopy);
    DrawGrid(picMain, cellSize);
}

void StretchPlanes(Surface& picMainCopy, const Surface& mask, const Surface& image) {
    const int extent = ExtentOf(picMainCopy);
    // The AND with the mask comes first. A black mask pixel clears the cell to black, and the XOR
    // then leaves the image colour there. A white mask pixel keeps the hatch, and the XOR changes
    // it only where the image is not black.
    StretchBlt(picMainCopy, 0, 0, extent, extent, mask, 0, 0, mask.Width(), mask.Height(),
               RasterOp::kSrcAnd);
    StretchBlt(picMainCopy, 0, 0, extent, extent, image, 0, 0, image.Width(), image.Height(),
               RasterOp::kSrcInvert);
}

void RebuildPreview(Surface& picIcon, const Surface& mask, const Surface& image) {
    // Uses the same AND-then-XOR order as StretchPlanes, over the flat grey background instead of
    // the hatch.
    picIcon.Fill(kPreviewBack);
    BitBlt(picIcon, 0, 0, mask.Width(), mask.Height(), mask, 0, 0, RasterOp::kSrcAnd);
    BitBlt(picIcon, 0, 0, image.Width(), image.Height(), image, 0, 0, RasterOp::kSrcInvert);
}

void SnapToCell(int& x, int& y, int cellSize) {
    // Division rounds toward zero, so -5 with cells of 10 snaps to 0, not to -10.
    x = (x / cellSize) * cellSize;
    y = (y / cellSize) * cellSize;
}

void SnapToCellCentre(int& x, int& y, int cellSize) {
    // With cells of 10, 37 becomes 35, the middle pixel of the cell that spans 30 to 39.
    x = (x / cellSize) * cellSize + cellSize / 2;
    y = (y / cellSize) * cellSize + cellSize / 2;
}

void ClampToCanvas(int& x, int& y, int extent) {
    x = std::clamp(x, 0, extent);
    y = std::clamp(y, 0, extent);
}

}  // namespace glora
