#include "codec/mask_alpha.h"

namespace glora {

PlanesFromArgbResult PlanesFromArgb(const AlphaImage& image) {
    PlanesFromArgbResult out;
    const int w = image.color.Width(), h = image.color.Height();
    if (image.Empty() || image.alpha.size() != static_cast<std::size_t>(w) * h) return out;
    out.Planes.Mask = Surface(w, h, kBlack, /*monochrome=*/true);
    out.Planes.Color = Surface(w, h, kBlack);
    for (int y = 0; y < h; ++y) {
        const Color* from = image.color.Row(y);
        const std::uint8_t* alpha = image.alpha.data() + static_cast<std::size_t>(y) * w;
        Color* mask = out.Planes.Mask.Row(y);
        Color* color = out.Planes.Color.Row(y);
        for (int x = 0; x < w; ++x) {
            if (alpha[x] != 0 && alpha[x] != 255) out.PartialAlphaLost = true;
            if (alpha[x] < 128) {
                mask[x] = kWhite;
            } else {
                color[x] = from[x] & 0xFFFFFF;
            }
        }
    }
    return out;
}

ArgbFromPlanesResult ArgbFromPlanes(const IconPlanes& planes) {
    ArgbFromPlanesResult out;
    const int w = planes.Color.Width(), h = planes.Color.Height();
    if (planes.Mask.Width() != w || planes.Mask.Height() != h || w == 0 || h == 0) return out;
    out.Argb.color = Surface(w, h, kBlack);
    out.Argb.alpha.assign(static_cast<std::size_t>(w) * h, 255);
    for (int y = 0; y < h; ++y) {
        const Color* mask = planes.Mask.Row(y);
        const Color* from = planes.Color.Row(y);
        Color* color = out.Argb.color.Row(y);
        std::uint8_t* alpha = out.Argb.alpha.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            const Color c = from[x] & 0xFFFFFF;
            const bool masked = (mask[x] & 0xFFFFFF) != kBlack;
            if (masked && c == kBlack) {
                alpha[x] = 0;
                continue;
            }
            // Masked over a colour: the screen would be inverted there, which alpha cannot say.
            if (masked) out.InverseMadeOpaque = true;
            color[x] = c;
        }
    }
    return out;
}

IconPlanes PlanesOfImage(const IconImage& image) {
    if (!image.Decoded()) return {};
    if (image.HasArgb()) return PlanesFromArgb(image.Argb).Planes;
    return image.Planes;
}

}  // namespace glora
