#include "platform/raster/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace glora {

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
    std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// n / d rounded to the nearest integer, halves going to the smaller one (d > 0).
std::int64_t RoundHalfDown(std::int64_t n, std::int64_t d) {
    return -FloorDiv(d - 2 * n, 2 * d);  // ceil((2n - d) / 2d)
}

template <class Plot>
void LinePixels(const Surface& s, int x0, int y0, int x1, int y1, Plot plot) {
    const std::int64_t dx = static_cast<std::int64_t>(x1) - x0;
    const std::int64_t dy = static_cast<std::int64_t>(y1) - y0;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    if (adx == 0 && ady == 0) return;
    const bool xMajor = adx >= ady;
    const std::int64_t steps = xMajor ? adx : ady;
    const std::int64_t mainStart = xMajor ? x0 : y0;
    const std::int64_t mainStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t mainLimit = xMajor ? s.Width() : s.Height();
    const std::int64_t crossStart = xMajor ? y0 : x0;
    const std::int64_t crossDelta = xMajor ? dy : dx;
    // Visit only the steps whose main coordinate lies on the surface.
    std::int64_t iFirst = 0, iLast = steps - 1;
    if (mainStep > 0) {
        iFirst = std::max(iFirst, -mainStart);
        iLast = std::min(iLast, mainLimit - 1 - mainStart);
    } else {
        iFirst = std::max(iFirst, mainStart - (mainLimit - 1));
        iLast = std::min(iLast, mainStart);
    }
    for (std::int64_t i = iFirst; i <= iLast; ++i) {
        const std::int64_t m = mainStart + i * mainStep;
        const std::int64_t c = crossStart + RoundHalfDown(crossDelta * i, steps);
        const std::int64_t x = xMajor ? m : c;
        const std::int64_t y = xMajor ? c : m;
        if (x >= 0 && y >= 0 && x < s.Width() && y < s.Height())
            plot(static_cast<int>(x), static_cast<int>(y));
    }
}

struct Rect {
    int left, top, right, bottom;  // inclusive
};

// The inclusive box between two corners, clipped to the surface; false when nothing is left.
bool ClipBox(const Surface& s, int x0, int y0, int x1, int y1, Rect& r) {
    r = {std::max(std::min(x0, x1), 0), std::max(std::min(y0, y1), 0),
         std::min(std::max(x0, x1), s.Width() - 1), std::min(std::max(y0, y1), s.Height() - 1)};
    return r.left <= r.right && r.top <= r.bottom;
}

template <class Plot>
void BoxOutlinePixels(const Surface& s, int x0, int y0, int x1, int y1, Plot plot) {
    const int l = std::min(x0, x1), r = std::max(x0, x1);
    const int t = std::min(y0, y1), b = std::max(y0, y1);
    Rect c;
    if (!ClipBox(s, l, t, r, b, c)) return;
    for (int x = c.left; x <= c.right; ++x) {
        if (t >= 0) plot(x, t);
        if (b != t && b < s.Height()) plot(x, b);
    }
    const int yFirst = std::max(t + 1, 0);
    const int yLast = std::min(b - 1, s.Height() - 1);
    for (int y = yFirst; y <= yLast; ++y) {
        if (l >= 0) plot(l, y);
        if (r != l && r < s.Width()) plot(r, y);
    }
}

// The filled ellipse of a bounding rectangle as one column span per row, each symmetric about
// the centre. Spans never widen away from the middle, which is what keeps the outline closed.
class EllipseSpans {
  public:
    EllipseSpans(int left, int top, int right, int bottom) {
        if (right < left) std::swap(left, right);
        if (bottom < top) std::swap(top, bottom);
        m_left = left;
        m_top = top;
        m_right = right;
        m_bottom = bottom;
    }
    bool IsEmpty() const { return m_right == m_left || m_bottom == m_top; }
    int Top() const { return m_top; }
    int Bottom() const { return m_bottom; }  // excluded

    // Columns [lo, hi] of row y; false when the row is outside the rectangle.
    bool Span(std::int64_t y, std::int64_t& lo, std::int64_t& hi) const {
        if (IsEmpty() || y < m_top || y >= m_bottom) return false;
        const std::int64_t a = static_cast<std::int64_t>(m_right) - m_left;  // width
        const std::int64_t b = static_cast<std::int64_t>(m_bottom) - m_top;  // height
        const std::int64_t sumX = static_cast<std::int64_t>(m_left) + m_right - 1;
        const std::int64_t sumY = static_cast<std::int64_t>(m_top) + m_bottom - 1;
        // Doubled offsets from the centre, so centres and half-pixel radii are integers:
        // pixel i has X = 2i - sumX, and the ellipse is X^2/a^2 + Y^2/b^2 <= 1.
        const std::int64_t Y = 2 * y - sumY;
        const std::int64_t absY = Y < 0 ? -Y : Y;
        std::int64_t X;  // the largest |X| of the span
        if (absY <= 1) {
            X = a - 1;  // the middle row(s) span the full width
        } else {
            X = LargestX(a, b, absY);
            const std::int64_t minX = (a - 1) % 2;  // the middle pixel(s)
            if (X < minX) X = minX;
        }
        hi = (sumX + X) / 2;
        lo = sumX - hi;
        return true;
    }

