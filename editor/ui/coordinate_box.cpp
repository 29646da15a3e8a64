/*
 * Builds the coordinate read-out box: a grey sunken panel with two small drawn pictures at the
 * left and a label beside each. The labels' font is shrunk once, at construction, until the widest
 * read-outs fit. Callers set both texts through SetTexts; paintEvent draws only the panel and the
 * pictures, and the labels paint themselves.
 */
#include "editor/ui/coordinate_box.h"
#include "common/widgets/sunken_box.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace glora {

namespace {

const QColor kBoxBack(0xC0, 0xC0, 0xC0);
constexpr int kPictureLeft = 5;
// Leaves 20 pixels after the picture's left edge for its 15-pixel-wide drawing.
constexpr int kLabelLeft = 25;
constexpr int kCoordTop = 8;
constexpr int kSizeTop = 34;

// `ImgXY`: a small cross-hair, the point under the mouse.
void DrawPointPicture(QPainter& p, int x, int y) {
    p.setPen(Qt::black);
    p.drawLine(x + 7, y, x + 7, y + 14);
    p.drawLine(x, y + 7, x + 14, y + 7);
    p.setPen(QColor(0xC0, 0, 0));
    p.drawRect(x + 5, y + 5, 4, 4);
}

// `ImgToXY`: a frame with a diagonal arrow, the size being dragged.
void DrawSizePicture(QPainter& p, int x, int y) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(x, y, 14, 14);
    p.setPen(QColor(0, 0, 0xC0));
    p.drawLine(x + 3, y + 3, x + 11, y + 11);
    p.drawLine(x + 11, y + 11, x + 7, y + 11);
    p.drawLine(x + 11, y + 11, x + 11, y + 7);
}

// The widest read-outs there are ("47, 47" and "48 x 48" are no wider): the labels' type is made
// small enough for them, whatever font the desktop gives.
void FitLabelFont(QLabel& label) {
    QFont font = label.font();
    // Starts at the font's current pixel size and steps down one pixel at a time. At worst the
    // loop ends having set 7 pixels, so a label too small for any size gets the 7-pixel font.
    for (int pixels = QFontInfo(font).pixelSize(); pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(QStringLiteral("88 x 88")) <= label.width() &&
            metrics.horizontalAdvance(QStringLiteral("88, 88")) <= label.width() &&
            metrics.height() <= label.height()) {
            break;
        }
    }
    label.setFont(font);
}

}  // namespace

CoordinateBox::CoordinateBox(QWidget* parent)
    : QWidget(parent), m_lblCoord(new QLabel(this)), m_lblStr(new QLabel(this)) {
    setFixedSize(kWidth, kHeight);
    // Both labels are 16 pixels high and end 2 pixels short of the right edge, 85 - 25 - 2 = 58
    // pixels wide, the width FitLabelFont measures against.
    m_lblCoord->setGeometry(kLabelLeft, kCoordTop, kWidth - kLabelLeft - 2, 16);
    m_lblStr->setGeometry(kLabelLeft, kSizeTop, kWidth - kLabelLeft - 2, 16);
    m_lblCoord->setObjectName("lblCoord");
    m_lblStr->setObjectName("lblStr");
    // Must come after setGeometry, because the fit reads the label's width and height.
    FitLabelFont(*m_lblCoord);
    FitLabelFont(*m_lblStr);
}

void CoordinateBox::SetTexts(const QString& coord, const QString& size) {
    if (m_lblCoord->text() != coord) m_lblCoord->setText(coord);
    if (m_lblStr->text() != size) m_lblStr->setText(size);
}

QString CoordinateBox::CoordText() const {
    return m_lblCoord->text();
}

QString CoordinateBox::SizeText() const {
    return m_lblStr->text();
}

void CoordinateBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintSunkenBox(p, kWidth, kHeight, kBoxBack);
    DrawPointPicture(p, kPictureLeft, kCoordTop);
    DrawSizePicture(p, kPictureLeft, kSizeTop);
}

}  // namespace glora
