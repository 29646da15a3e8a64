#include "platform/icons/loaded_icon.h"

#include <algorithm>
#include <cmath>

#include "platform/icons/icon_choice.h"
#include "platform/raster/row_loop.h"

namespace glora {

namespace {

// How one destination pixel along an axis takes its source pixels.
struct Tap {
    int src;
    double weight;
};

// Every destination pixel's taps along one axis, end to end: pixel i takes
// taps[first[i]] up to taps[first[i + 1]].
struct AxisTaps {
    std::vector<Tap> taps;
    std::vector<int> first;
    // Every weight exactly 1 and each pixel's taps one run of source pixels: a whole-number
    // shrink, or growing.
    bool unitWeights = true;
    bool oneTapEach = true;  // growing or keeping: each pixel is one source pixel

    int Count(int i) const { return first[i + 1] - first[i]; }
    const Tap* Begin(int i) const { return taps.data() + first[i]; }
};

// Shrinking averages the source span each destination pixel covers, in fractions of a pixel;
// growing (or keeping) takes the nearest source pixel.
AxisTaps MakeAxisTaps(int src, int dst) {
    AxisTaps axis;
    axis.first.reserve(static_cast<std::size_t>(dst) + 1);
    const double scale = static_cast<double>(src) / dst;
    for (int i = 0; i < dst; ++i) {
        axis.first.push_back(static_cast<int>(axis.taps.size()));
        if (dst >= src) {
            const int s = std::min(src - 1, static_cast<int>((i + 0.5) * scale));
            axis.taps.push_back({s, 1.0});
            continue;
        }
        const double lo = i * scale, hi = (i + 1) * scale;
        for (int s = static_cast<int>(lo); s < src && s < hi; ++s) {
            const double w = std::min<double>(s + 1, hi) - std::max<double>(s, lo);
            if (w > 1e-9) axis.taps.push_back({s, w});
        }
    }
    axis.first.push_back(static_cast<int>(axis.taps.size()));
    for (int i = 0; i < dst; ++i) {
        if (axis.Count(i) != 1) axis.oneTapEach = false;
        for (const Tap* t = axis.Begin(i); t != axis.Begin(i + 1); ++t)
            if (t->weight != 1.0 || (t != axis.Begin(i) && t->src != t[-1].src + 1))
                axis.unitWeights = false;
    }
    return axis;
}

std::uint8_t ToByte(double v) {
    // lround without the library call for the averages met here (0 to 255): the fraction
    // v - trunc(v) is exact, and a half rounds up, away from zero.
    if (v >= 0 && v < 256) {
        const int whole = static_cast<int>(v);
        return static_cast<std::uint8_t>(std::min(whole + (v - whole >= 0.5 ? 1 : 0), 255));
    }
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// lround(sum / count) for whole numbers, count > 0, as ToByte gives it for the exact quotient:
// (2 sum + count) / (2 count) rounded down. One reciprocal serves every sum over one count; its
// quotient is off by at most one (every value here is far below 2^53) and is corrected, so no
// integer division is made per pixel.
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

// Growing by whole pixels: every destination pixel is one source pixel, so alpha, colour and
// mask are copied (colour black where alpha is 0) and a row repeating the one above is copied.
void ScaleNearest(const DecodedImage& image, const AxisTaps& xs, const AxisTaps& ys,
                  DecodedImage& out) {
    const int width = out.width, height = out.height;
    const bool hasAlpha = image.HasAlpha();
    std::vector<int> column(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) column[x] = xs.Begin(x)->src;
    for (int y = 0; y < height; ++y) {
        const int sy = ys.Begin(y)->src;
        Color* dst = out.color.Row(y);
        Color* mask = out.mask.Row(y);
        std::uint8_t* alpha =
            hasAlpha ? out.alpha.data() + static_cast<std::size_t>(y) * width : nullptr;
        if (y > 0 && ys.Begin(y - 1)->src == sy) {
            std::copy_n(out.color.Row(y - 1), width, dst);
            std::copy_n(out.mask.Row(y - 1), width, mask);
            if (hasAlpha) std::copy_n(alpha - width, width, alpha);
            continue;
        }
        const Color* src = image.color.Row(sy);
        if (hasAlpha) {
            const std::uint8_t* a = image.alpha.data() + static_cast<std::size_t>(sy) * image.width;
            for (int x = 0; x < width; ++x) {
                const std::uint8_t v = a[column[x]];
                alpha[x] = v;
                dst[x] = v != 0 ? src[column[x]] & 0xFFFFFF : kBlack;
                mask[x] = v < 128 ? kWhite : kBlack;
            }
        } else {
            const Color* m = image.mask.Row(sy);
            for (int x = 0; x < width; ++x) {
                dst[x] = src[column[x]] & 0xFFFFFF;
                mask[x] = m[column[x]] == kWhite ? kWhite : kBlack;
            }
        }
    }
}

// One source row added to the per-column sums of an alpha image (the sums never overlap).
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

// One source row added to the per-column sums of a mask image: the transparent count, the
// channels of all pixels and of the transparent ones.
GLORA_ROW_LOOP void AddMaskRow(const Color* src, const Color* mask, int n,
                               std::uint32_t* __restrict count, std::uint32_t* __restrict r,
                               std::uint32_t* __restrict g, std::uint32_t* __restrict b,
                               std::uint32_t* __restrict tr, std::uint32_t* __restrict tg,
                               std::uint32_t* __restrict tb) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t c = src[i];
        const std::uint32_t k = mask[i] == kWhite ? 1u : 0u, all = 0u - k;
        const std::uint32_t cr = c & 0xFF, cg = (c >> 8) & 0xFF, cb = (c >> 16) & 0xFF;
        count[i] += k;
        r[i] += cr;
        g[i] += cg;
        b[i] += cb;
        tr[i] += cr & all;
        tg[i] += cg & all;
        tb[i] += cb & all;
    }
}

// The tallest source whose column sums (255 x 255 per pixel) fit 32 bits.
constexpr int kMaxWholeAreaRows = 65535;

// Shrinking by a whole factor on both axes (or keeping one): every weight is 1, so the averages
// are sums of whole numbers, exact in integers in any order, rounded as the general path rounds
// them. Each destination row first sums its source rows per source column (long loops over
// plain rows), then each destination pixel sums its run of those columns.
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
    for (int y = 0; y < height; ++y) {
        std::fill(columns.begin(), columns.end(), 0u);
        for (const Tap* ty = ys.Begin(y); ty != ys.Begin(y + 1); ++ty) {
            const Color* src = image.color.Row(ty->src);
            if (hasAlpha)
                AddAlphaRow(src, image.alpha.data() + static_cast<std::size_t>(ty->src) * sw, sw,
                            sum[0], sum[1], sum[2], sum[3]);
            else
                AddMaskRow(src, image.mask.Row(ty->src), sw, sum[0], sum[1], sum[2], sum[3], sum[4],
                           sum[5], sum[6]);
        }
        const std::uint64_t rows = static_cast<std::uint64_t>(ys.Count(y));
        Color* dst = out.color.Row(y);
        Color* mask = out.mask.Row(y);
        for (int x = 0; x < width; ++x) {
            const int from = xs.Begin(x)->src, to = from + xs.Count(x);
            std::uint64_t total[kSums] = {};
            const int used = hasAlpha ? 4 : kSums;
            for (int i = 0; i < used; ++i)
                for (int sx = from; sx < to; ++sx) total[i] += sum[i][sx];
            const std::uint64_t count = rows * static_cast<std::uint64_t>(to - from);
            if (hasAlpha) {
                const std::uint8_t a = RoundingDivider(count)(total[0]);
                out.alpha[static_cast<std::size_t>(y) * width + x] = a;
                if (const std::uint64_t w = total[0]; w > 0) {
                    const RoundingDivider average(w);
                    dst[x] = Rgb(average(total[1]), average(total[2]), average(total[3]));
                } else {
                    dst[x] = kBlack;
                }
                mask[x] = a < 128 ? kWhite : kBlack;
            } else {
                // The opaque pixels win unless the transparent ones are the majority.
                const std::uint64_t transparent = total[0], opaque = count - transparent;
                if (opaque * 2 >= count) {
                    const RoundingDivider average(opaque);
                    dst[x] = Rgb(average(total[1] - total[4]), average(total[2] - total[5]),
                                 average(total[3] - total[6]));
                    mask[x] = kBlack;
                } else {
                    const RoundingDivider average(transparent);
                    dst[x] = Rgb(average(total[4]), average(total[5]), average(total[6]));
                    mask[x] = kWhite;
                }
            }
        }
    }
}

