#include "editor/ui/canvas_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/widgets/mouse_buttons.h"
#include "common/widgets/surface_image.h"
#include "editor/model/canvas.h"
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

void CanvasView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
    m_editor.MouseDown(MouseButtonNumber(event->button()), event->position().x(),
                       event->position().y());
    AfterEvent(event);
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
    m_editor.MouseMove(MouseButtonMask(event->buttons()), event->position().x(),
                       event->position().y());
    AfterEvent(event);
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
    m_editor.MouseUp(MouseButtonNumber(event->button()), event->position().x(),
                     event->position().y());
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
