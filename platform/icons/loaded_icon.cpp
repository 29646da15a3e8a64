#include "platform/icons/loaded_icon.h"

#include <algorithm>
#include <cmath>

#include "platform/icons/icon_choice.h"

namespace glora {

namespace {

// How one destination pixel along an axis takes its source pixels.
struct Tap {
    int src;
    double weight;
};

// Shrinking averages the source span each destination pixel covers, in fractions of a pixel;
// growing (or keeping) takes the nearest source pixel.
std::vector<std::vector<Tap>> AxisTaps(int src, int dst) {
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(dst));
    const double scale = static_cast<double>(src) / dst;
    for (int i = 0; i < dst; ++i) {
        if (dst >= src) {
            const int s = std::min(src - 1, static_cast<int>((i + 0.5) * scale));
            taps[i].push_back({s, 1.0});
            continue;
        }
        const double lo = i * scale, hi = (i + 1) * scale;
        for (int s = static_cast<int>(lo); s < src && s < hi; ++s) {
            const double w = std::min<double>(s + 1, hi) - std::max<double>(s, lo);
            if (w > 1e-9) taps[i].push_back({s, w});
        }
    }
    return taps;
}

std::uint8_t ToByte(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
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
    out.width = width;
    out.height = height;
    out.bitCount = image.bitCount;
    out.color = Surface(width, height, kBlack);
    out.mask = Surface(width, height, kBlack, true);
    const bool hasAlpha = image.HasAlpha();
    if (hasAlpha) out.alpha.assign(static_cast<std::size_t>(width) * height, 0);

    const auto xTaps = AxisTaps(image.width, width);
    const auto yTaps = AxisTaps(image.height, height);
    // Every pixel is read many times over: rows are taken once per source row, and the planes'
    // sizes are checked here once instead of per read.
    const bool planesFit =
        image.color.Width() == image.width && image.color.Height() == image.height &&
        (hasAlpha ? image.alpha.size() >= static_cast<std::size_t>(image.width) * image.height
                  : image.mask.Width() == image.width && image.mask.Height() == image.height);
    if (!planesFit) return out;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Alpha images average premultiplied colour; mask images average the opaque and the
            // transparent pixels apart, so black under the mask never darkens the edges.
            double sum[2][3] = {}, weight[2] = {}, alphaSum = 0, total = 0;
            const std::vector<Tap>& column = yTaps[static_cast<std::size_t>(y)];
            const std::vector<Tap>& row = xTaps[static_cast<std::size_t>(x)];
            const Tap* const rowBegin = row.data();
            const Tap* const rowEnd = rowBegin + row.size();
            for (const Tap* pty = column.data(); pty != column.data() + column.size(); ++pty) {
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
                    if (hasAlpha) {
                        const double a = alphaRow[tx.src];
                        alphaSum += w * a;
                        sum[0][0] += w * a * RedOf(c);
                        sum[0][1] += w * a * GreenOf(c);
                        sum[0][2] += w * a * BlueOf(c);
                    } else {
                        const int k = maskRow[tx.src] == kWhite ? 1 : 0;
                        weight[k] += w;
                        sum[k][0] += w * RedOf(c);
                        sum[k][1] += w * GreenOf(c);
                        sum[k][2] += w * BlueOf(c);
                    }
                }
            }
            if (total <= 0) continue;
            if (hasAlpha) {
                const std::uint8_t a = ToByte(alphaSum / total);
                out.alpha[static_cast<std::size_t>(y) * width + x] = a;
                if (alphaSum > 0)
                    out.color.SetPixel(
                        x, y,
                        Rgb(ToByte(sum[0][0] / alphaSum), ToByte(sum[0][1] / alphaSum),
                            ToByte(sum[0][2] / alphaSum)));
                if (a < 128) out.mask.SetPixel(x, y, kWhite);
            } else {
                const int k = weight[0] * 2 >= total ? 0 : 1;
                out.color.SetPixel(x, y,
                                   Rgb(ToByte(sum[k][0] / weight[k]), ToByte(sum[k][1] / weight[k]),
                                       ToByte(sum[k][2] / weight[k])));
                if (k == 1) out.mask.SetPixel(x, y, kWhite);
            }
        }
    }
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
