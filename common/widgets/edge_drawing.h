#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include "common/widgets/system_colors.h"

namespace glora {

// Lines of the platform's kind: one pixel wide, the end point left out.
void HorizontalLine(QImage& image, int x0, int x1, int y, const QColor& color);
void VerticalLine(QImage& image, int x, int y0, int y1, const QColor& color);

enum class EdgeStyle { Raised, Sunken };

// The two-pixel edge of a push button around `rect` (outer and inner ring, top-left lines
// first, so the top-right and bottom-left corners take the bottom-right colours).
void DrawButtonEdge(QImage& image, const QRect& rect, EdgeStyle style, const SystemColors& colors);

// The one-pixel frame of the toolbar buttons: sunken has `shadow` at the top and left and
// `highlight` at the bottom and right; raised swaps them.
void DrawThinFrame(QImage& image, int left, int top, int width, int height, bool sunken,
                   const QColor& shadow, const QColor& highlight);

}  // namespace glora