  private:
    static bool Inside(std::int64_t X, std::int64_t Y, std::int64_t a, std::int64_t b) {
        if (a <= 46340 && b <= 46340) return X * X * b * b + Y * Y * a * a <= a * a * b * b;
        const long double x = static_cast<long double>(X) / a;
        const long double yy = static_cast<long double>(Y) / b;
        return x * x + yy * yy <= 1.0L;
    }
    // The largest X of the same parity as a - 1 inside the ellipse on row Y, or -1.
    static std::int64_t LargestX(std::int64_t a, std::int64_t b, std::int64_t Y) {
        const long double t =
            1.0L - (static_cast<long double>(Y) * Y) / (static_cast<long double>(b) * b);
        std::int64_t X = t <= 0 ? 0 : static_cast<std::int64_t>(std::sqrt(t) * a) + 2;
        X = std::min(X, a - 1);
        if ((X - (a - 1)) % 2 != 0) --X;
        while (X >= 0 && !Inside(X, Y, a, b)) X -= 2;
        return X;
    }

    int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
};

// Calls fill(x, y) for inside pixels that are not outline and outline(x, y) for outline pixels,
// each pixel once, clipped to the surface.
template <class FillPlot, class OutlinePlot>
void EllipsePixels(const Surface& s, int left, int top, int right, int bottom, FillPlot fill,
                   OutlinePlot outline) {
    EllipseSpans spans(left, top, right, bottom);
    if (spans.IsEmpty()) return;
    const std::int64_t yFirst = std::max<std::int64_t>(spans.Top(), 0);
    const std::int64_t yLast = std::min<std::int64_t>(spans.Bottom(), s.Height()) - 1;
    for (std::int64_t y = yFirst; y <= yLast; ++y) {
        std::int64_t lo, hi;
        spans.Span(y, lo, hi);
        // Of the two neighbouring rows the narrower one decides which pixels of this row have an
        // outside neighbour above or below; a row outside the rectangle counts as empty.
        std::int64_t nlo = 0, nhi = -1;
        std::int64_t alo, ahi, blo, bhi;
        const bool hasAbove = spans.Span(y - 1, alo, ahi);
        const bool hasBelow = spans.Span(y + 1, blo, bhi);
        if (hasAbove && hasBelow) {
            nlo = std::max(alo, blo);
            nhi = std::min(ahi, bhi);
        }
        const std::int64_t xFirst = std::max<std::int64_t>(lo, 0);
        const std::int64_t xLast = std::min<std::int64_t>(hi, s.Width() - 1);
        for (std::int64_t x = xFirst; x <= xLast; ++x) {
            const bool edge = x == lo || x == hi || x < nlo || x > nhi;
            if (edge)
                outline(static_cast<int>(x), static_cast<int>(y));
            else
                fill(static_cast<int>(x), static_cast<int>(y));
        }
    }
}

void InvertPixel(Surface& s, int x, int y) {
    s.SetPixel(x, y, s.GetPixel(x, y) ^ 0xFFFFFF);
}

}  // namespace

void DrawLine(Surface& s, int x0, int y0, int x1, int y1, Color c) {
    LinePixels(s, x0, y0, x1, y1, [&](int x, int y) { s.SetPixel(x, y, c); });
}

void DrawBox(Surface& s, int x0, int y0, int x1, int y1, Color c) {
    BoxOutlinePixels(s, x0, y0, x1, y1, [&](int x, int y) { s.SetPixel(x, y, c); });
}

void FillBox(Surface& s, int x0, int y0, int x1, int y1, Color c) {
    Rect r;
    if (!ClipBox(s, x0, y0, x1, y1, r)) return;
    const Color stored = s.Store(c);
    for (int y = r.top; y <= r.bottom; ++y)
        std::fill(s.Row(y) + r.left, s.Row(y) + r.right + 1, stored);
}

void DrawEllipse(Surface& s, int left, int top, int right, int bottom, Color outline) {
    EllipsePixels(
        s, left, top, right, bottom, [](int, int) {},
        [&](int x, int y) { s.SetPixel(x, y, outline); });
}

void FillEllipse(Surface& s, int left, int top, int right, int bottom, Color fill) {
    FillEllipseOutlined(s, left, top, right, bottom, fill, fill);
}

void FillEllipseOutlined(Surface& s, int left, int top, int right, int bottom, Color fill,
                         Color outline) {
    EllipsePixels(
        s, left, top, right, bottom, [&](int x, int y) { s.SetPixel(x, y, fill); },
        [&](int x, int y) { s.SetPixel(x, y, outline); });
}

void InvertLine(Surface& s, int x0, int y0, int x1, int y1) {
    LinePixels(s, x0, y0, x1, y1, [&](int x, int y) { InvertPixel(s, x, y); });
}

void InvertBox(Surface& s, int x0, int y0, int x1, int y1) {
    BoxOutlinePixels(s, x0, y0, x1, y1, [&](int x, int y) { InvertPixel(s, x, y); });
}

void InvertEllipse(Surface& s, int left, int top, int right, int bottom) {
    EllipsePixels(
        s, left, top, right, bottom, [](int, int) {}, [&](int x, int y) { InvertPixel(s, x, y); });
}

}  // namespace glora
