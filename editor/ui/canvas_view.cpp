/*
 * Joins the editor's composed canvas to the screen and to input. Refresh is the central step: it
 * recomposes into m_composed, converts that to m_image, refits the scroll bars and changes the
 * cursor only when the editor's pointer number has changed. Mouse events are mapped to canvas
 * pixels through ToCanvas before they reach the editor, and each ends in AfterEvent. m_scroll is
 * the single scroll state; the bars mirror it with their signals blocked, so setting a bar does
 * not loop back into ScrollTo. At a fractional device pixel ratio each paint rescales the composed
 * surface.
 */
#include "editor/ui/canvas_view.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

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

// The keypad flag is masked off so keypad arrows count as plain; Shift, Ctrl, Alt or Meta makes a
// key not plain.
bool Plain(const QKeyEvent& event) {
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The scroll bars lie over the canvas's right and bottom edges, only while it does not fit.
constexpr int kBarBreadth = 12;

}  // namespace

CanvasView::CanvasView(Editor& editor, QWidget* parent) : QWidget(parent), m_editor(editor) {
    setFixedSize(kCanvasSurfaceSize, kCanvasSurfaceSize);
    // Moves must reach the editor even with no button held.
    setMouseTracking(true);
    // The widget promises to paint every pixel itself, which is why paintEvent fills the
    // background whenever the canvas leaves part of the widget uncovered.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A cross for every pointer number until SetPointerCursors supplies the real ones.
    m_cursors.fill(QCursor(Qt::CrossCursor));
    m_hBar = new QScrollBar(Qt::Horizontal, this);
    m_vBar = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {m_hBar, m_vBar}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setCursor(Qt::ArrowCursor);
        bar->hide();
        // A bar drag goes through ScrollTo, which clamps, repaints and emits ViewMoved.
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            ScrollTo({m_hBar->value(), m_vBar->value()});
        });
    }
    m_hBar->setObjectName("canvasHScroll");
    m_vBar->setObjectName("canvasVScroll");
    // Runs after both bars exist, since FitScrolling sets them up.
    Refresh();
}

QSize CanvasView::DrawnSize() const {
    const EditorView& view = m_editor.View();
    // At a whole-number scale the canvas is Extent() + 1 widget pixels square; at a fractional one
    // the device extent is divided by the ratio and rounded up, so 601 device pixels at 1.25 give
    // 481.
    if (!Fractional()) return {view.Extent() + 1, view.Extent() + 1};
    const CanvasScale scale(view.CellSize, m_editor.Document().IconSize(), devicePixelRatioF());
    const int side = static_cast<int>(std::ceil(scale.DeviceExtent() / devicePixelRatioF()));
    return {side, side};
}

void CanvasView::FitScrolling() {
    const QSize drawn = DrawnSize();
    // Whether a bar is needed is decided against the full widget, before either bar's breadth is
    // taken off.
    const bool wide = drawn.width() > width();
    const bool tall = drawn.height() > height();
    // Each bar takes its breadth from the other direction's room.
    const int roomX = width() - (tall ? kBarBreadth : 0);
    const int roomY = height() - (wide ? kBarBreadth : 0);
    // Without the blockers, setRange and setValue could emit valueChanged and re-enter ScrollTo.
    const QSignalBlocker blockH(m_hBar);
    const QSignalBlocker blockV(m_vBar);
    m_hBar->setVisible(wide);
    m_vBar->setVisible(tall);
    m_hBar->setGeometry(0, height() - kBarBreadth, roomX, kBarBreadth);
    m_vBar->setGeometry(width() - kBarBreadth, 0, kBarBreadth, roomY);
    // With a 481 x 481 view and a 600 x 600 drawing both bars show, roomX is 469 and the
    // horizontal range is 0 to 131; a canvas that fits gets range 0.
    m_hBar->setRange(0, std::max(0, drawn.width() - roomX));
    m_vBar->setRange(0, std::max(0, drawn.height() - roomY));
    m_hBar->setPageStep(roomX);
    m_vBar->setPageStep(roomY);
    m_hBar->setSingleStep(std::max(1, m_editor.View().CellSize));
    m_vBar->setSingleStep(std::max(1, m_editor.View().CellSize));
    // A zoom out that shrinks the range pulls the offset back inside it, down to (0, 0) when the
    // canvas fits.
    m_scroll = {std::clamp(m_scroll.x(), 0, m_hBar->maximum()),
                std::clamp(m_scroll.y(), 0, m_vBar->maximum())};
    m_hBar->setValue(m_scroll.x());
    m_vBar->setValue(m_scroll.y());
}

