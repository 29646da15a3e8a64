#pragma once

#include <cstdint>
#include <vector>

#include "platform/raster/bit_plane.h"
#include "platform/raster/default_init_allocator.h"
#include "platform/raster/surface.h"

namespace glora {

// One icon image decoded from its payload: the colour plane and either a per-pixel alpha or,
// when the image carries none, the AND mask. An image with alpha has no mask plane: its mask is
// alpha below 128 (MaskAt answers for both kinds).
struct DecodedImage {
    int width = 0, height = 0;
    Surface color;
    BitPlane mask;  // set = transparent (keep the screen pixel); empty with alpha
    // width x height, top row first; empty when none. Left unset when sized, for the decoder.
    std::vector<std::uint8_t, DefaultInitAllocator<std::uint8_t>> alpha;
    int bitCount = 0;  // the payload's own depth (32 for PNG)

    bool HasAlpha() const { return !alpha.empty(); }
    // The mask at a pixel: true where the screen pixel is kept (the colour is XORed onto it);
    // false outside the image.
    bool MaskAt(int x, int y) const {
        if (!HasAlpha()) return mask.Get(x, y);
        return x >= 0 && y >= 0 && x < width && y < height &&
               alpha[static_cast<std::size_t>(y) * width + x] < 128;
    }
    // The mask as a monochrome surface, white where MaskAt is true.
    Surface MaskSurface() const;
};

// Sizes `out` for a decoder that writes every pixel: the colour plane and either the alpha
// plane (withAlpha; the mask then empty) or the mask (alpha then empty), none of them filled.
// Keeps the planes' memory.
void PrepareDecodedImage(DecodedImage& out, int width, int height, int bitCount, bool withAlpha);

}  // namespace glora
