#pragma once

#include <cstdint>

#include "platform/icons/decoded_image.h"
#include "platform/icons/icon_limits.h"
#include "platform/io/byte_view.h"
#include "platform/io/status.h"

namespace glora {

// A colour channel packed in a 16- or 32-bit pixel.
struct DibChannel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;

    // False when the mask is not one run of bits.
    bool Set(std::uint32_t m);
    std::uint8_t Of(std::uint32_t px) const {
        if (mask == 0) return 0;
        const std::uint64_t v = (px & mask) >> shift;
        return static_cast<std::uint8_t>((v * 255 + max / 2) / max);
    }
};

// Where a DIB keeps its pixels and how to read them, every offset from the start of its header.
struct DibLayout {
    int width = 0;
    int height = 0;  // rows of the colour plane (half the header's height)
    bool topDown = false;
    int bitCount = 0;
    std::uint64_t paletteOffset = 0;
    std::uint32_t paletteCount = 0;
    int paletteEntryBytes = 4;
    std::uint64_t xorOffset = 0;
    std::uint64_t xorRowBytes = 0;
    std::uint64_t andRowBytes = 0;
    DibChannel red, green, blue, alpha;

    std::uint64_t XorBytes() const { return xorRowBytes * static_cast<std::uint64_t>(height); }
    std::uint64_t AndOffset() const { return xorOffset + XorBytes(); }
    // Header, palette, colour rows and AND mask.
    std::uint64_t PayloadBytes() const {
        return xorOffset + (xorRowBytes + andRowBytes) * static_cast<std::uint64_t>(height);
    }
};

// Reads the layout from a DIB header: the core header (12 bytes) or an info header of 40, 52,
// 56, 64, 108 or 124 bytes; 1, 4, 8, 16, 24 or 32 bits; BI_RGB, or bit fields at 16 and 32 bits.
Status ReadDibLayout(ByteView payload, DibLayout& layout);

// A palette-or-RGB layout with 4-byte palette entries laid out from the given values instead of
// a header (for an image whose size and depth come from elsewhere). bitCount is 1, 4, 8 or 24.
DibLayout PlainDibLayout(int width, int height, int bitCount, std::uint64_t paletteOffset,
                         std::uint32_t paletteCount, bool topDown);

// Decodes a DIB whose palette and colour rows `payload` holds whole (checked, else an error);
// AND mask rows the payload lacks stay opaque. At 32 bits (or with an alpha mask) any non-zero
// alpha wins over the AND mask; all-zero alpha leaves the mask in charge.
Status DecodeDibPixels(ByteView payload, const DibLayout& layout, DecodedImage& out);

// ReadDibLayout, the image's pixels taken from `budget`, then DecodeDibPixels.
Status DecodeDib(ByteView payload, DecodedImage& out, PixelBudget& budget);

}  // namespace glora
