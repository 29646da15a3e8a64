/*
 * Decides from the focus event's reason whether a hand-drawn control shows its keyboard focus
 * mark, and paints that mark as nested rectangles.
 */
#include "common/widgets/focus_mark.h"

#include <QFocusEvent>
#include <QPainter>

namespace glora {

bool ShowsFocusMark(const QFocusEvent& event, bool shownBefore) {
    switch (event.reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            return event.gotFocus();
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
            return shownBefore;
        default:
            return false;
    }
}

void DrawFocusMark(QPainter& p, const QRect& r, const QColor& accent) {
    if (r.width() < 3 || r.height() < 3) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    // A zero-width pen stays one device pixel wide at every scale.
    QPen pen(accent, 0);
    p.setPen(pen);
    // A stroked rect with a one-pixel pen covers one pixel more than its size, so shrinking by one
    // keeps the ring inside r. The inner rect sits one pixel further in.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QRect inner = r.adjusted(1, 1, -2, -2);
    pen.setColor(Qt::white);
    p.setPen(pen);
    p.drawRect(inner);
    pen.setColor(Qt::black);
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.drawRect(inner);
    p.restore();
}

}  // namespace glora
