#include "editor/ui/canvas_view.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "common/widgets/focus_mark.h"
#include "common/widgets/mouse_buttons.h"
#include "common/widgets/surface_image.h"
#include "editor/model/canvas.h"
#include "editor/model/canvas_scale.h"
#include "editor/model/editor.h"

namespace glora {

namespace {

// The arrows as cell steps; (0, 0) for any other key.
QPoint ArrowStep(int key) {
    switch (key) {
        case Qt::Key_Left:
            return {-1, 0};
        case Qt::Key_Right:
            return {1, 0};
        case Qt::Key_Up:
            return {0, -1};
        case Qt::Key_Down:
            return {0, 1};
        default:
            return {};
    }
}

bool Plain(const QKeyEvent& event) {
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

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
    const int pointer = m_editor.Session().Pointer;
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
        const CanvasScale scale(m_editor.View().CellSize, m_editor.Document().IconSize(),
                                devicePixelRatioF());
        QImage device = ToQImage(ScaleCanvas(m_composed, scale));
        device.setDevicePixelRatio(devicePixelRatioF());
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.drawImage(0, 0, device);
    }
    if (m_keyboardFocus && hasFocus()) DrawFocusMarks(painter);
}

void CanvasView::DrawFocusMarks(QPainter& painter) const {
    const QColor accent = palette().color(QPalette::Highlight);
    // Along the edge: over the outer grid line and one pixel of the border cells at every size.
    DrawFocusMark(painter, rect(), accent);
    int cell = m_editor.View().CellSize;
    if (Fractional()) {
        // The cells are whole device pixels there; the frame follows them exactly.
        const double dpr = devicePixelRatioF();
        cell = CanvasScale(cell, m_editor.Document().IconSize(), dpr).DeviceCell;
        painter.scale(1 / dpr, 1 / dpr);
    }
    // Over the cell's grid lines and one pixel inside, so the cell's colour still shows.
    const QPoint at = KeyCell() * cell;
    DrawFocusMark(painter, QRect(at, QSize(cell + 1, cell + 1)), accent);
}

QPoint CanvasView::KeyCell() const {
    const int last = m_editor.Document().IconSize() - 1;
    return {std::clamp(m_keyCell.x(), 0, last), std::clamp(m_keyCell.y(), 0, last)};
}

bool CanvasView::event(QEvent* event) {
    // Without a selection the arrows move the key cell; the window's shortcuts for them move a
    // selection.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!ArrowStep(key.key()).isNull() && Plain(key) && !m_editor.Session().HasSelection()) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void CanvasView::keyPressEvent(QKeyEvent* event) {
    const QPoint step = ArrowStep(event->key());
    if (!step.isNull() && Plain(*event) && !m_editor.Session().HasSelection()) {
        m_keyCell = KeyCell() + step;
        m_keyCell = KeyCell();  // an arrow at the icon's edge leaves the cell where it is
        m_keyboardFocus = true;
        update();
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Space && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
        // A click at the cell's centre: the same stroke, undo step and read-out as the mouse's.
        // Not in the middle of a stroke of the mouse.
        if (!event->isAutoRepeat() && QApplication::mouseButtons() == Qt::NoButton) {
            const int button = mods == Qt::ShiftModifier ? 2 : 1;
            const int cell = m_editor.View().CellSize;
            const QPoint at = KeyCell() * cell + QPoint(cell / 2, cell / 2);
            m_editor.MouseDown(button, at.x(), at.y());
            m_editor.MouseUp(button, at.x(), at.y());
            m_keyboardFocus = true;
            Refresh();
            emit PointerHandled(at);
            if (m_editor.TakeEditMenuRequest()) emit EditMenuRequested(mapToGlobal(at));
        }
        return;
    }
    QWidget::keyPressEvent(event);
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
    const CanvasScale scale(m_editor.View().CellSize, m_editor.Document().IconSize(), dpr);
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
