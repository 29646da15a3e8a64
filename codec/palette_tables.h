#pragma once

#include <array>
#include <cstdint>

#include "platform/icons/icon_records.h"

namespace glora {

// The palettes an image is written with. They sit below both the codec's state, which holds one
// of each, and the palette routines, which fill them.
using MonoPaletteTable = std::array<RgbQuad, 2>;
using Std16PaletteTable = std::array<RgbQuad, 16>;
using Palette256Table = std::array<RgbQuad, 256>;

// A palette entry of red, green and blue (stored blue first).
constexpr RgbQuad PaletteQuad(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return {blue, green, red, 0};
}

// Black, white.
inline constexpr MonoPaletteTable kMonoPalette = {PaletteQuad(0, 0, 0), PaletteQuad(255, 255, 255)};

// The fixed 16 colours, in file order.
inline constexpr Std16PaletteTable kStd16Palette = {
    PaletteQuad(0, 0, 0),       PaletteQuad(128, 0, 0),     PaletteQuad(0, 128, 0),
    PaletteQuad(128, 128, 0),   PaletteQuad(0, 0, 128),     PaletteQuad(128, 0, 128),
    PaletteQuad(0, 128, 128),   PaletteQuad(192, 192, 192), PaletteQuad(128, 128, 128),
    PaletteQuad(255, 0, 0),     PaletteQuad(0, 255, 0),     PaletteQuad(255, 255, 0),
    PaletteQuad(0, 0, 255),     PaletteQuad(255, 0, 255),   PaletteQuad(0, 255, 255),
    PaletteQuad(255, 255, 255),
};

}  // namespace glora
