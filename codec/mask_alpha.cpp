/*
 * Converts icon images between two-plane form (a monochrome mask plus a colour plane) and 32-bit
 * colour with alpha, and reports what each direction loses. PlanesOfImage chooses between an
 * image's own planes and the planes PlanesFromArgb derives from its alpha.
 */
#include "codec/mask_alpha.h"

namespace glora {

PlanesFromArgbResult PlanesFromArgb(const AlphaImage& image) {
    PlanesFromArgbResult out;
    const int w = image.color.Width(), h = image.color.Height();
    // An alpha buffer that is not one byte per pixel gives empty planes, the same as an empty
    // image.
    if (image.Empty() || image.alpha.size() != static_cast<std::size_t>(w) * h) return out;
    out.Planes.Mask = Surface(w, h, kBlack, /*monochrome=*/true);
    out.Planes.Color = Surface(w, h, kBlack);
    for (int y = 0; y < h; ++y) {
        const Color* from = image.color.Row(y);
        const std::uint8_t* alpha = image.alpha.data() + static_cast<std::size_t>(y) * w;
        Color* mask = out.Planes.Mask.Row(y);
        Color* color = out.Planes.Color.Row(y);
        for (int x = 0; x < w; ++x) {
            // Soft alpha is only flagged here; the pixel is still thresholded at 128 below.
            if (alpha[x] != 0 && alpha[x] != 255) out.PartialAlphaLost = true;
            if (alpha[x] < 128) {
                mask[x] = kWhite;
            } else {
                // The top byte is cleared, so only red, green and blue reach the colour plane.
                // Transparent pixels keep black colour under a white mask.
                color[x] = from[x] & 0xFFFFFF;
            }
        }
    }
    return out;
}

ArgbFromPlanesResult ArgbFromPlanes(const IconPlanes& planes) {
    ArgbFromPlanesResult out;
    out.Argb = AlphaImageOfPlanes(planes.Mask, planes.Color);
    if (out.Argb.Empty()) return out;
    // Masked over a colour: the screen would be inverted there, which alpha cannot say.
    const auto mask = planes.Mask.Pixels();
    const auto color = planes.Color.Pixels();
    // The scan stops at the first pixel whose mask and colour are both non-black.
    for (std::size_t i = 0; i < mask.size() && !out.InverseMadeOpaque; ++i) {
        out.InverseMadeOpaque = (mask[i] & 0xFFFFFF) != kBlack && (color[i] & 0xFFFFFF) != kBlack;
    }
    return out;
}

IconPlanes PlanesOfImage(const IconImage& image) {
    if (!image.Decoded()) return {};
    if (image.HasArgb()) return PlanesFromArgb(image.Argb).Planes;
    return image.Planes;
}

}  // namespace glora