// Any other shrink: fractional weights, summed in floating point in this order.
template <bool hasAlpha>
void ScaleFractionalAreas(const DecodedImage& image, const AxisTaps& xs, const AxisTaps& ys,
                          DecodedImage& out) {
    const int width = out.width, height = out.height;
    for (int y = 0; y < height; ++y) {
        Color* dst = out.color.Row(y);
        Color* mask = out.mask.Row(y);
        for (int x = 0; x < width; ++x) {
            // Alpha images average premultiplied colour; mask images average the opaque and the
            // transparent pixels apart, so black under the mask never darkens the edges.
            double sum[2][3] = {}, weight[2] = {}, alphaSum = 0, total = 0;
            const Tap* const rowBegin = xs.Begin(x);
            const Tap* const rowEnd = xs.Begin(x + 1);
            for (const Tap* pty = ys.Begin(y); pty != ys.Begin(y + 1); ++pty) {
                const Tap& ty = *pty;
                const Color* colorRow = image.color.Row(ty.src);
                const Color* maskRow = hasAlpha ? nullptr : image.mask.Row(ty.src);
                const std::uint8_t* alphaRow =
                    hasAlpha ? image.alpha.data() + static_cast<std::size_t>(ty.src) * image.width
                             : nullptr;
                for (const Tap* ptx = rowBegin; ptx != rowEnd; ++ptx) {
                    const Tap& tx = *ptx;
                    const double w = ty.weight * tx.weight;
                    const Color c = colorRow[tx.src];
                    total += w;
                    if constexpr (hasAlpha) {
                        const double a = alphaRow[tx.src];
                        alphaSum += w * a;
                        sum[0][0] += w * a * RedOf(c);
                        sum[0][1] += w * a * GreenOf(c);
                        sum[0][2] += w * a * BlueOf(c);
                    } else {
                        // Both sides are summed, the other one with weight 0: adding +0 leaves a
                        // non-negative sum exactly as it was, and no sum is picked by index.
                        const bool transparent = maskRow[tx.src] == kWhite;
                        const double w0 = transparent ? 0.0 : w, w1 = transparent ? w : 0.0;
                        weight[0] += w0;
                        weight[1] += w1;
                        sum[0][0] += w0 * RedOf(c);
                        sum[0][1] += w0 * GreenOf(c);
                        sum[0][2] += w0 * BlueOf(c);
                        sum[1][0] += w1 * RedOf(c);
                        sum[1][1] += w1 * GreenOf(c);
                        sum[1][2] += w1 * BlueOf(c);
                    }
                }
            }
            if (total <= 0) continue;
            if (hasAlpha) {
                const std::uint8_t a = ToByte(alphaSum / total);
                out.alpha[static_cast<std::size_t>(y) * width + x] = a;
                if (alphaSum > 0)
                    dst[x] = Rgb(ToByte(sum[0][0] / alphaSum), ToByte(sum[0][1] / alphaSum),
                                 ToByte(sum[0][2] / alphaSum));
                if (a < 128) mask[x] = kWhite;
            } else {
                const int k = weight[0] * 2 >= total ? 0 : 1;
                dst[x] = Rgb(ToByte(sum[k][0] / weight[k]), ToByte(sum[k][1] / weight[k]),
                             ToByte(sum[k][2] / weight[k]));
                if (k == 1) mask[x] = kWhite;
            }
        }
    }
}

