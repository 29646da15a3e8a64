#include "platform/icons/draw_icon.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/raster/row_loop.h"

namespace glora {

void SplitIconPlanes(const DecodedImage& image, Surface& color, Surface& mask) {
    color = image.color;
    mask = image.MaskSurface();
    if (!image.HasAlpha()) return;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.MaskAt(x, y)) color.SetPixel(x, y, kBlack);
}

namespace {

// Blending over the target: what kDiNormal does with an alpha image.
constexpr int kBlend = 4;

// One row of an alpha image; the target keeps 24-bit colours (a monochrome one is made
// black and white after).
GLORA_ROW_LOOP void AlphaRow(int mode, const Color* src, const std::uint8_t* alpha, Color* dst,
                             int n) {
    switch (mode) {
        case kBlend:
            for (int i = 0; i < n; ++i) {
                const unsigned a = alpha[i], s = src[i], d = dst[i];
                auto mix = [a](unsigned sc, unsigned dc) {
                    return (sc * a + dc * (255 - a) + 127) / 255;
                };
                dst[i] = mix(s & 0xFF, d & 0xFF) | mix((s >> 8) & 0xFF, (d >> 8) & 0xFF) << 8 |
                         mix((s >> 16) & 0xFF, (d >> 16) & 0xFF) << 16;
            }
            break;
        case kDiMask:
            for (int i = 0; i < n; ++i) dst[i] = alpha[i] >= 128 ? kBlack : kWhite;
            break;
        default:  // kDiImage
            for (int i = 0; i < n; ++i) dst[i] = alpha[i] >= 128 ? src[i] & 0xFFFFFF : kBlack;
            break;
    }
}

// One row of a mask image; the mask white where the screen pixel is kept, else black.
GLORA_ROW_LOOP void MaskedRow(int mode, const Color* src, const Color* mask, Color* dst, int n) {
    switch (mode) {
        case kDiNormal:
            for (int i = 0; i < n; ++i) dst[i] = ((dst[i] & mask[i]) ^ src[i]) & 0xFFFFFF;
            break;
        case kDiMask:
            for (int i = 0; i < n; ++i) dst[i] = mask[i] & 0xFFFFFF;
            break;
        default:  // kDiImage
            for (int i = 0; i < n; ++i) dst[i] = src[i] & 0xFFFFFF;
            break;
    }
}

}  // namespace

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
    const int mode = blend                              ? kBlend
                     : (flags & kDiNormal) == kDiNormal ? kDiNormal
                     : (flags & kDiMask)                ? kDiMask
                                                        : kDiImage;
    const int span = x1 - x0;
    if (span <= 0) return stepExists;      // wholly left or right of the target
    std::array<Color, kMaxLoadSide> mask;  // a row of the mask plane, a word a pixel
    for (int sy = y0; sy < y1; ++sy) {
        const Color* srcRow = image->color.Row(sy) + x0;
        if (!hasAlpha) image->mask.ExpandRow(sy, x1, kWhite, mask.data());
        const Color* maskRow = mask.data() + x0;
        const std::uint8_t* alphaRow =
            hasAlpha ? image->alpha.data() + static_cast<std::size_t>(sy) * w + x0 : nullptr;
        Color* dstRow = dst.Row(static_cast<int>(py + sy)) + (px + x0);
        if (hasAlpha)
            AlphaRow(mode, srcRow, alphaRow, dstRow, span);
        else
            MaskedRow(mode, srcRow, maskRow, dstRow, span);
        if (dst.IsMonochrome())
            for (int i = 0; i < span; ++i) dstRow[i] = dst.Store(dstRow[i]);
    }
    return stepExists;
}

}  // namespace glora
