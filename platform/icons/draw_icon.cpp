#include "platform/icons/draw_icon.h"

#include <algorithm>
#include <cstdint>

namespace glora {

void SplitIconPlanes(const DecodedImage& image, Surface& color, Surface& mask) {
    color = image.color;
    mask = image.mask;
    if (!image.HasAlpha()) return;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const bool opaque = image.alpha[static_cast<std::size_t>(y) * image.width + x] >= 128;
            mask.SetPixel(x, y, opaque ? kBlack : kWhite);
            if (!opaque) color.SetPixel(x, y, kBlack);
        }
}

bool DrawIconEx(Surface& dst, int x, int y, const LoadedIcon& icon, int step, int cx, int cy,
                int flags) {
    const LoadedFrame* frame = icon.FrameForStep(step);
    if (!frame || frame->image.width <= 0 || frame->image.height <= 0) return false;
    if ((flags & kDiNormal) == 0) return false;
    const std::size_t stepCount = icon.steps.empty() ? 1 : icon.steps.size();
    const bool stepExists = step >= 0 && static_cast<std::size_t>(step) < stepCount;

    const int w = cx > 0 ? cx : frame->image.width;
    const int h = cy > 0 ? cy : frame->image.height;
    if (w > kMaxLoadSide || h > kMaxLoadSide) return false;
    DecodedImage scaled;
    const DecodedImage* image = &frame->image;
    if (w != image->width || h != image->height) {
        scaled = ScaleDecodedImage(*image, w, h);
        image = &scaled;
    }

    const bool hasAlpha = image->HasAlpha();
    const bool blend = (flags & kDiNormal) == kDiNormal && hasAlpha;
    // 64-bit so that no position, however far off the surface, overflows.
    const std::int64_t px = x, py = y;
    const int x0 = static_cast<int>(std::clamp<std::int64_t>(-px, 0, w));
    const int y0 = static_cast<int>(std::clamp<std::int64_t>(-py, 0, h));
    const int x1 = static_cast<int>(std::clamp<std::int64_t>(dst.Width() - px, 0, w));
    const int y1 = static_cast<int>(std::clamp<std::int64_t>(dst.Height() - py, 0, h));
    // Row by row on the planes' own memory; the mask and colour are those SplitIconPlanes gives
    // (alpha below 128 is transparent and black).
    for (int sy = y0; sy < y1; ++sy) {
        const Color* srcRow = image->color.Row(sy);
        const Color* maskRow = image->mask.Row(sy);
        const std::uint8_t* alphaRow =
            hasAlpha ? image->alpha.data() + static_cast<std::size_t>(sy) * w : nullptr;
        Color* dstRow = dst.Row(static_cast<int>(py + sy));
        for (int sx = x0; sx < x1; ++sx) {
            const Color src = srcRow[sx];
            Color c = src, m = maskRow[sx];
            if (hasAlpha) {
                const bool opaque = alphaRow[sx] >= 128;
                m = opaque ? kBlack : kWhite;
                if (!opaque) c = kBlack;
            }
            Color out;
            if (blend) {
                const unsigned a = alphaRow[sx];
                const Color d = dstRow[px + sx];
                auto mix = [a](unsigned s, unsigned t) {
                    return static_cast<std::uint8_t>((s * a + t * (255 - a) + 127) / 255);
                };
                out = Rgb(mix(RedOf(src), RedOf(d)), mix(GreenOf(src), GreenOf(d)),
                          mix(BlueOf(src), BlueOf(d)));
            } else if ((flags & kDiNormal) == kDiNormal) {
                out = (dstRow[px + sx] & m) ^ c;
            } else if (flags & kDiMask) {
                out = m;
            } else {
                out = c;
            }
            dstRow[px + sx] = dst.Store(out);
        }
    }
    return stepExists;
}

}  // namespace glora
