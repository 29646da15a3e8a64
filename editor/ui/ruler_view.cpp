#include "editor/ui/ruler_view.h"

#include <QPainter>

namespace glora {

RulerView::RulerView(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), m_orientation(orientation) {
    if (orientation == Qt::Horizontal) {
        setFixedSize(kLength, kBreadth);
    } else {
        setFixedSize(kBreadth, kLength);
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RulerView::SetMarker(int pos) {
    if (pos == m_marker) return;
    m_marker = pos;
    update();
}

void RulerView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    const bool across = m_orientation == Qt::Horizontal;
    // `along` runs with the canvas edge, `depth` away from the canvas (0 at the base line).
    auto line = [&](int along1, int depth1, int along2, int depth2) {
        const int base = kBreadth - 1;
        if (across) {
            p.drawLine(along1, base - depth1, along2, base - depth2);
        } else {
            p.drawLine(base - depth1, along1, base - depth2, along2);
        }
    };
    line(0, 0, kLength - 1, 0);
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    for (int v = 0; v < kLength; v += kTickStep) {
        line(v, 0, v, 8);
        if (v + kTickStep / 2 < kLength) line(v + kTickStep / 2, 0, v + kTickStep / 2, 3);
        if (v / kTickStep < 16) {
            const QString number = QString::number(v / kTickStep + 1);
            const QRect label =
                across ? QRect(v + 2, 1, kTickStep - 4, 11) : QRect(1, v + 2, kBreadth - 4, 11);
            p.drawText(label, Qt::AlignLeft | Qt::AlignTop, number);
        }
    }
    // The marker: a dotted line across the ruler at the mouse.
    for (int d = 0; d < kBreadth; d += 2) {
        if (across) {
            p.drawPoint(m_marker, d);
        } else {
            p.drawPoint(d, m_marker);
        }
    }
}

}  // namespace glora
