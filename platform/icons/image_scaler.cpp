#include "platform/icons/image_scaler.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

#include "platform/raster/bit_words.h"
#include "platform/raster/row_loop.h"

namespace glora {

namespace {

// How one destination pixel along an axis takes one source pixel: the part of the source
// pixel it covers, in the axis's units (see MakeAxisTaps).
struct Tap {
    int src;
    std::uint32_t weight;
};

// Every destination pixel's taps along one axis, end to end: pixel i takes
// taps[first[i]] up to taps[first[i + 1]].
struct AxisTaps {
    std::vector<Tap> taps;
    std::vector<int> first;
    std::uint32_t total = 1;  // what each destination pixel's weights add up to
    std::uint32_t inner = 1;  // the weight of a source pixel wholly inside a destination pixel
    bool oneTapEach = true;   // growing or keeping: each pixel is one source pixel

    int Count(int i) const { return first[i + 1] - first[i]; }
    const Tap* Begin(int i) const { return taps.data() + first[i]; }
};

// Shrinking averages the source span each destination pixel covers; growing (or keeping) takes
// the nearest source pixel. Shrinking S to D pixels (both divided by their common factor), the
// unit is 1/D of a source pixel: destination i covers [i S, (i + 1) S) and source s covers
// [s D, (s + 1) D), so every overlap is a whole number from 1 to D and each destination pixel's
// overlaps add up to S. The averages are then exact quotients of whole numbers.
AxisTaps MakeAxisTaps(int src, int dst) {
    AxisTaps axis;
    axis.first.reserve(static_cast<std::size_t>(dst) + 1);
    if (dst >= src) {
        const double scale = static_cast<double>(src) / dst;
        for (int i = 0; i < dst; ++i) {
            axis.first.push_back(i);
            axis.taps.push_back({std::min(src - 1, static_cast<int>((i + 0.5) * scale)), 1});
        }
        axis.first.push_back(dst);
        return axis;
    }
    const int common = std::gcd(src, dst);
    const std::int64_t s = src / common, d = dst / common;
    axis.total = static_cast<std::uint32_t>(s);
    axis.inner = static_cast<std::uint32_t>(d);
    axis.oneTapEach = false;
    for (std::int64_t i = 0; i < dst; ++i) {
        axis.first.push_back(static_cast<int>(axis.taps.size()));
        const std::int64_t lo = i * s, hi = lo + s;
        for (std::int64_t p = lo / d; p * d < hi; ++p) {
            const std::int64_t w = std::min((p + 1) * d, hi) - std::max(p * d, lo);
            axis.taps.push_back({static_cast<int>(p), static_cast<std::uint32_t>(w)});
        }
    }
    axis.first.push_back(static_cast<int>(axis.taps.size()));
    return axis;
}

// lround(sum / count) for whole numbers, count > 0: (2 sum + count) / (2 count) rounded down. One
// reciprocal serves every sum over one count; its quotient is off by at most one (every value here
// is far below 2^53) and is corrected, so no integer division is made per pixel.
class RoundingDivider {
  public:
    explicit RoundingDivider(std::uint64_t count)
        : m_count(count),
          m_twice(2 * count),
          m_inverse(1.0 / static_cast<double>(static_cast<std::int64_t>(2 * count))) {}
    std::uint8_t operator()(std::uint64_t sum) const {
        const std::uint64_t n = 2 * sum + m_count;
        // Through signed 64 bits: one instruction each way, where unsigned takes several.
        std::uint64_t q = static_cast<std::uint64_t>(static_cast<std::int64_t>(
            static_cast<double>(static_cast<std::int64_t>(n)) * m_inverse));
        if (q * m_twice > n)
            --q;
        else if ((q + 1) * m_twice <= n)
            ++q;
        return static_cast<std::uint8_t>(std::min<std::uint64_t>(q, 255));
    }

