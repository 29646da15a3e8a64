#pragma once

#include <QImage>
#include <QPoint>

namespace glora {

// The fixed pictures are written in the source as rows of characters, one character a pixel:
//   .  transparent          k  black        w  white        g  grey         s  silver
//   d  dark grey            r  red          m  maroon       y  yellow       o  ochre
//   f  bare wood            p  pink         b  blue         n  navy         c  cyan
//   l  green                u  brown        A to F  blues from dark to pale
//   0 to 9  greys from black to white
//   X  black, and the pointer's hot spot    x  transparent, and the pointer's hot spot
// Returns false for a character outside the legend.
bool ArtColor(char c, QRgb& color);

struct ArtImage {
    QImage image;            // ARGB32, transparent background
    QPoint hotSpot{-1, -1};  // where an X or x stands; (-1, -1) when none
    bool ok = true;          // every row had `width` known characters
};

// Builds a width x height picture from `rows`; a bad character is drawn magenta and clears ok.
ArtImage ImageFromArt(const char* const* rows, int width, int height);

}  // namespace glora
