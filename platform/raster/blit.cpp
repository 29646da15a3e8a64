#include "platform/raster/blit.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace glora {

namespace {

Color Apply(RasterOp op, Color dst, Color src) {
    switch (op) {
        case RasterOp::kSrcCopy:
            return src;
        case RasterOp::kSrcAnd:
            return dst & src;
        case RasterOp::kSrcInvert:
            return dst ^ src;
    }
    return src;
}

// One destination pixel: the source colour is first taken as the destination would store it
// (so a colour source drawn on a monochrome surface counts as 1 exactly where it is white),
// then combined, then stored.
inline Color Combine(const Surface& dst, RasterOp op, Color d, Color s) {
    return dst.Store(Apply(op, d, dst.Store(s)));
}

// One axis of a stretch: pairs of (destination, source) coordinates that fall inside both
// surfaces. Destination step j of |dn| takes source step j * |sn| / |dn| (nearest pixel,
// exact in integers); a negative extent walks backwards from its origin.
struct AxisMap {
    std::vector<int> dst;
    std::vector<int> src;
};

AxisMap MapAxis(int d0, int dn, int dLimit, int s0, int sn, int sLimit) {
    AxisMap map;
    const std::int64_t dCount = dn < 0 ? -static_cast<std::int64_t>(dn) : dn;
    const std::int64_t sCount = sn < 0 ? -static_cast<std::int64_t>(sn) : sn;
    const int dStep = dn < 0 ? -1 : 1;
    const int sStep = sn < 0 ? -1 : 1;
    // Only the destination steps that can land inside the surface are visited.
    std::int64_t jFirst = 0;
    std::int64_t jLast = dCount - 1;
    if (dStep > 0) {
        jFirst = std::max<std::int64_t>(jFirst, -static_cast<std::int64_t>(d0));
        jLast = std::min<std::int64_t>(jLast, static_cast<std::int64_t>(dLimit) - 1 - d0);
    } else {
        jFirst = std::max<std::int64_t>(jFirst, static_cast<std::int64_t>(d0) - (dLimit - 1));
        jLast = std::min<std::int64_t>(jLast, d0);
    }
    for (std::int64_t j = jFirst; j <= jLast; ++j) {
        const std::int64_t d = d0 + j * dStep;
        const std::int64_t s = s0 + (j * sCount / dCount) * sStep;
        if (d < 0 || d >= dLimit || s < 0 || s >= sLimit) continue;
        map.dst.push_back(static_cast<int>(d));
        map.src.push_back(static_cast<int>(s));
    }
    return map;
}

}  // namespace

void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
            RasterOp op) {
    if (w <= 0 || h <= 0) return;
    // Clip in 64 bits so extreme coordinates cannot overflow.
    std::int64_t x0 = 0, y0 = 0, x1 = w, y1 = h;  // offsets into the block
    x0 = std::max<std::int64_t>(
        {x0, -static_cast<std::int64_t>(dx), -static_cast<std::int64_t>(sx)});
    y0 = std::max<std::int64_t>(
        {y0, -static_cast<std::int64_t>(dy), -static_cast<std::int64_t>(sy)});
    x1 = std::min<std::int64_t>({x1, static_cast<std::int64_t>(dst.Width()) - dx,
                                 static_cast<std::int64_t>(src.Width()) - sx});
    y1 = std::min<std::int64_t>({y1, static_cast<std::int64_t>(dst.Height()) - dy,
                                 static_cast<std::int64_t>(src.Height()) - sy});
    if (x0 >= x1 || y0 >= y1) return;
    const int cw = static_cast<int>(x1 - x0);
    const int ch = static_cast<int>(y1 - y0);
    const int cdx = dx + static_cast<int>(x0), cdy = dy + static_cast<int>(y0);
    const int csx = sx + static_cast<int>(x0), csy = sy + static_cast<int>(y0);

    // A copy within one surface reads from a snapshot of the source block, so overlapping
    // blocks come out as if the whole source had been read first.
    std::vector<Color> block;
    if (&dst == &src) {
        block.resize(static_cast<std::size_t>(cw) * ch);
        for (int y = 0; y < ch; ++y)
            std::copy_n(src.Row(csy + y) + csx, cw,
                        block.data() + static_cast<std::size_t>(y) * cw);
    }
    for (int y = 0; y < ch; ++y) {
        const Color* s = block.empty() ? src.Row(csy + y) + csx
                                       : block.data() + static_cast<std::size_t>(y) * cw;
        Color* d = dst.Row(cdy + y) + cdx;
        if (op == RasterOp::kSrcCopy && !dst.IsMonochrome()) {
            for (int x = 0; x < cw; ++x) d[x] = s[x] & 0xFFFFFF;
            continue;
        }
        for (int x = 0; x < cw; ++x) d[x] = Combine(dst, op, d[x], s[x]);
    }
}

void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy,
                int sw, int sh, RasterOp op) {
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return;
    if (dw == sw && dh == sh && dw > 0 && dh > 0) {
        BitBlt(dst, dx, dy, dw, dh, src, sx, sy, op);
        return;
    }
    const AxisMap cols = MapAxis(dx, dw, dst.Width(), sx, sw, src.Width());
    const AxisMap rows = MapAxis(dy, dh, dst.Height(), sy, sh, src.Height());
    if (cols.dst.empty() || rows.dst.empty()) return;

    // Mirroring onto the same surface must read the picture as it was before the copy.
    Surface snapshot;
    const Surface* from = &src;
    if (&dst == &src) {
        snapshot = src;
        from = &snapshot;
    }
    for (std::size_t r = 0; r < rows.dst.size(); ++r) {
        const Color* s = from->Row(rows.src[r]);
        Color* d = dst.Row(rows.dst[r]);
        for (std::size_t c = 0; c < cols.dst.size(); ++c) {
            Color& out = d[cols.dst[c]];
            out = Combine(dst, op, out, s[cols.src[c]]);
        }
    }
}

void BitBltMonochrome(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx,
                      int sy, Color foreground, Color background) {
    if (w <= 0 || h <= 0) return;
    // Translate the part of the source that exists, then copy it with the ordinary clipping.
    const int x0 = std::max(sx, 0), y0 = std::max(sy, 0);
    const int x1 =
        static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(sx) + w, src.Width()));
    const int y1 =
        static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(sy) + h, src.Height()));
    if (x0 >= x1 || y0 >= y1) return;
    Surface painted(x1 - x0, y1 - y0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            painted.SetPixel(x - x0, y - y0,
                             src.GetPixel(x, y) == kWhite ? background : foreground);
    BitBlt(dst, dx + (x0 - sx), dy + (y0 - sy), x1 - x0, y1 - y0, painted, 0, 0,
           RasterOp::kSrcCopy);
}

}  // namespace glora
