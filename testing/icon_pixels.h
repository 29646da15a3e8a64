#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/raster/surface.h"

namespace glora::test {

using Bytes = std::vector<std::uint8_t>;

// How one pixel looks, whatever depth stores it: `alpha` 255 for an opaque pixel, 0 for one
// whose mask is set (transparent over black, inverse over any other colour), the image's own
// alpha at 32 bits; `color` as stored, 0x00BBGGRR.
struct PixelLook {
    std::uint8_t alpha = 0;
    Color color = 0;
    friend bool operator==(const PixelLook&, const PixelLook&) = default;
};

// One image of an icon or cursor file read straight from its bytes, without the suite's
// readers, so a test can check them: a plain DIB (40-byte header, 1, 4, 8, 24 or 32 bits,
// bottom-up) with its AND mask. At 32 bits an alpha that is not all zero decides, as other
// readers take it.
struct IconPixels {
    int width = 0, height = 0, bitCount = 0;
    std::vector<PixelLook> looks;  // top row first

    PixelLook At(int x, int y) const { return looks[static_cast<std::size_t>(y) * width + x]; }
};

// Entry `index` of the file; nothing when it is not such an image or lies outside the file.
std::optional<IconPixels> ReadIconPixels(const Bytes& file, int index = 0);

// The bytes of entry `index`'s payload; empty when it lies outside the file.
Bytes EntryPayload(const Bytes& file, int index);

}  // namespace glora::test
