#pragma once

#include <cstdint>
#include <vector>

#include "platform/icons/icon_group.h"
#include "platform/icons/icon_limits.h"
#include "platform/io/byte_view.h"
#include "platform/io/status.h"
#include "platform/raster/bit_plane.h"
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

// What an entry's payload header says about its image, read without decoding.
struct IconEntryInfo {
    bool isPng = false;
    int width = 0, height = 0;
    int bitCount = 0;
};

// Reads the real size and depth from the payload (DIB header or PNG IHDR); falls back to the
// directory's claims when the payload header cannot be read.
IconEntryInfo PeekIconEntry(const IconEntry& entry);

// The bytes a DIB payload needs (header, palette, colour rows and AND mask), read from its header;
// 0 when the bytes do not start with a usable DIB header.
std::uint64_t MeasureDibPayload(ByteView payload);

// Decodes an entry's payload: a DIB of 1, 4, 8, 16, 24 or 32 bits (BI_RGB, or BITFIELDS with
// sane masks at 16 and 32 bits), bottom-up or top-down, palette sized by biClrUsed, AND mask
// optional; or a PNG, recognised by its signature. The directory's size and depth are ignored.
// At 32 bits any non-zero alpha wins over the mask; all-zero alpha leaves the mask in charge.
Status DecodeIconEntry(const IconEntry& entry, DecodedImage& out);
// The same, spending the image's pixels from a per-file budget first.
Status DecodeIconEntry(const IconEntry& entry, DecodedImage& out, PixelBudget& budget);
// Decodes a payload held in memory. `out` may hold an earlier image: its planes' memory is
// reused. On failure `out` is left empty.
Status DecodeIconPayload(ByteView payload, DecodedImage& out, PixelBudget& budget);

// Sizes `out` for a decoder that writes every pixel: the colour plane and either the alpha
// plane (withAlpha; the mask then empty) or the mask (alpha then empty), none of them filled.
// Keeps the planes' memory.
void PrepareDecodedImage(DecodedImage& out, int width, int height, int bitCount, bool withAlpha);

}  // namespace glora