  private:
    std::uint64_t m_count, m_twice;
    double m_inverse;
};

// One destination pixel of an alpha image from its weighted sums: t[0] alpha, t[1..3] alpha
// times red, green and blue. The colour is the premultiplied average.
inline void StoreAlphaAverage(const std::uint64_t* t, Color& color) {
    if (t[0] > 0) {
        const RoundingDivider average(t[0]);
        color = Rgb(average(t[1]), average(t[2]), average(t[3]));
    } else {
        color = kBlack;
    }
}

// One destination pixel of a mask image from its weighted sums over `count` weight: t[0] the
// transparent weight, t[1..3] the channels of all pixels, t[4..6] those of the transparent ones.
// The opaque and the transparent pixels are averaged apart, so black under the mask never
// darkens the edges; the opaque ones win unless the transparent ones weigh more. `mask` is 1
// where the result is transparent.
// `whole` divides by `count`: most pixels are wholly opaque or wholly transparent, and they skip
// making a divider of their own.
inline void StoreMaskAverage(const std::uint64_t* t, std::uint64_t count,
                             const RoundingDivider& whole, Color& color, std::uint8_t& mask) {
    const std::uint64_t transparent = t[0], opaque = count - transparent;
    if (opaque * 2 >= count) {
        const RoundingDivider part(opaque);
        const RoundingDivider& average = opaque == count ? whole : part;
        color = Rgb(average(t[1] - t[4]), average(t[2] - t[5]), average(t[3] - t[6]));
        mask = 0;
    } else {
        const RoundingDivider part(transparent);
        const RoundingDivider& average = transparent == count ? whole : part;
        color = Rgb(average(t[4]), average(t[5]), average(t[6]));
        mask = 1;
    }
}

// Growing by whole pixels: every destination pixel is one source pixel, so alpha, colour and
// mask are copied (colour black where alpha is 0) and a row repeating the one above is copied.
void ScaleNearest(const DecodedImage& image, const AxisTaps& xs, const AxisTaps& ys,
                  DecodedImage& out) {
    const int width = out.width, height = out.height;
    const bool hasAlpha = image.HasAlpha();
    std::vector<int> column(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) column[x] = xs.Begin(x)->src;
    // A source mask row and a destination one, a byte a pixel (1 where transparent).
    std::vector<std::uint8_t> srcMask(
        hasAlpha ? 0 : (static_cast<std::size_t>(image.width) + 7) / 8 * 8);
    std::vector<std::uint8_t> mask(hasAlpha ? 0 : static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        const int sy = ys.Begin(y)->src;
        Color* dst = out.color.Row(y);
        std::uint8_t* alpha =
            hasAlpha ? out.alpha.data() + static_cast<std::size_t>(y) * width : nullptr;
        if (y > 0 && ys.Begin(y - 1)->src == sy) {
            std::copy_n(out.color.Row(y - 1), width, dst);
            if (hasAlpha)
                std::copy_n(alpha - width, width, alpha);
            else
                out.mask.CopyRow(y, out.mask.Row(y - 1));
            continue;
        }
        const Color* src = image.color.Row(sy);
        if (hasAlpha) {
            const std::uint8_t* a = image.alpha.data() + static_cast<std::size_t>(sy) * image.width;
            for (int x = 0; x < width; ++x) {
                const std::uint8_t v = a[column[x]];
                alpha[x] = v;
                dst[x] = v != 0 ? src[column[x]] & 0xFFFFFF : kBlack;
            }
        } else {
            for (int x = 0; x < width; ++x) dst[x] = src[column[x]] & 0xFFFFFF;
            const std::uint8_t* bits = image.mask.Row(sy);
            for (std::size_t i = 0; i < image.mask.RowBytes(); ++i)
                std::memcpy(srcMask.data() + 8 * i, kByteBytes[bits[i]], 8);
            for (int x = 0; x < width; ++x) mask[x] = srcMask[column[x]];
            out.mask.PackRow(y, mask.data());
        }
    }
}

// One source row added to the per-column sums of an alpha image: alpha and alpha times each
// channel (the sums never overlap).
GLORA_ROW_LOOP void AddAlphaRow(const Color* src, const std::uint8_t* alpha, int n,
                                std::uint32_t* __restrict sa, std::uint32_t* __restrict sr,
                                std::uint32_t* __restrict sg, std::uint32_t* __restrict sb) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t v = alpha[i], c = src[i];
        sa[i] += v;
        sr[i] += v * (c & 0xFF);
        sg[i] += v * ((c >> 8) & 0xFF);
        sb[i] += v * ((c >> 16) & 0xFF);
    }
}

