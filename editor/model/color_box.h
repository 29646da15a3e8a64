#pragma once

#include "platform/raster/surface.h"

namespace glora {

// Size of the two current-colour boxes beside the palette.
constexpr int kColorBoxWidth = 28;
constexpr int kColorBoxHeight = 19;

// What a current-colour box shows: its background, and for transparent the top-left corner of
// the hatch (hatchWidth x hatchHeight; 0 x 0 when none).
struct ColorBox {
    Color back = kBlack;
    int hatchWidth = 0;
    int hatchHeight = 0;

    static ColorBox Plain(Color c) { return {c & 0xFFFFFF, 0, 0}; }
    static ColorBox Transparent(int w, int h) { return {kWhite, w, h}; }
    friend bool operator==(const ColorBox&, const ColorBox&) = default;
};

// Draws the box at its natural size (hatch dots in black).
Surface RenderColorBox(const ColorBox& box);

}  // namespace glora