void CanvasView::ScrollTo(QPoint offset) {
    const QPoint clamped{std::clamp(offset.x(), 0, m_hBar->maximum()),
                         std::clamp(offset.y(), 0, m_vBar->maximum())};
    // An offset that clamps to the current one does nothing and emits no ViewMoved.
    if (clamped == m_scroll) return;
    m_scroll = clamped;
    const QSignalBlocker blockH(m_hBar);
    const QSignalBlocker blockV(m_vBar);
    m_hBar->setValue(m_scroll.x());
    m_vBar->setValue(m_scroll.y());
    update();
    emit ViewMoved();
}

void CanvasView::Zoom(int direction, std::optional<QPoint> anchor) {
    const QPoint at = anchor.value_or(QPoint(width() / 2, height() / 2));
    const int before = m_editor.View().CellSize;
    // The icon pixel under the anchor, in fractions of a cell, stays under it.
    const double cellX = (at.x() + m_scroll.x()) / static_cast<double>(before);
    const double cellY = (at.y() + m_scroll.y()) / static_cast<double>(before);
    const bool zoomed = direction > 0   ? m_editor.ZoomIn()
                        : direction < 0 ? m_editor.ZoomOut()
                                        : m_editor.ZoomToFit();
    if (!zoomed) return;
    const int after = m_editor.View().CellSize;
    // Refresh must come first so the bars' maxima fit the new size before ScrollTo clamps against
    // them.
    Refresh();
    ScrollTo({static_cast<int>(std::lround(cellX * after)) - at.x(),
              static_cast<int>(std::lround(cellY * after)) - at.y()});
    // Emitted even when ScrollTo left the offset unchanged, so rulers still learn of the new zoom.
    emit ViewMoved();
}

void CanvasView::wheelEvent(QWheelEvent* event) {
    // Whole notches only: a delta below 120, as fine-grained devices send, gives 0 and moves
    // nothing.
    const QPoint steps = event->angleDelta() / 120;
    if (event->modifiers() & Qt::ControlModifier) {
        if (steps.y() != 0) Zoom(steps.y() > 0 ? 1 : -1, event->position().toPoint());
        event->accept();
        return;
    }
    // Shift turns the wheel sideways, as scroll areas do.
    const bool sideways = (event->modifiers() & Qt::ShiftModifier) || steps.y() == 0;
    // Three cells per notch: one notch at 8-pixel cells scrolls 24 pixels, and a positive delta
    // moves toward the origin.
    const int amount = (sideways ? (steps.x() != 0 ? steps.x() : steps.y()) : steps.y()) * 3 *
                       std::max(1, m_editor.View().CellSize);
    if (sideways) {
        ScrollTo(m_scroll - QPoint(amount, 0));
    } else {
        ScrollTo(m_scroll - QPoint(0, amount));
    }
    event->accept();
}

void CanvasView::SetPointerCursors(const std::array<QCursor, 6>& cursors) {
    m_cursors = cursors;
    // Forgetting the shown pointer makes Refresh apply the new cursor even if the pointer number
    // is unchanged.
    m_shownPointer = -1;
    Refresh();
}

void CanvasView::Refresh() {
    m_editor.ComposeCanvas(m_composed);
    m_image = ToQImage(m_composed);
    FitScrolling();
    const int pointer = m_editor.Session().Pointer;
    // A pointer number outside the array leaves the current cursor in place.
    if (pointer != m_shownPointer && pointer >= 0 && pointer < static_cast<int>(m_cursors.size())) {
        setCursor(m_cursors[static_cast<std::size_t>(pointer)]);
        m_shownPointer = pointer;
    }
    update();
}

// A ratio of 1.25 is fractional, 2.0 is not.
bool CanvasView::Fractional() const {
    const double dpr = devicePixelRatioF();
    return dpr != std::floor(dpr);
}

