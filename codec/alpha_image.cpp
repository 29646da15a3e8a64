/*
 * Builds AlphaImage values from a decoded image that has its own alpha, or from the editor's mask
 * and colour planes, and tests alpha for values between clear and opaque.
 */
#include "codec/alpha_image.h"

#include <algorithm>

namespace glora {

bool HasSoftEdges(std::span<const std::uint8_t> alpha) {
    return std::any_of(alpha.begin(), alpha.end(),
                       [](std::uint8_t a) { return a != 0 && a != 255; });
}

AlphaImage AlphaImageOf(const DecodedImage& image) {
    AlphaImage out;
    // A decoded image whose surface size disagrees with its stated size gives an empty result too.
    if (!image.HasAlpha() || image.color.Width() != image.width ||
        image.color.Height() != image.height) {
        return out;
    }
    out.color = image.color;
    out.alpha.assign(image.alpha.begin(), image.alpha.end());
    return out;
}

AlphaImage AlphaImageOfPlanes(const Surface& mask, const Surface& color) {
    AlphaImage out;
    const int w = color.Width(), h = color.Height();
    if (mask.Width() != w || mask.Height() != h || w == 0 || h == 0) return out;
    out.color = color;
    out.alpha.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Only the low 24 bits are compared. A set mask over a non-black colour (an inverse
            // pixel) is not clear, so it stays opaque.
            const bool clear = (mask.GetPixel(x, y) & 0xFFFFFF) != kBlack &&
                               (color.GetPixel(x, y) & 0xFFFFFF) == kBlack;
            out.alpha[static_cast<std::size_t>(y) * w + x] = clear ? 0 : 255;
        }
    }
    return out;
}

}  // namespace glora
