#include "editor/ui/preview_box.h"

#include <algorithm>

#include <QPainter>

#include "common/widgets/sunken_box.h"
#include "common/widgets/surface_image.h"

namespace glora {

namespace {
const QColor kBoxBack(0xC0, 0xC0, 0xC0);
}

PreviewBox::PreviewBox(QWidget* parent) : QWidget(parent) {
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect PreviewBox::IconRect(int n) {
    return QRect(kWidth / 2 - n / 2, kHeight / 2 - n / 2, n, n);
}

void PreviewBox::SetPreview(const Surface& picIcon) {
    m_icon = ToQImage(picIcon);
    update();
}

void PreviewBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A quiet bevel stands in for the box's fixed background picture.
    PaintSunkenBox(p, kWidth, kHeight, kBoxBack);
    const int n = m_icon.width();
    if (n == 0) return;
    // An icon larger than the box is shown whole, scaled down smoothly.
    const int shown = std::min(n, kHeight - 8);
    const QRect icon = IconRect(shown);
    p.fillRect(icon.adjusted(-2, -2, 2, 2), Qt::white);
    if (shown == n) {
        p.drawImage(icon.topLeft(), m_icon);
    } else {
        p.drawImage(icon.topLeft(),
                    m_icon.scaled(shown, shown, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

}  // namespace glora
