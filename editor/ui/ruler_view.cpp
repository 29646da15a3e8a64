#include "editor/ui/ruler_view.h"

#include <QPainter>

#include "editor/model/canvas.h"
#include "editor/model/ruler_ticks.h"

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

int RulerView::RulerDefaultCell(int iconSize) {
    return DefaultCellSize(iconSize);
}

void RulerView::SetLayout(int iconSize, int cellSize, int offset) {
    if (iconSize == m_cells && cellSize == m_cellSize && offset == m_offset) return;
    m_cells = iconSize;
    m_cellSize = cellSize;
    m_offset = offset;
    update();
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
    // The marks stand where the canvas's cells are, scrolled with it.
    if (across) {
        p.translate(-m_offset, 0);
    } else {
        p.translate(0, -m_offset);
    }
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    const std::vector<RulerTick> ticks = RulerTicks(m_cells, m_cells * m_cellSize);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const RulerTick& t = ticks[i];
        line(t.Pos, 0, t.Pos, t.Length);
        if (t.Number < 0) continue;
        // The number stands in its cell and in the unnumbered cells after it.
        int next = ticks.back().Pos;
        for (std::size_t j = i + 1; j < ticks.size(); ++j) {
            if (ticks[j].Number >= 0) {
                next = ticks[j].Pos;
                break;
            }
        }
        const QString number = QString::number(t.Number);
        const QRect label = across ? QRect(t.Pos + 1, 1, next - t.Pos - 1, 11)
                                   : QRect(1, t.Pos + 1, kBreadth - 4, next - t.Pos - 1);
        p.drawText(label, Qt::AlignLeft | Qt::AlignTop, number);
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
