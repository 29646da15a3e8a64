/*
 * Draws one-pixel lines that leave out their end point, and builds the thin toolbar frame and the
 * two-ring push-button edge from them. In both frames the top and left lines stop one pixel short
 * and the bottom and right lines run one pixel past, so the bottom-right colour takes the
 * top-right and bottom-left corners.
 */
#include "common/widgets/edge_drawing.h"

#include <algorithm>

#include <QPainter>

namespace glora {

void HorizontalLine(QImage& image, int x0, int x1, int y, const QColor& color) {
    if (x0 == x1) return;
    // The end point is dropped from whichever side it lies on: x0 = 0, x1 = 5 fills 0 to 4, while
    // x0 = 5, x1 = 0 fills 1 to 5.
    const int left = std::min(x0, x1) + (x0 > x1 ? 1 : 0);
    const int right = std::max(x0, x1) - (x0 < x1 ? 1 : 0);
    QPainter p(&image);
    p.fillRect(QRect(left, y, right - left + 1, 1), color);
}

void VerticalLine(QImage& image, int x, int y0, int y1, const QColor& color) {
    if (y0 == y1) return;
    const int top = std::min(y0, y1) + (y0 > y1 ? 1 : 0);
    const int bottom = std::max(y0, y1) - (y0 < y1 ? 1 : 0);
    QPainter p(&image);
    p.fillRect(QRect(x, top, 1, bottom - top + 1), color);
}

void DrawThinFrame(QImage& image, int left, int top, int width, int height, bool sunken,
                   const QColor& shadow, const QColor& highlight) {
    const QColor& topLeft = sunken ? shadow : highlight;
    const QColor& bottomRight = sunken ? highlight : shadow;
    HorizontalLine(image, left, left + width - 1, top, topLeft);
    VerticalLine(image, left, top, top + height - 1, topLeft);
    VerticalLine(image, left + width - 1, top, top + height, bottomRight);
    HorizontalLine(image, left, left + width, top + height - 1, bottomRight);
}

namespace {

// One ring of an edge: top and left without their last pixel, then bottom and right whole.
void Ring(QImage& image, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    if (r.width() <= 0 || r.height() <= 0) return;
    const int l = r.left();
    const int t = r.top();
    const int w = r.width();
    const int h = r.height();
    HorizontalLine(image, l, l + w - 1, t, topLeft);
    VerticalLine(image, l, t, t + h - 1, topLeft);
    HorizontalLine(image, l, l + w, t + h - 1, bottomRight);
    VerticalLine(image, l + w - 1, t, t + h, bottomRight);
}

}  // namespace

void DrawButtonEdge(QImage& image, const QRect& rect, EdgeStyle style, const SystemColors& c) {
    // The inner ring sits one pixel inside on every side. A rect two pixels wide or less leaves it
    // empty, and Ring skips it.
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    if (style == EdgeStyle::Raised) {
        Ring(image, rect, c.light, c.darkShadow);
        Ring(image, inner, c.buttonHighlight, c.buttonShadow);
    } else {
        Ring(image, rect, c.buttonShadow, c.buttonHighlight);
        Ring(image, inner, c.darkShadow, c.light);
    }
}

}  // namespace glora
