/*
 * Cuts a horizontal strip into 16-pixel square pictures, clearing mask-coloured pixels to
 * transparent, and draws them by 1-based key plainly, blended or embossed. ItemIndex turns a key
 * into a vector index or an error status that DrawImage passes back; ItemPicture takes a 0-based
 * index instead. The system colours set beforehand supply the embossing and cut-blend colours.
 */
#include "common/widgets/image_list.h"

#include <QCoreApplication>

namespace glora {

bool cVBALImageList::AddFromImage(const QImage& strip, QRgb maskColor) {
    // Clearing first means a strip that is too small leaves the list empty rather than holding the
    // old pictures.
    m_items.clear();
    if (strip.height() < kPictureSize || strip.width() < kPictureSize) return false;
    const QImage source = strip.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced opaque on both sides of the comparison, so 0x00FF00FF and 0xFFFF00FF both
    // count as the mask and become fully transparent.
    const QRgb mask = maskColor | 0xFF000000u;
    // Steps by 16 while a whole picture fits: a 40-wide strip gives pictures at 0 and 16, and its
    // last 8 columns are dropped.
    for (int i = 0; i + kPictureSize <= source.width(); i += kPictureSize) {
        QImage item = source.copy(i, 0, kPictureSize, kPictureSize);
        for (int y = 0; y < kPictureSize; ++y) {
            auto* row = reinterpret_cast<QRgb*>(item.scanLine(y));
            for (int x = 0; x < kPictureSize; ++x) {
                if ((row[x] | 0xFF000000u) == mask) row[x] = 0;
            }
        }
        m_items.push_back(std::move(item));
    }
    return true;
}

cVBALImageList::IndexResult cVBALImageList::ItemIndex(int vKey) const {
    if (vKey >= 1 && vKey <= ListCount()) return {Status::Ok(), vKey - 1};
    const QString source = QCoreApplication::applicationName() + QStringLiteral(".vbalImageList");
    return {Status::Error("error 9: subscript out of range (" + source.toStdString() + ")"), -1};
}

Status cVBALImageList::DrawImage(QPainter& painter, int vKey, int xPixels, int yPixels,
                                 bool bDisabled, bool bSelected, bool bCut) const {
    const IndexResult found = ItemIndex(vKey);
    if (!found.status) return found.status;
    const QImage& item = m_items[static_cast<std::size_t>(found.index)];
    if (bDisabled) {
        // Embossed: the picture's shape in highlight one pixel down-right, then in shadow.
        QImage shape(item.size(), QImage::Format_ARGB32);
        // The highlight pass is drawn one pixel down-right first, then the shadow pass covers it
        // at the exact spot, leaving only the offset edge lit.
        for (int pass = 0; pass < 2; ++pass) {
            const QColor c = pass == 0 ? m_colors.buttonHighlight : m_colors.buttonShadow;
            shape.fill(Qt::transparent);
            for (int y = 0; y < item.height(); ++y) {
                for (int x = 0; x < item.width(); ++x) {
                    if (qAlpha(item.pixel(x, y)) != 0) shape.setPixelColor(x, y, c);
                }
            }
            painter.drawImage(xPixels + (pass == 0 ? 1 : 0), yPixels + (pass == 0 ? 1 : 0), shape);
        }
        return Status::Ok();
    }
    if (bSelected || bCut) {
        // Cut wins when both flags are set; each visible channel is averaged with the colour, so
        // red 200 against navy's 0 gives 100.
        const QColor blend = bCut ? m_colors.window : QColor(0x00, 0x00, 0x80);
        QImage mixed = item;
        for (int y = 0; y < mixed.height(); ++y) {
            for (int x = 0; x < mixed.width(); ++x) {
                const QRgb p = mixed.pixel(x, y);
                if (qAlpha(p) == 0) continue;
                mixed.setPixel(x, y,
                               qRgb((qRed(p) + blend.red()) / 2, (qGreen(p) + blend.green()) / 2,
                                    (qBlue(p) + blend.blue()) / 2));
            }
        }
        painter.drawImage(xPixels, yPixels, mixed);
        return Status::Ok();
    }
    painter.drawImage(xPixels, yPixels, item);
    return Status::Ok();
}

QPixmap cVBALImageList::ItemPicture(int lIndex) const {
    if (lIndex < 0 || lIndex >= ListCount()) return {};
    return QPixmap::fromImage(m_items[static_cast<std::size_t>(lIndex)]);
}

}  // namespace glora