// The same with the row weighing `weight` times.
GLORA_ROW_LOOP void AddWeightedAlphaRow(const Color* src, const std::uint8_t* alpha, int n,
                                        std::uint32_t weight, std::uint32_t* __restrict sa,
                                        std::uint32_t* __restrict sr, std::uint32_t* __restrict sg,
                                        std::uint32_t* __restrict sb) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t v = weight * alpha[i], c = src[i];
        sa[i] += v;
        sr[i] += v * (c & 0xFF);
        sg[i] += v * ((c >> 8) & 0xFF);
        sb[i] += v * ((c >> 16) & 0xFF);
    }
}

// Adds eight words to eight sums.
[[gnu::always_inline]] inline void AddEight(std::uint32_t* sum, Words8 add) {
    Words8 v;
    std::memcpy(&v, sum, sizeof v);
    v += add;
    std::memcpy(sum, &v, sizeof v);
}

// One source row of a mask image, each pixel weighing `weight` (1 when Weighted is false),
// added to its per-column sums: the transparent weight, the channels of all pixels and of the
// transparent ones. The mask is read from its bits (set where transparent) a byte at a time, and
// a byte of opaque pixels, most of an icon, adds to the channel sums alone.
template <bool Weighted>
[[gnu::always_inline]] inline void AddMaskBitsRow(
    const Color* src, const std::uint8_t* bits, int n, std::uint32_t weight,
    std::uint32_t* __restrict count, std::uint32_t* __restrict r, std::uint32_t* __restrict g,
    std::uint32_t* __restrict b, std::uint32_t* __restrict tr, std::uint32_t* __restrict tg,
    std::uint32_t* __restrict tb) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        Words8 c;
        std::memcpy(&c, src + i, sizeof c);
        Words8 cr = c & 0xFF, cg = (c >> 8) & 0xFF, cb = (c >> 16) & 0xFF;
        if constexpr (Weighted) {
            cr *= weight;
            cg *= weight;
            cb *= weight;
        }
        AddEight(r + i, cr);
        AddEight(g + i, cg);
        AddEight(b + i, cb);
        const std::uint8_t byte = bits[i >> 3];
        if (byte == 0) continue;
        Words8 m;
        std::memcpy(&m, kByteWords[byte], sizeof m);
        AddEight(count + i, m & (Weighted ? weight : 1u));
        AddEight(tr + i, cr & m);
        AddEight(tg + i, cg & m);
        AddEight(tb + i, cb & m);
    }
    for (; i < n; ++i) {
        const std::uint32_t c = src[i];
        const std::uint32_t all = (bits[i >> 3] >> (7 - (i & 7))) & 1u ? ~0u : 0u;
        const std::uint32_t cr = weight * (c & 0xFF), cg = weight * ((c >> 8) & 0xFF),
                            cb = weight * ((c >> 16) & 0xFF);
        count[i] += weight & all;
        r[i] += cr;
        g[i] += cg;
        b[i] += cb;
        tr[i] += cr & all;
        tg[i] += cg & all;
        tb[i] += cb & all;
    }
}

