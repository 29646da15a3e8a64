#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/raster/surface.h"

namespace glora {

// A picture reduced to 8 bits per pixel: one palette index per pixel, rows top to bottom.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    // Unused entries stay black.
    std::array<Color, 256> table{};
    // How many entries of `table` the picture uses.
    int tableSize = 0;
    std::vector<std::uint8_t> indices;  // width x height, row after row

    std::uint8_t At(int x, int y) const {
        return indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)];
    }
};

// Converts a picture to 8 bits. A picture of at most 256 colours keeps them all, exactly, in the
// order a top-down, left-to-right scan first meets them, so nothing is lost. A richer picture gets
// a median-cut palette (boxes split at the pixel-weighted median of their widest channel, each
// entry the pixel-weighted mean of its box) and every pixel the nearest entry.
IndexedPicture ConvertTo8Bit(const Surface& picture);

}  // namespace glora
