/*
 * Copies a Qt image's pixels into a surface of the same size, row by row, keeping red, green and
 * blue and dropping alpha.
 */
#include "editor/ui/image_pixels.h"

namespace glora {

Surface SurfaceFromImage(const QImage& source) {
    // Converting first lets every row be read as 32-bit QRgb values, whatever format the source
    // had.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    Surface out(image.width(), image.height(), kBlack);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        Color* dst = out.Row(y);
        for (int x = 0; x < image.width(); ++x) {
            dst[x] = Rgb(static_cast<std::uint8_t>(qRed(row[x])),
                         static_cast<std::uint8_t>(qGreen(row[x])),
                         static_cast<std::uint8_t>(qBlue(row[x])));
        }
    }
    return out;
}

}  // namespace glora
