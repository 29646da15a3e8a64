#include "editor/ui/canvas_view.h"

#include <cmath>

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

#include "common/widgets/focus_mark.h"
#include "common/widgets/mouse_buttons.h"
#include "common/widgets/surface_image.h"
#include "editor/model/canvas.h"
#include "editor/model/canvas_scale.h"
#include "editor/model/editor.h"

namespace glora {

CanvasView::CanvasView(Editor& editor, QWidget* parent) : QWidget(parent), m_editor(editor) {
    setFixedSize(kCanvasSurfaceSize, kCanvasSurfaceSize);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_cursors.fill(QCursor(Qt::CrossCursor));
    Refresh();
}

void CanvasView::SetPointerCursors(const std::array<QCursor, 6>& cursors) {
    m_cursors = cursors;
    m_shownPointer = -1;
    Refresh();
}

void CanvasView::Refresh() {
    m_editor.ComposeCanvas(m_composed);
    m_image = ToQImage(m_composed);
    const int pointer = m_editor.State().Pointer;
    if (pointer != m_shownPointer && pointer >= 0 && pointer < static_cast<int>(m_cursors.size())) {
        setCursor(m_cursors[static_cast<std::size_t>(pointer)]);
        m_shownPointer = pointer;
    }
    update();
}

bool CanvasView::Fractional() const {
    const double dpr = devicePixelRatioF();
    return dpr != std::floor(dpr);
}

void CanvasView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!Fractional()) {
        painter.drawImage(0, 0, m_image);
    } else {
        // Drawn at device resolution with equal cells; what the cells leave is window background.
        const CanvasScale scale(m_editor.State().CellSize, m_editor.State().IconSize(),
                                devicePixelRatioF());
        QImage device = ToQImage(ScaleCanvas(m_composed, scale));
        device.setDevicePixelRatio(devicePixelRatioF());
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.drawImage(0, 0, device);
    }
    // Along the edge: over the outer grid line and one pixel of the border cells at every size.
    if (m_keyboardFocus && hasFocus())
        DrawFocusMark(painter, rect(), palette().color(QPalette::Highlight));
}

void CanvasView::focusInEvent(QFocusEvent* event) {
    m_keyboardFocus = ShowsFocusMark(*event, m_keyboardFocus);
    update();
    QWidget::focusInEvent(event);
}

void CanvasView::focusOutEvent(QFocusEvent* event) {
    m_keyboardFocus = ShowsFocusMark(*event, m_keyboardFocus);
    update();
    QWidget::focusOutEvent(event);
}

QPointF CanvasView::ToCanvas(QPointF pos) const {
    if (!Fractional()) return pos;
    const double dpr = devicePixelRatioF();
    const CanvasScale scale(m_editor.State().CellSize, m_editor.State().IconSize(), dpr);
    return {scale.CanvasPosition(pos.x() * dpr), scale.CanvasPosition(pos.y() * dpr)};
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
    const QPointF at = ToCanvas(event->position());
    m_editor.MouseDown(MouseButtonNumber(event->button()), at.x(), at.y());
    AfterEvent(event);
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = ToCanvas(event->position());
    m_editor.MouseMove(MouseButtonMask(event->buttons()), at.x(), at.y());
    AfterEvent(event);
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = ToCanvas(event->position());
    m_editor.MouseUp(MouseButtonNumber(event->button()), at.x(), at.y());
    AfterEvent(event);
}

void CanvasView::AfterEvent(QMouseEvent* event) {
    Refresh();
    emit PointerHandled(event->position().toPoint());
    if (m_editor.TakeEditMenuRequest()) {
        emit EditMenuRequested(event->globalPosition().toPoint());
    }
}

}  // namespace glora
