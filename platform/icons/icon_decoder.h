#pragma once

#include <cstdint>

#include "platform/icons/decoded_image.h"
#include "platform/icons/icon_group.h"
#include "platform/icons/icon_limits.h"
#include "platform/io/byte_view.h"
#include "platform/io/status.h"

namespace glora {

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

}  // namespace glora
