/*
 * Turns a decoded icon's mask into a black-and-white surface, and sizes a decoded image's planes
 * before a decoder writes every pixel, so PrepareDecodedImage must come before decoding.
 */
#include "platform/icons/decoded_image.h"

namespace glora {

Surface DecodedImage::MaskSurface() const {
    Surface out(width, height, kBlack, /*monochrome=*/true);
    for (int y = 0; y < height; ++y) {
        Color* row = out.Row(y);
        for (int x = 0; x < width; ++x)
            if (MaskAt(x, y)) row[x] = kWhite;
    }
    return out;
}

void PrepareDecodedImage(DecodedImage& out, int width, int height, int bitCount, bool withAlpha) {
    out.width = width;
    out.height = height;
    out.bitCount = bitCount;
    // The planes keep their memory from an earlier image decoded into `out`.
    out.color.ResizeForOverwrite(width, height);
    if (withAlpha) {
        out.alpha.resize(static_cast<std::size_t>(width) * height);
        // With alpha the mask plane stays empty, because MaskAt derives the mask from alpha below
        // 128.
        out.mask.ResizeForOverwrite(0, 0);
    } else {
        // Emptying alpha makes HasAlpha false, so MaskAt reads the mask plane instead.
        out.alpha.clear();
        out.mask.ResizeForOverwrite(width, height);
    }
}

}  // namespace glora
