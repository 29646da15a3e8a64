#include "codec/alpha_image.h"

#include <algorithm>

#include "codec/mask_alpha.h"

namespace glora {

bool HasSoftEdges(std::span<const std::uint8_t> alpha) {
    return std::any_of(alpha.begin(), alpha.end(),
                       [](std::uint8_t a) { return a != 0 && a != 255; });
}

AlphaImage AlphaImageOf(const DecodedImage& image) {
    AlphaImage out;
    if (!image.HasAlpha() || image.color.Width() != image.width ||
        image.color.Height() != image.height) {
        return out;
    }
    out.color = image.color;
    out.alpha.assign(image.alpha.begin(), image.alpha.end());
    return out;
}

AlphaImage AlphaImageOfPlanes(const Surface& mask, const Surface& color) {
    return ArgbFromPlanes(IconPlanes{mask, color}).Argb;
}

}  // namespace glora
