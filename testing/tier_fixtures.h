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

}  // namespace glora::test
