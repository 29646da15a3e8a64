#pragma once

#include <cstdint>
#include <vector>

#include "codec/palettes.h"
#include "platform/raster/surface.h"

namespace glora {

// The plane writers append a surface's rows, bottom row first, to `out`, each row padded with
// zeros to a multiple of four bytes.

// Bit 1 for exactly white, leftmost pixel in the high bit. Serves the 1-bit colour plane and the
// mask.
void Write1BitPlane(const Surface& surface, std::vector<std::uint8_t>& out);
// Two pixels per byte, left in the high nibble: the first exactly equal entry of Std16Palette,
// else the nearest one.
void Write4BitPlane(const Surface& surface, const Std16PaletteTable& Std16Palette,
                    std::vector<std::uint8_t>& out);
// One byte per pixel: black 0, white 255, else the first exactly equal entry among 1..254 of
// Palette256, else the nearest entry.
void Write8BitPlane(const Surface& surface, const Palette256Table& Palette256,
                    std::vector<std::uint8_t>& out);
// The same from a survey that knows every pixel's entry (entriesKnown), without building them.
void Write8BitPlane(const Surface& surface, const ColorPlaneSurvey& survey,
                    std::vector<std::uint8_t>& out);
// Blue, green, red per pixel.
void Write24BitPlane(const Surface& surface, std::vector<std::uint8_t>& out);

}  // namespace glora
