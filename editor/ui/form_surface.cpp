/*
 * Paints the main window's white background with a two-line top edge, two rounded bands and the
 * toolbar separators. Everything is placed by twip coordinates divided by kTwipsPerPixel.
 */
#include "editor/ui/form_surface.h"

#include <QPainter>

#include "common/widgets/system_colors.h"
#include "editor/ui/toolbar_layout.h"

namespace glora {

namespace {

const QColor kBandFill = SuiteColor(0xFFC0C0);
const QColor kBandBorder = SuiteColor(0x517E86);

// Each of the four values is divided and truncated on its own, so the right edge may differ from
// what truncating left + width would give.
QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                 height / kTwipsPerPixel);
}

void DrawBand(QPainter& p, const QRect& r) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kBandBorder, 2));
    p.setBrush(kBandFill);
    // Inset by one pixel so that the 2-pixel pen, centred on the path, stays inside r.
    p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 6, 6);
    p.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace

FormSurface::FormSurface(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The sunken outer border of a 2-pixel strip across the top.
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(0, 0, width(), 0);
    p.setPen(Qt::white);
    p.drawLine(0, 1, width(), 1);

    DrawBand(p, TwipsRect(60, 90, 9960, 585));
    DrawBand(p, TwipsRect(75, 720, 675, 2805));
    for (int left : kToolbarSeparatorsTwips) {
        p.fillRect(QRect(left / kTwipsPerPixel, 150 / kTwipsPerPixel, 2, 435 / kTwipsPerPixel),
                   kBandBorder);
    }
}

}  // namespace glora
