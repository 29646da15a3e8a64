/*
 * Draws the two small pictures shown beside the colour choice. ColorBoxView keeps a ColorBox and a
 * QImage rendered from it, renders again only when SetBox gets a different box, and paints that
 * image inside a two-tone border. MousePicture draws a rounded mouse outline with its left or
 * right button filled.
 */
#include "editor/ui/color_box_view.h"

#include <QPainter>
#include <QPainterPath>

#include "common/widgets/surface_image.h"

namespace glora {

ColorBoxView::ColorBoxView(QWidget* parent) : QWidget(parent) {
    // The widget is the picture plus kBorder on every side, so with kBorder 1 it is two pixels
    // wider and taller than the box picture.
    setFixedSize(kColorBoxWidth + 2 * kBorder, kColorBoxHeight + 2 * kBorder);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_image = ToQImage(RenderColorBox(m_box));
}

void ColorBoxView::SetBox(const ColorBox& box) {
    if (box == m_box && !m_image.isNull()) return;
    m_box = box;
    m_image = ToQImage(RenderColorBox(box));
    update();
}

void ColorBoxView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A thin sunken border, so a white box still shows on the white form.
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(QColor(0xE0, 0xE0, 0xE0));
    p.drawLine(width() - 1, 1, width() - 1, height() - 1);
    p.drawLine(1, height() - 1, width() - 1, height() - 1);
    p.drawImage(kBorder, kBorder, m_image);
}

MousePicture::MousePicture(bool rightButton, QWidget* parent)
    : QWidget(parent), m_right(rightButton) {
    setFixedSize(14, 19);
}

void MousePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(1.5, 1.5, 11, 16);
    QPainterPath outline;
    outline.addRoundedRect(body, 5, 5);
    p.fillPath(outline, Qt::white);
    // The button of this box, filled.
    QPainterPath button;
    // The filled button is the part of the body left or right of x = 7 and above y = 8, clipped to
    // the rounded outline so its corner follows the curve.
    button.addRect(m_right ? QRectF(7, 1.5, 5.5, 6.5) : QRectF(1.5, 1.5, 5.5, 6.5));
    p.fillPath(outline.intersected(button), QColor(0x40, 0x40, 0xC0));
    p.setPen(QPen(Qt::black, 1));
    p.drawPath(outline);
    p.drawLine(QPointF(7, 1.5), QPointF(7, 8));
    p.drawLine(QPointF(1.5, 8), QPointF(12.5, 8));
}

}  // namespace glora
