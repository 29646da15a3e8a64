/*
 * A fixed-size box holds a slot's picture and raised flag, and each setter schedules a repaint.
 * Painting fills the background, then draws a raised panel if selected or a thin sunken outline if
 * empty, then the picture inset by the border. Every mouse press is reported with the slot index
 * and the button.
 */
#include "tierset/ui/slot_view.h"

#include <qdrawutil.h>
#include <QMouseEvent>
#include <QPainter>

namespace glora {
namespace {

constexpr int kBorder = 3;

}  // namespace

SlotView::SlotView(int slot, int iconSize, QWidget* parent) : QWidget(parent), m_slot(slot) {
    // A 32-pixel icon gives a 38 by 38 box.
    setFixedSize(iconSize + 2 * kBorder, iconSize + 2 * kBorder);
}

void SlotView::SetPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

void SlotView::SetRaised(bool raised) {
    m_raised = raised;
    update();
}

void SlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // An empty slot shows a faint sunken well so the grid can be seen.
    if (m_raised) {
        // A raised panel with 2-pixel lines covers the whole box; being raised takes precedence
        // over the empty outline.
        qDrawShadePanel(&painter, rect(), palette(), false, 2);
    } else if (m_picture.isNull()) {
        qDrawShadeRect(&painter, rect(), palette(), true, 1, 0);
    }
    // The picture is drawn unscaled at (3, 3), so anything larger than the icon size is cut off at
    // the box edge.
    if (!m_picture.isNull()) painter.drawImage(QPoint(kBorder, kBorder), m_picture);
}

void SlotView::mousePressEvent(QMouseEvent* event) {
    // Every button is emitted as it is; FrmTierpack decides what each one means.
    emit Pressed(m_slot, event->button());
}

}  // namespace glora
