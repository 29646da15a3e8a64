#include "platform/icons/draw_icon.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/icons/image_scaler.h"
#include "platform/raster/bit_words.h"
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

// Pixel x of a one-bit row as a word: all ones where set.
inline Color BitWord(const std::uint8_t* bits, int x) {
    return (bits[x >> 3] >> (7 - (x & 7))) & 1u ? ~Color{0} : Color{0};
}

// One row of a mask image for kDiNormal or kDiMask, the mask read from its bits (set where the
// screen pixel is kept) from pixel x0 on; src and dst start at pixel x0. Whole bytes of the mask
// go eight pixels at a time, so no row is expanded first.
template <int Mode>
[[gnu::always_inline]] inline void MaskedBitsRowFor(const Color* src, const std::uint8_t* bits,
                                                    int x0, Color* dst, int n) {
    const auto one = [&](int i) {
        const Color m = BitWord(bits, x0 + i);
        dst[i] = (Mode == kDiNormal ? (dst[i] & m) ^ src[i] : m) & 0xFFFFFF;
    };
    int i = 0;
    for (; i < n && ((x0 + i) & 7) != 0; ++i) one(i);
    for (; i + 8 <= n; i += 8) {
        Words8 m, d;
        std::memcpy(&m, kByteWords[bits[(x0 + i) >> 3]], sizeof m);
        if constexpr (Mode == kDiNormal) {
            Words8 s;
            std::memcpy(&s, src + i, sizeof s);
            std::memcpy(&d, dst + i, sizeof d);
            d = ((d & m) ^ s) & 0xFFFFFF;
        } else {
            d = m & 0xFFFFFF;
        }
        std::memcpy(dst + i, &d, sizeof d);
    }
    for (; i < n; ++i) one(i);
}

// Rows of a mask image, each `n` pixels from pixel x0 on: src and dst point at the first row's
// pixel x0, bits at the first mask row. One call for the whole block keeps the per-row cost of
// a call out of small icons' draws. kDiImage takes the colour alone.
GLORA_ROW_LOOP void MaskedRows(int mode, const Color* src, std::size_t srcStride,
                               const std::uint8_t* bits, std::size_t bitStride, int x0, Color* dst,
                               std::size_t dstStride, int n, int rows) {
    for (int y = 0; y < rows; ++y, src += srcStride, bits += bitStride, dst += dstStride) {
        switch (mode) {
            case kDiNormal:
                MaskedBitsRowFor<kDiNormal>(src, bits, x0, dst, n);
                break;
            case kDiMask:
                MaskedBitsRowFor<kDiMask>(src, bits, x0, dst, n);
                break;
            default:  // kDiImage
                for (int i = 0; i < n; ++i) dst[i] = src[i] & 0xFFFFFF;
                break;
        }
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
    if (span <= 0 || y1 <= y0) return stepExists;  // wholly off the target
    Color* const dstTop = dst.Row(static_cast<int>(py + y0)) + (px + x0);
    if (hasAlpha) {
        for (int sy = y0; sy < y1; ++sy)
            AlphaRow(mode, image->color.Row(sy) + x0,
                     image->alpha.data() + static_cast<std::size_t>(sy) * w + x0,
                     dstTop + static_cast<std::size_t>(sy - y0) * dst.Width(), span);
    } else {
        MaskedRows(mode, image->color.Row(y0) + x0, static_cast<std::size_t>(image->color.Width()),
                   image->mask.Row(y0), image->mask.RowBytes(), x0, dstTop,
                   static_cast<std::size_t>(dst.Width()), span, y1 - y0);
    }
    if (dst.IsMonochrome())
        for (int sy = y0; sy < y1; ++sy) {
            Color* dstRow = dstTop + static_cast<std::size_t>(sy - y0) * dst.Width();
            for (int i = 0; i < span; ++i) dstRow[i] = dst.Store(dstRow[i]);
        }
    return stepExists;
}

}  // namespace glora