void CanvasView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // What the canvas leaves of its place (a small icon zoomed out) is window background.
    const QSize drawn = DrawnSize();
    // At a fractional scale the rounded-up drawn size can leave edge pixels uncovered, so the
    // background is filled then too.
    if (drawn.width() < width() || drawn.height() < height() || Fractional()) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
    }
    painter.translate(-m_scroll);
    if (!Fractional()) {
        painter.drawImage(0, 0, m_image);
    } else {
        // Drawn at device resolution with equal cells.
        const CanvasScale scale(m_editor.View().CellSize, m_editor.Document().IconSize(),
                                devicePixelRatioF());
        // The surface is rescaled on every paint rather than cached.
        QImage device = ToQImage(ScaleCanvas(m_composed, scale));
        device.setDevicePixelRatio(devicePixelRatioF());
        painter.drawImage(0, 0, device);
    }
    // The marks show only while focused and only when the focus came from the keyboard.
    if (m_keyboardFocus && hasFocus()) DrawFocusMarks(painter);
}

void CanvasView::DrawFocusMarks(QPainter& painter) const {
    const QColor accent = palette().color(QPalette::Highlight);
    // Along the edge: over the outer grid line and one pixel of the border cells at every size.
    DrawFocusMark(
        painter, QRect(QPoint(0, 0), DrawnSize()).intersected(rect().translated(m_scroll)), accent);
    int cell = m_editor.View().CellSize;
    if (Fractional()) {
        // The cells are whole device pixels there; the frame follows them exactly.
        const double dpr = devicePixelRatioF();
        cell = CanvasScale(cell, m_editor.Document().IconSize(), dpr).DeviceCell;
        // The scroll translation stays in widget pixels; only what follows is drawn in device
        // pixels.
        painter.scale(1 / dpr, 1 / dpr);
    }
    // Over the cell's grid lines and one pixel inside, so the cell's colour still shows.
    const QPoint at = KeyCell() * cell;
    DrawFocusMark(painter, QRect(at, QSize(cell + 1, cell + 1)), accent);
}

QPoint CanvasView::KeyCell() const {
    const int last = m_editor.Document().IconSize() - 1;
    // Clamping on every read keeps the cell inside the icon even if the icon becomes smaller.
    return {std::clamp(m_keyCell.x(), 0, last), std::clamp(m_keyCell.y(), 0, last)};
}

bool CanvasView::event(QEvent* event) {
    // Without a selection the arrows move the key cell; the window's shortcuts for them move a
    // selection.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // Accepting the override makes the arrow arrive as a key press here instead of firing the
        // window's shortcut.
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
        // A zoomed canvas scrolls to keep the key cell in sight.
        const int cell = m_editor.View().CellSize;
        // Both rectangles are in canvas pixels, since m_scroll is the visible rectangle's
        // top-left.
        const QRect seen(m_scroll, size());
        const QRect wanted(KeyCell() * cell, QSize(cell + 1, cell + 1));
        QPoint to = m_scroll;
        if (wanted.left() < seen.left()) to.setX(wanted.left());
        // A frame ending at 488 in a 481-wide view scrolls to 488 - 481 + 1 = 8; ScrollTo clamps
        // the result.
        if (wanted.right() > seen.right()) to.setX(wanted.right() - width() + 1);
        if (wanted.top() < seen.top()) to.setY(wanted.top());
        if (wanted.bottom() > seen.bottom()) to.setY(wanted.bottom() - height() + 1);
        ScrollTo(to);
        // Repaints for the frame's move even when ScrollTo did not scroll.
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
            // The centre of the key cell in canvas pixels: cell (3, 2) at 8-pixel cells gives (28,
            // 20).
            const QPoint at = KeyCell() * cell + QPoint(cell / 2, cell / 2);
            m_editor.MouseDown(button, at.x(), at.y());
            m_editor.MouseUp(button, at.x(), at.y());
            m_keyboardFocus = true;
            Refresh();
            emit PointerHandled(at);
            // Subtracting the scroll turns the canvas point back into widget pixels before mapping
            // to global.
            if (m_editor.TakeEditMenuRequest()) emit EditMenuRequested(mapToGlobal(at - m_scroll));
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
    // At a whole-number scale canvas pixels are widget pixels offset by the scroll; otherwise the
    // scrolled position is taken to device pixels and mapped back through the same CanvasScale
    // layout used for drawing.
    pos += m_scroll;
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
    // Every mouse event, moves included, recomposes the canvas.
    Refresh();
    // The signal carries the widget position, not the canvas one.
    emit PointerHandled(event->position().toPoint());
    if (m_editor.TakeEditMenuRequest()) {
        emit EditMenuRequested(event->globalPosition().toPoint());
    }
}

}  // namespace glora
