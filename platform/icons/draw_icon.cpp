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

    // Colour and mask are read per pixel drawn, as SplitIconPlanes would give them: copying the
    // planes first would cost the whole image even when little of it lands on the surface.
    const bool hasAlpha =
        image->HasAlpha() && image->alpha.size() >= static_cast<std::size_t>(w) * h;
    const bool blend = (flags & kDiNormal) == kDiNormal && hasAlpha;
    // 64-bit so that no position, however far off the surface, overflows.
    const std::int64_t px = x, py = y;
    const int x0 = static_cast<int>(std::clamp<std::int64_t>(-px, 0, w));
    const int y0 = static_cast<int>(std::clamp<std::int64_t>(-py, 0, h));
    const int x1 = static_cast<int>(std::clamp<std::int64_t>(dst.Width() - px, 0, w));
    const int y1 = static_cast<int>(std::clamp<std::int64_t>(dst.Height() - py, 0, h));
    for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
            const int dx = x + sx, dy = y + sy;
            const Color src = image->color.GetPixel(sx, sy);
            const unsigned a = hasAlpha ? image->alpha[static_cast<std::size_t>(sy) * w + sx] : 0;
            const bool opaque = a >= 128;
            const Color c = hasAlpha && !opaque ? kBlack : src;
            const Color m = hasAlpha ? (opaque ? kBlack : kWhite) : image->mask.GetPixel(sx, sy);
            Color out;
            if (blend) {
                const Color d = dst.GetPixel(dx, dy);
                auto mix = [a](unsigned s, unsigned t) {
                    return static_cast<std::uint8_t>((s * a + t * (255 - a) + 127) / 255);
                };
                out = Rgb(mix(RedOf(src), RedOf(d)), mix(GreenOf(src), GreenOf(d)),
                          mix(BlueOf(src), BlueOf(d)));
            } else if ((flags & kDiNormal) == kDiNormal) {
                out = (dst.GetPixel(dx, dy) & m) ^ c;
            } else if (flags & kDiMask) {
                out = m;
            } else {
                out = c;
            }
            dst.SetPixel(dx, dy, out);
        }
    }
    return stepExists;
}

}  // namespace glora