GLORA_ROW_LOOP void AddMaskRow(const Color* src, const std::uint8_t* bits, int n,
                               std::uint32_t* __restrict count, std::uint32_t* __restrict r,
                               std::uint32_t* __restrict g, std::uint32_t* __restrict b,
                               std::uint32_t* __restrict tr, std::uint32_t* __restrict tg,
                               std::uint32_t* __restrict tb) {
    AddMaskBitsRow<false>(src, bits, n, 1, count, r, g, b, tr, tg, tb);
}

GLORA_ROW_LOOP void AddWeightedMaskRow(const Color* src, const std::uint8_t* bits, int n,
                                       std::uint32_t weight, std::uint32_t* __restrict count,
                                       std::uint32_t* __restrict r, std::uint32_t* __restrict g,
                                       std::uint32_t* __restrict b, std::uint32_t* __restrict tr,
                                       std::uint32_t* __restrict tg, std::uint32_t* __restrict tb) {
    AddMaskBitsRow<true>(src, bits, n, weight, count, r, g, b, tr, tg, tb);
}

// The tallest source whose column sums (255 x 255 per pixel) fit 32 bits.
constexpr int kMaxWholeAreaRows = 65535;

// Shrinking by a whole factor on both axes (or keeping or growing one): every weight is 1, so
// the averages are plain sums, rounded as ScaleAreas rounds them. Each destination row first sums
// its source rows per source column (long loops over plain rows), then each destination pixel sums
// its run of those columns.
void ScaleWholeAreas(const DecodedImage& image, const AxisTaps& xs, const AxisTaps& ys,
                     DecodedImage& out) {
    const int width = out.width, height = out.height, sw = image.width;
    const bool hasAlpha = image.HasAlpha();
    // Per source column, over one band of rows: alpha images the sums of alpha and of alpha
    // times each channel (below 2^32 for up to kMaxWholeAreaRows rows); mask images the count of
    // transparent pixels and the channel sums of all pixels and of the transparent ones.
    constexpr int kSums = 7;
    std::vector<std::uint32_t> columns(static_cast<std::size_t>(sw) * kSums);
    std::uint32_t* const sum[kSums] = {columns.data(),          columns.data() + sw,
                                       columns.data() + 2 * sw, columns.data() + 3 * sw,
                                       columns.data() + 4 * sw, columns.data() + 5 * sw,
                                       columns.data() + 6 * sw};
    // A destination mask row, a byte a pixel (1 where transparent).
    std::vector<std::uint8_t> mask(hasAlpha ? 0 : static_cast<std::size_t>(width));
    // Dividing by each pixel's source count: the same count for every pixel of a whole-factor
    // shrink, so the divider is made again only when it changes.
    RoundingDivider byCount(1);
    std::uint64_t byCountOf = 1;
    for (int y = 0; y < height; ++y) {
        std::fill(columns.begin(), columns.end(), 0u);
        for (const Tap* ty = ys.Begin(y); ty != ys.Begin(y + 1); ++ty) {
            const Color* src = image.color.Row(ty->src);
            if (hasAlpha) {
                AddAlphaRow(src, image.alpha.data() + static_cast<std::size_t>(ty->src) * sw, sw,
                            sum[0], sum[1], sum[2], sum[3]);
            } else {
                AddMaskRow(src, image.mask.Row(ty->src), sw, sum[0], sum[1], sum[2], sum[3], sum[4],
                           sum[5], sum[6]);
            }
        }
        const std::uint64_t rows = static_cast<std::uint64_t>(ys.Count(y));
        Color* dst = out.color.Row(y);
        for (int x = 0; x < width; ++x) {
            const int from = xs.Begin(x)->src, to = from + xs.Count(x);
            std::uint64_t total[kSums] = {};
            const int used = hasAlpha ? 4 : kSums;
            for (int i = 0; i < used; ++i)
                for (int sx = from; sx < to; ++sx) total[i] += sum[i][sx];
            const std::uint64_t count = rows * static_cast<std::uint64_t>(to - from);
            if (count != byCountOf) {
                byCount = RoundingDivider(count);
                byCountOf = count;
            }
            if (hasAlpha) {
                const std::uint8_t a = byCount(total[0]);
                out.alpha[static_cast<std::size_t>(y) * width + x] = a;
                StoreAlphaAverage(total, dst[x]);
            } else {
                StoreMaskAverage(total, count, byCount, dst[x], mask[x]);
            }
        }
        if (!hasAlpha) out.mask.PackRow(y, mask.data());
    }
}

