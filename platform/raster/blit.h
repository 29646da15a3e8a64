#pragma once

#include "platform/raster/surface.h"

namespace glora {

// The three raster operations the suite uses.
enum class RasterOp {
    kSrcCopy,    // dst = src
    kSrcAnd,     // dst = dst & src
    kSrcInvert,  // dst = dst ^ src
};

// Copies a w x h block from src at (sx, sy) to dst at (dx, dy), clipped to both surfaces.
// Source and destination may be the same surface.
void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op);

// Stretches the source rectangle onto the destination rectangle, nearest pixel (colour on colour).
// A negative extent runs backwards from its origin pixel (x, x - 1, ... x - |w| + 1), so a source
// at (W - 1, 0) with width -W mirrors left to right. Source and destination may be the same.
void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy,
                int sw, int sh, RasterOp op);

// Copies a monochrome picture onto a colour surface the way a monochrome source is painted:
// its black (0) pixels take `foreground` (the target's pen colour) and its white (1) pixels
// `background` (the target's back colour). Clipped like BitBlt.
void BitBltMonochrome(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx,
                      int sy, Color foreground, Color background);

}  // namespace glora
