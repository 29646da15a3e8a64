/*
 * Draws an icon by blitting its whole mask with AND, then its whole colour plane with XOR, at the
 * same spot.
 */
#include "platform/raster/composite.h"

#include "platform/raster/blit.h"

namespace glora {

void DrawComposite(Surface& dst, int x, int y, const Surface& mask, const Surface& color) {
    BitBlt(dst, x, y, mask.Width(), mask.Height(), mask, 0, 0, RasterOp::kSrcAnd);
    BitBlt(dst, x, y, color.Width(), color.Height(), color, 0, 0, RasterOp::kSrcInvert);
}

}  // namespace glora
