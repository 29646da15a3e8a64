/*
 * Paints the frame that makes a side box look pressed into its window.
 */
#include "common/widgets/sunken_box.h"

namespace glora {

void PaintSunkenBox(QPainter& p, int width, int height, const QColor& back) {
    p.fillRect(0, 0, width, height, back);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(0, 0, width - 1, 0);
    p.drawLine(0, 0, 0, height - 1);
    p.setPen(Qt::white);
    // The white edges start one pixel in, so the corner pixels at the top right and bottom left
    // stay grey.
    p.drawLine(width - 1, 1, width - 1, height - 1);
    p.drawLine(1, height - 1, width - 1, height - 1);
}

}  // namespace glora
