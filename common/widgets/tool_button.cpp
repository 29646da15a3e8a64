/*
 * Draws the toolbar button into a persistent RGB32 image and hands mouse handling to
 * ToolButtonState. The state calls back through the ToolButtonHost methods to redraw, raise
 * signals and latch. Qt events are reduced to the state's plain arguments: whether the pointer is
 * inside, x, whether the left button is held, and the width. Each setter changes a field and then
 * redraws. Redraw rebuilds the whole image and schedules a paint; paintEvent only copies the image
 * out, with the focus mark on top.
 */
#include "common/widgets/tool_button.h"

#include <cmath>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

#include "common/widgets/edge_drawing.h"
#include "common/widgets/focus_mark.h"

namespace glora {

TBut::TBut(QWidget* parent) : QWidget(parent) {
    // Mouse tracking delivers moves with no button held, which the hover frame depends on.
    setMouseTracking(true);
    // paintEvent covers the whole widget with the canvas, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    resize(25, 25);
}

void TBut::SetValue(bool v) {
    // An unchanged value returns before both the sweep and the redraw.
    if (v == m_state.value()) return;
    if (QWidget* form = window()) {
        // Any change, on or off, sets every other UniBut in the window to false unless it shows
        // the same picture number. A latched one then runs its own sweep.
        for (UniBut* other : form->findChildren<UniBut*>()) {
            if (other != this && other->Ind() != m_ind) other->SetValue(false);
        }
    }
    m_state.SetStoredValue(v);
    Redraw();
}

void TBut::SetDropDown(bool on) {
    m_state.SetDropDown(on);
    Redraw();
}

void TBut::SetInd(int ni) {
    m_ind = ni;
    if (ni != 0) Redraw();
}

void TBut::SetImageList(const cVBALImageList* images) {
    m_images = images;
    Redraw();
}

void TBut::SetSystemColors(const SystemColors& colors) {
    m_colors = colors;
    Redraw();
}

void TBut::Redraw() {
    // The canvas exists only once resizeEvent has made it; before that nothing is drawn.
    if (m_canvas.isNull()) return;
    m_canvas.fill(BackColor());
    const int width = m_canvas.width();
    const int height = m_canvas.height();
    const int partWidth = m_state.PartWidth(width);
    const int partHeight = height;
    const int over = m_state.CurButPres();
    const QColor& shadow = m_colors.buttonShadow;
    const QColor& highlight = m_colors.buttonHighlight;

    if (m_state.value()) {
        if (over >= 0) {
            // The checker of a latched button under the mouse: highlight where x + y is odd.
            for (int y = 1; y < height - 1; ++y) {
                // Writing scan lines as QRgb relies on the canvas being Format_RGB32, as
                // resizeEvent makes it. The checker spans the whole inner width, the arrow part
                // included.
                auto* row = reinterpret_cast<QRgb*>(m_canvas.scanLine(y));
                for (int x = 1; x < width - 1; ++x) {
                    row[x] = ((x + y) % 2 ? highlight : m_colors.buttonFace).rgb();
                }
            }
        }
        // A latched button always gets a sunken main frame, drawn after the checker so the frame
        // edges stay visible.
        DrawThinFrame(m_canvas, 0, 0, partWidth, partHeight, true, shadow, highlight);
    } else if (over >= 0) {
        // When hovered, the frame is raised, or sunken while the main part is pressed.
        DrawThinFrame(m_canvas, 0, 0, partWidth, partHeight, over == kButPressed, shadow,
                      highlight);
    }

    if (m_state.DropDown()) {
        if (over >= 0) {
            DrawThinFrame(m_canvas, partWidth, 0, kArrowPartWidth, partHeight,
                          m_state.ArrowPressed(), shadow, highlight);
        }
        // Rows of 5, 3 and 1 pixels under the middle of the part.
        const int cy = static_cast<int>(std::nearbyint(partHeight / 2.0));
        // cy comes from nearbyint, which rounds halves to even, so a height of 25 gives 12. x0
        // starts the widest row two pixels into the arrow part.
        const int x0 = partWidth + 2;
        HorizontalLine(m_canvas, x0, x0 + 5, cy, Qt::black);
        HorizontalLine(m_canvas, x0 + 1, x0 + 4, cy + 1, Qt::black);
        HorizontalLine(m_canvas, x0 + 2, x0 + 3, cy + 2, Qt::black);
    }

    if (m_ind != 0 && m_images != nullptr) {
        const int offset = m_state.PictureOffset();
        // The picture is centred in the main part, for example (27 - 16) / 2 = 5 for a drop-down
        // button 37 wide, plus one pixel while pressed or latched.
        QPainter p(&m_canvas);
        // A number outside the list draws nothing; the list reports it as error 9.
        (void)m_images->DrawImage(p, m_ind, (partWidth - 16) / 2 + offset,
                                  (partHeight - 16) / 2 + offset);
    }
    // This only schedules a paint; FlushPaint forces one at once.
    update();
}

void TBut::FlushPaint() {
    // repaint paints now, then pending non-input events run, so the sunken arrow is on screen
    // before the drop-down handler runs, and no mouse or key input is handled mid-press.
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TBut::FocusParent() {
    // Focus goes to the parent after a click; with no parent, nothing happens.
    if (QWidget* p = parentWidget()) p->setFocus(Qt::OtherFocusReason);
}

void TBut::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_canvas);
    // Over the drawing, so no redraw of the button's states has to know about it.
    if (m_keyboardFocus && hasFocus())
        DrawFocusMark(p, rect().adjusted(1, 1, -1, -1), palette().color(QPalette::Highlight));
}

void TBut::focusInEvent(QFocusEvent* event) {
    // The flag is recomputed from the event on both focus in and focus out, and update repaints so
    // the mark appears or goes.
    m_keyboardFocus = ShowsFocusMark(*event, m_keyboardFocus);
    update();
    QWidget::focusInEvent(event);
}

void TBut::focusOutEvent(QFocusEvent* event) {
    m_keyboardFocus = ShowsFocusMark(*event, m_keyboardFocus);
    update();
    QWidget::focusOutEvent(event);
}

void TBut::resizeEvent(QResizeEvent*) {
    // Every resize makes a new canvas of the new size and redraws it whole.
    m_canvas = QImage(size(), QImage::Format_RGB32);
    Redraw();
}

void TBut::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // A move outside rect() arrives while a button is held and counts as leaving, so dragging out
    // cancels a press.
    m_state.MouseMove(*this, rect().contains(pos), pos.x(),
                      (event->buttons() & Qt::LeftButton) != 0, width());
}

void TBut::leaveEvent(QEvent*) {
    // x = -1 is never read when the pointer is not over the button.
    m_state.MouseMove(*this, false, -1, false, width());
}

void TBut::mousePressEvent(QMouseEvent* event) {
    // Any button other than left or right counts as 4.
    const int button = event->button() == Qt::LeftButton    ? 1
                       : event->button() == Qt::RightButton ? 2
                                                            : 4;
    m_state.MouseDown(*this, button, event->position().toPoint().x(), width());
}

void TBut::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt delivers the second click of a double click here instead of as a press. Passing it on
    // sets Pressed again, so its release still raises Click.
    mousePressEvent(event);
}

void TBut::mouseReleaseEvent(QMouseEvent* event) {
    const int button = event->button() == Qt::LeftButton    ? 1
                       : event->button() == Qt::RightButton ? 2
                                                            : 4;
    m_state.MouseUp(*this, button);
}

}  // namespace glora
