#include "editor/ui/grey_ramp_view.h"

#include <cmath>

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

#include "common/widgets/focus_mark.h"
#include "common/widgets/mouse_buttons.h"
#include "editor/model/editor.h"
#include "editor/model/palette_panel.h"

namespace glora {

GreyRampView::GreyRampView(Editor& editor, QWidget* parent)
    : QWidget(parent),
      m_editor(editor),
      m_ramp(kGreyRampWidth, kGreyRampHeight, QImage::Format_RGB32) {
    setFixedSize(kGreyRampWidth, kGreyRampHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    // DrawGreyRamp: one line per grey level, drawn once.
    for (int y = 0; y < kGreyRampHeight; ++y) {
        const int g = GreyLevel(y);
        auto* row = reinterpret_cast<QRgb*>(m_ramp.scanLine(y));
        for (int x = 0; x < kGreyRampWidth; ++x) row[x] = qRgb(g, g, g);
    }
}

void GreyRampView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_ramp);
    if (!m_keyboardFocus || !hasFocus()) return;
    const QColor accent = palette().color(QPalette::Highlight);
    DrawFocusMark(p, rect(), accent);
    // The line Space picks: a bar across in the focus colour, with the grey itself left
    // showing at its middle.
    const int line = m_editor.Palette().GreyKeyLine();
    p.fillRect(QRect(2, line, width() - 4, 1), accent);
    const int g = GreyLevel(line);
    p.fillRect(QRect(width() / 2 - 4, line, 8, 1), QColor(g, g, g));
}

void GreyRampView::focusInEvent(QFocusEvent* event) {
    m_keyboardFocus = ShowsFocusMark(*event, m_keyboardFocus);
    update();
    QWidget::focusInEvent(event);
}

void GreyRampView::focusOutEvent(QFocusEvent* event) {
    m_keyboardFocus = ShowsFocusMark(*event, m_keyboardFocus);
    update();
    QWidget::focusOutEvent(event);
}

void GreyRampView::Pick(int button, double y) {
    m_editor.PickGrey(button, static_cast<int>(std::nearbyint(y)));
    emit ColorPicked();
}

void GreyRampView::mousePressEvent(QMouseEvent* event) {
    const int button = MouseButtonNumber(event->button());
    if (button != kLeftButton && button != kRightButton) return;
    m_heldButton = button;
    Pick(button, event->position().y());
}

void GreyRampView::mouseMoveEvent(QMouseEvent* event) {
    // Qt keeps the mouse grabbed while the button is held; the ramp row is clamped by the model.
    if (m_heldButton == 0) return;
    if (!(MouseButtonMask(event->buttons()) & m_heldButton)) return;
    Pick(m_heldButton, event->position().y());
}

void GreyRampView::mouseReleaseEvent(QMouseEvent* event) {
    if (MouseButtonNumber(event->button()) == m_heldButton) m_heldButton = 0;
}

}  // namespace glora
