#pragma once

#include "codec/codec_state.h"
#include "codec/icon_writer.h"
#include "testing/codec_fixtures.h"

namespace glora::test {

// A one-image icon of `size` at `colorCount` (2, 16, 256, -1) whose picture differs with `seed`.
inline Bytes TierIcon(int size, int colorCount, int seed = 0) {
    Surface mask = MakeMask(size);
    Surface color = MakePicture(size, colorCount);
    BlackenTransparent(mask, color);
    if (seed != 0) {
        mask.SetPixel(seed % size, 0, 0);
        color.SetPixel(seed % size, 0, colorCount == 2 ? 0xFFFFFF : 0x0000FF);
    }
    CodecState state;
    return EncodeIconFile(state, mask, color, colorCount);
}

// A one-image icon of a 32-bit bitmap, with or without its AND mask.
inline Bytes Icon32(int size, bool withMask) {
    Bytes b(22, 0);
    PutU16(b, 2, 1);
    PutU16(b, 4, 1);
    b[6] = b[7] = static_cast<std::uint8_t>(size);
    const std::size_t mask = withMask ? static_cast<std::size_t>((size + 31) / 32 * 4 * size) : 0;
    const std::size_t data = 40 + static_cast<std::size_t>(size * size * 4) + mask;
    PutU32(b, 14, static_cast<std::uint32_t>(data));
    PutU32(b, 18, 22);
    b.resize(22 + data, 0);
    PutU32(b, 22, 40);
    PutU32(b, 26, static_cast<std::uint32_t>(size));
    PutU32(b, 30, static_cast<std::uint32_t>(2 * size));
    PutU16(b, 34, 1);
    PutU16(b, 36, 32);
    for (std::size_t i = 62; i < 62 + static_cast<std::size_t>(size * size * 4); ++i) {
        b[i] = static_cast<std::uint8_t>(i * 7);
    }
    return b;
}

}  // namespace glora::test
