#include "editor/model/rubber_band.h"

#include <algorithm>

#include "platform/raster/blit.h"
#include "platform/raster/shapes.h"

namespace glora {

void DrawRubberBand(Surface& view, const RubberBand& band) {
    if (!band.IsVisible() || view.IsEmpty()) return;
    // The figure is drawn in white on a black scratch picture and XORed on, so a pixel that two
    // strokes of the figure share is still inverted only once.
    Surface figure(view.Width(), view.Height(), kBlack);
    switch (band.shape) {
        case RubberBandShape::kLine:
            DrawLine(figure, band.x0, band.y0, band.x1, band.y1, kWhite);
            break;
        case RubberBandShape::kBox:
            DrawBox(figure, band.x0, band.y0, band.x1, band.y1, kWhite);
            break;
        case RubberBandShape::kEllipse:
            DrawEllipse(figure, std::min(band.x0, band.x1), std::min(band.y0, band.y1),
                        std::max(band.x0, band.x1), std::max(band.y0, band.y1), kWhite);
            break;
        case RubberBandShape::kFrame: {
            const int left = std::min(band.x0, band.x1);
            const int right = std::max(band.x0, band.x1);
            const int top = std::min(band.y0, band.y1);
            const int bottom = std::max(band.y0, band.y1);
            // A 3-pixel pen centred on the outline: the box, one pixel outside and one inside.
            for (int d = -1; d <= 1; ++d) {
                if (left - d > right + d || top - d > bottom + d) continue;
                DrawBox(figure, left - d, top - d, right + d, bottom + d, kWhite);
            }
            break;
        }
        case RubberBandShape::kNone:
            return;
    }
    BitBlt(view, 0, 0, view.Width(), view.Height(), figure, 0, 0, RasterOp::kSrcInvert);
}

}  // namespace glora
