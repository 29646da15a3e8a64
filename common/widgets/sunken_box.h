#pragma once

#include <QColor>
#include <QPainter>

namespace glora {

// The side boxes' background: filled with `back`, a grey line along the top and left, white
// along the right and bottom.
void PaintSunkenBox(QPainter& p, int width, int height, const QColor& back);

}  // namespace glora