// The most row weight one band of column sums takes: each adds at most 255 x 255 per unit of
// weight, so the sums stay below 2^32.
constexpr std::uint32_t kMaxBandWeight = 65535;

// Any other shrink: every destination pixel is the weighted sum of its source pixels, with
// whole-number weights (see MakeAxisTaps), so the averages are exact in integers in any order
// and rounded half away from zero. Each destination row first sums its source rows
// per source column with their vertical weights (long loops over plain rows), then each
// destination pixel sums its columns with their horizontal weights. A pixel's sums are at most
// the source's pixel count x 255 x 255 (the weights of one pixel multiply to xs.total x
// ys.total, at most the pixel count), far below 2^53 for any image held in memory; the column
// sums are 32 bits and are handed on in bands of at most kMaxBandWeight row weight (one band
// for any source up to 65535 rows).
void ScaleAreas(const DecodedImage& image, const AxisTaps& xs, const AxisTaps& ys,
                DecodedImage& out) {
    const int width = out.width, height = out.height, sw = image.width;
    const bool hasAlpha = image.HasAlpha();
    // Per source column: alpha images the sums of alpha and of alpha times each channel; mask
    // images the transparent weight and the channel sums of all pixels and of the transparent
    // ones. Per destination pixel of the row, the same summed over its columns.
    constexpr int kSums = 7;
    const int used = hasAlpha ? 4 : kSums;
    std::vector<std::uint32_t> columns(static_cast<std::size_t>(sw) * kSums);
    std::vector<std::uint64_t> pixels(static_cast<std::size_t>(width) * kSums);
    std::uint32_t* sum[kSums];
    std::uint64_t* total[kSums];
    for (int i = 0; i < kSums; ++i) {
        sum[i] = columns.data() + static_cast<std::size_t>(i) * sw;
        total[i] = pixels.data() + static_cast<std::size_t>(i) * width;
    }
    // Each destination pixel takes one run of source columns: the first and the last in part,
    // those between whole, so only the ends are multiplied.
    struct Span {
        int first, last;
        std::uint64_t firstWeight, lastWeight;
    };
    std::vector<Span> spans(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        const Tap* const begin = xs.Begin(x);
        const Tap* const end = xs.Begin(x + 1);
        spans[x] = {begin->src, end[-1].src, begin->weight, end - begin > 1 ? end[-1].weight : 0};
    }
    const std::uint64_t inner = xs.inner;
    // The weighted sum of destination pixel x's run of column sums.
    const auto runTotal = [&](int i, int x) {
        const Span& span = spans[x];
        const std::uint32_t* column = sum[i];
        std::uint64_t whole = 0;
        for (int sx = span.first + 1; sx < span.last; ++sx) whole += column[sx];
        return span.firstWeight * column[span.first] + span.lastWeight * column[span.last] +
               inner * whole;
    };
    // A full band is handed on to the row's pixel totals.
    bool carried = false;
    const auto addBand = [&] {
        for (int x = 0; x < width; ++x)
            for (int i = 0; i < used; ++i) total[i][x] += runTotal(i, x);
        std::fill(columns.begin(), columns.end(), 0u);
        carried = true;
    };
    const std::uint64_t count = std::uint64_t{xs.total} * ys.total;
    // Every pixel weighs `count` in all: alpha is averaged over it, and so are the colours of a
    // pixel wholly opaque or wholly transparent.
    const RoundingDivider averageAll(count);
    // A destination mask row, a byte a pixel (1 where transparent).
    std::vector<std::uint8_t> outMask(hasAlpha ? 0 : static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        std::uint32_t room = kMaxBandWeight;
        for (const Tap* ty = ys.Begin(y); ty != ys.Begin(y + 1); ++ty) {
            const Color* src = image.color.Row(ty->src);
            const std::uint8_t* alpha =
                hasAlpha ? image.alpha.data() + static_cast<std::size_t>(ty->src) * sw : nullptr;
            const std::uint8_t* mask = hasAlpha ? nullptr : image.mask.Row(ty->src);
            for (std::uint32_t left = ty->weight; left > 0;) {
                const std::uint32_t w = std::min(left, room);
                if (hasAlpha && w == 1)
                    AddAlphaRow(src, alpha, sw, sum[0], sum[1], sum[2], sum[3]);
                else if (hasAlpha)
                    AddWeightedAlphaRow(src, alpha, sw, w, sum[0], sum[1], sum[2], sum[3]);
                else if (w == 1)
                    AddMaskRow(src, mask, sw, sum[0], sum[1], sum[2], sum[3], sum[4], sum[5],
                               sum[6]);
                else
                    AddWeightedMaskRow(src, mask, sw, w, sum[0], sum[1], sum[2], sum[3], sum[4],
                                       sum[5], sum[6]);
                left -= w;
                room -= w;
                if (room == 0) {
                    addBand();
                    room = kMaxBandWeight;
                }
            }
        }
        Color* dst = out.color.Row(y);
        for (int x = 0; x < width; ++x) {
            std::uint64_t t[kSums];
            for (int i = 0; i < used; ++i) t[i] = runTotal(i, x) + (carried ? total[i][x] : 0);
            if (hasAlpha) {
                const std::uint8_t a = averageAll(t[0]);
                out.alpha[static_cast<std::size_t>(y) * width + x] = a;
                StoreAlphaAverage(t, dst[x]);
            } else {
                StoreMaskAverage(t, count, averageAll, dst[x], outMask[x]);
            }
        }
        if (!hasAlpha) out.mask.PackRow(y, outMask.data());
        std::fill(columns.begin(), columns.end(), 0u);
        if (carried) std::fill(pixels.begin(), pixels.end(), std::uint64_t{0});
        carried = false;
    }
}

}  // namespace

