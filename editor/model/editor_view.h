#pragma once

#include "editor/model/canvas.h"
#include "platform/raster/surface.h"

namespace glora {

// How the document is shown: the zoom (canvas pixels per icon pixel) and the pictures drawn from
// the document for the window: the 1:1 preview, the zoomed picture without grid and the visible
// canvas. Redrawn from the document; nothing here is part of it.
struct EditorView {
    // Canvas pixels per icon pixel: 30, 15, 10 for 16, 32, 48 at the default zoom.
    int CellSize = 15;
    int MaxCoord = 31;  // icon size - 1
    Surface PicIcon;
    Surface PicMainCopy = Surface(kCanvasSurfaceSize, kCanvasSurfaceSize, kWhite);
    Surface PicMain = Surface(kCanvasSurfaceSize, kCanvasSurfaceSize, kSystemWindowColor);

    // Canvas pixels across the cells, without the closing grid line.
    int Extent() const { return CellSize * (MaxCoord + 1); }
};

}  // namespace glora