int ScaleCoordinate(int v, int from, int to) {
    if (from <= 0) return 0;
    return static_cast<int>(static_cast<std::int64_t>(v) * to / from);
}

}  // namespace

int LoadedIcon::Width() const {
    return frames.empty() ? 0 : frames.front().image.width;
}
int LoadedIcon::Height() const {
    return frames.empty() ? 0 : frames.front().image.height;
}

const LoadedFrame* LoadedIcon::FrameForStep(int step) const {
    if (frames.empty()) return nullptr;
    if (steps.empty()) return &frames.front();
    if (step < 0 || static_cast<std::size_t>(step) >= steps.size()) step = 0;
    const int f = std::clamp(steps[static_cast<std::size_t>(step)].frame, 0,
                             static_cast<int>(frames.size()) - 1);
    return &frames[static_cast<std::size_t>(f)];
}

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
    if (!planesFit) return out;
    const AxisTaps xs = MakeAxisTaps(image.width, width);
    const AxisTaps ys = MakeAxisTaps(image.height, height);
    if (xs.oneTapEach && ys.oneTapEach)
        ScaleNearest(image, xs, ys, out);
    else if (xs.unitWeights && ys.unitWeights && image.height <= kMaxWholeAreaRows)
        ScaleWholeAreas(image, xs, ys, out);
    else if (hasAlpha)
        ScaleFractionalAreas<true>(image, xs, ys, out);
    else
        ScaleFractionalAreas<false>(image, xs, ys, out);
    return out;
}

Status LoadIconFromGroup(const IconGroup& group, int cx, int cy, LoadedIcon& out,
                         PixelBudget& budget) {
    out = LoadedIcon{};
    out.isCursor = group.isCursor;
    if (group.entries.empty()) return Status::Error("icon group holds no images");
    if (cx < 0 || cy < 0 || cx > kMaxLoadSide || cy > kMaxLoadSide)
        return Status::Error("requested icon size out of range");
    Status first = Status::Ok();
    // The best entry that decodes wins; a damaged one gives way to the next best.
    for (int index : RankIconEntries(group, cx, cy)) {
        const IconEntry& entry = group.entries[static_cast<std::size_t>(index)];
        LoadedFrame frame;
        Status s = DecodeIconEntry(entry, frame.image, budget);
        if (!s) {
            if (first.ok) first = s;
            continue;
        }
        const int w = frame.image.width, h = frame.image.height;
        const int tw = cx > 0 ? cx : w, th = cy > 0 ? cy : h;
        frame.hotspotX = ScaleCoordinate(std::min<int>(entry.hotspotX, w - 1), w, tw);
        frame.hotspotY = ScaleCoordinate(std::min<int>(entry.hotspotY, h - 1), h, th);
        if (tw != w || th != h) frame.image = ScaleDecodedImage(frame.image, tw, th);
        out.frames.push_back(std::move(frame));
        return Status::Ok();
    }
    out.frames.clear();
    return first;
}

Status LoadIconFromGroup(const IconGroup& group, int cx, int cy, LoadedIcon& out) {
    PixelBudget budget;
    return LoadIconFromGroup(group, cx, cy, out, budget);
}

}  // namespace glora