DecodedImage ScaleDecodedImage(const DecodedImage& image, int width, int height) {
    if (width == image.width && height == image.height) return image;
    DecodedImage out;
    if (width <= 0 || height <= 0 || image.width <= 0 || image.height <= 0) return out;
    const bool hasAlpha = image.HasAlpha();
    PrepareDecodedImage(out, width, height, image.bitCount, hasAlpha);
    if (hasAlpha) std::fill(out.alpha.begin(), out.alpha.end(), std::uint8_t{0});

    // Every pixel is read many times over: rows are taken once per source row, and the planes'
    // sizes are checked here once instead of per read.
    const bool planesFit =
        image.color.Width() == image.width && image.color.Height() == image.height &&
        (hasAlpha ? image.alpha.size() >= static_cast<std::size_t>(image.width) * image.height
                  : image.mask.Width() == image.width && image.mask.Height() == image.height);
    if (!planesFit) {  // nothing to read: black and opaque, not the planes' unset memory
        out.color.Resize(width, height);
        if (!hasAlpha) out.mask.Resize(width, height);
        return out;
    }
    const AxisTaps xs = MakeAxisTaps(image.width, width);
    const AxisTaps ys = MakeAxisTaps(image.height, height);
    if (xs.oneTapEach && ys.oneTapEach)
        ScaleNearest(image, xs, ys, out);
    else if (xs.inner == 1 && ys.inner == 1 && image.height <= kMaxWholeAreaRows)
        ScaleWholeAreas(image, xs, ys, out);
    else
        ScaleAreas(image, xs, ys, out);
    return out;
}

}  // namespace glora
