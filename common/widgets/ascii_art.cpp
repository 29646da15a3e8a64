/*
 * Turns pictures written as rows of characters into Qt images. ArtColor maps one legend character
 * to a colour. ImageFromArt applies it to every cell of the picture, draws unknown characters in
 * magenta, leaves bad rows transparent and records where a hot-spot letter stands.
 */
#include "common/widgets/ascii_art.h"

#include <cstring>

namespace glora {

bool ArtColor(char c, QRgb& color) {
    if (c >= '0' && c <= '9') {
        // Digits spread evenly over 0 to 255, and the added 4 rounds to the nearest value: '0'
        // gives 0, '5' gives (1275 + 4) / 9 = 142, and '9' gives 255.
        const int level = ((c - '0') * 255 + 4) / 9;
        color = qRgb(level, level, level);
        return true;
    }
    switch (c) {
        case '.':
        case 'x':
            // A QRgb of 0 has alpha 0 and is fully transparent, whereas qRgb always sets full
            // alpha, so 'k' below is opaque black.
            color = 0;
            return true;
        case 'k':
        case 'X':
            color = qRgb(0, 0, 0);
            return true;
        case 'w':
            color = qRgb(255, 255, 255);
            return true;
        case 'g':
            color = qRgb(128, 128, 128);
            return true;
        case 's':
            color = qRgb(192, 192, 192);
            return true;
        case 'd':
            color = qRgb(64, 64, 64);
            return true;
        case 'r':
            color = qRgb(255, 0, 0);
            return true;
        case 'm':
            color = qRgb(128, 0, 0);
            return true;
        case 'y':
            color = qRgb(255, 255, 0);
            return true;
        case 'o':
            color = qRgb(192, 128, 0);
            return true;
        case 'f':
            color = qRgb(240, 208, 160);
            return true;
        case 'p':
            color = qRgb(255, 144, 144);
            return true;
        case 'b':
            color = qRgb(0, 0, 255);
            return true;
        case 'n':
            color = qRgb(0, 0, 128);
            return true;
        case 'c':
            color = qRgb(0, 255, 255);
            return true;
        case 'l':
            color = qRgb(0, 192, 0);
            return true;
        case 'u':
            color = qRgb(128, 64, 0);
            return true;
        case 'A':
            color = qRgb(0, 0, 112);
            return true;
        case 'B':
            color = qRgb(16, 48, 176);
            return true;
        case 'C':
            color = qRgb(48, 96, 224);
            return true;
        case 'D':
            color = qRgb(96, 144, 255);
            return true;
        case 'E':
            color = qRgb(160, 192, 255);
            return true;
        case 'F':
            color = qRgb(224, 240, 255);
            return true;
        default:
            return false;
    }
}

ArtImage ImageFromArt(const char* const* rows, int width, int height) {
    ArtImage out;
    // A format with an alpha channel is needed so that transparent cells stay see-through over the
    // filled background.
    out.image = QImage(width, height, QImage::Format_ARGB32);
    out.image.fill(Qt::transparent);
    for (int y = 0; y < height; ++y) {
        const char* row = rows[y];
        // A missing row, or one of the wrong length, is left transparent and only clears ok; the
        // loop goes on so that the other rows are still drawn.
        if (row == nullptr || std::strlen(row) != static_cast<std::size_t>(width)) {
            out.ok = false;
            continue;
        }
        for (int x = 0; x < width; ++x) {
            QRgb color = 0;
            if (!ArtColor(row[x], color)) {
                out.ok = false;
                color = qRgb(255, 0, 255);
            }
            // When several X or x characters appear, the last one in row order sets the hot spot.
            if (row[x] == 'X' || row[x] == 'x') out.hotSpot = QPoint(x, y);
            out.image.setPixel(x, y, color);
        }
    }
    return out;
}

}  // namespace glora
