/*
 * Copies raster-layer colours into Qt types channel by channel, so the layer's byte order never
 * reaches Qt.
 */
#include "common/widgets/surface_image.h"

namespace glora {

QColor ToQColor(Color c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

QImage ToQImage(const Surface& surface) {
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    for (int y = 0; y < surface.Height(); ++y) {
        const Color* src = surface.Row(y);
        // Each RGB32 scanline holds Width() 32-bit pixels, and qRgb sets every alpha byte to 0xFF.
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < surface.Width(); ++x) {
            dst[x] = qRgb(RedOf(src[x]), GreenOf(src[x]), BlueOf(src[x]));
        }
    }
    return image;
}

}  // namespace glora
