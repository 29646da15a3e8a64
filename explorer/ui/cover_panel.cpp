#include "explorer/ui/cover_panel.h"

#include <QPainter>

namespace glora {

CoverPanel::CoverPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    hide();
}

void CoverPanel::SetMode(Mode mode) {
    m_mode = mode;
    m_fraction = 0;
    setVisible(mode != Mode::kHidden);
    if (isVisible()) raise();
    update();
}

void CoverPanel::SetFraction(double fraction) {
    m_fraction = std::clamp(fraction, 0.0, 1.0);
    update();
}

void CoverPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xC5, 0xC5, 0xC5));
    const int w = width(), h = height();
    if (m_mode == Mode::kNothingFound) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawLine(0, 0, w - 1, h - 1);
        p.drawLine(w - 1, 0, 0, h - 1);
        return;
    }
    // The progress picture: half the panel's width, a tenth of its height, centred; the part
    // not yet reached is covered by a curtain in the window colour.
    const QRect bar((w - w / 2) / 2, (h - h / 10) / 2, w / 2, h / 10);
    QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
    gradient.setColorAt(0, QColor(0x67, 0x7D, 0xD9));
    gradient.setColorAt(1, QColor(0xD6, 0xDF, 0xF7));
    p.fillRect(bar, gradient);
    const int offset = static_cast<int>(std::lround(bar.width() * m_fraction));
    p.fillRect(QRect(bar.left() + offset, bar.top(), bar.width() - offset, bar.height()),
               palette().color(QPalette::Window));
}

}  // namespace glora
