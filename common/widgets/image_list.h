#pragma once

#include <vector>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include "common/widgets/system_colors.h"
#include "platform/io/status.h"

namespace glora {

// The toolbar's picture list: a strip of 16 x 16 pictures side by side, cut apart once, with
// one colour (magenta) standing for transparent. Keys are 1-based picture numbers.
class cVBALImageList {
  public:
    static constexpr int kPictureSize = 16;
    static constexpr QRgb kMaskColor = 0xFFFF00FF;

    // Replaces any pictures held by those of `strip`; a partial picture at the right end is
    // dropped. False (and an empty list) for a strip smaller than one picture.
    bool AddFromImage(const QImage& strip, QRgb maskColor = kMaskColor);
    int ListCount() const { return static_cast<int>(m_items.size()); }

    // Key k in 1 to ListCount gives k - 1; any other key is error 9 (subscript out of range).
    struct IndexResult {
        Status status;
        int index = -1;
    };
    IndexResult ItemIndex(int vKey) const;

    // Draws picture `vKey` with its top-left corner at (xPixels, yPixels). Selected and cut
    // pictures are blended half with a colour; disabled ones are drawn embossed in grey.
    Status DrawImage(QPainter& painter, int vKey, int xPixels, int yPixels, bool bDisabled = false,
                     bool bSelected = false, bool bCut = false) const;
    // Picture number `lIndex` (0-based) on its own; a null pixmap when there is none.
    QPixmap ItemPicture(int lIndex) const;

    void SetSystemColors(const SystemColors& colors) { m_colors = colors; }

  private:
    std::vector<QImage> m_items;  // ARGB32, transparent where the strip had the mask colour
    SystemColors m_colors;
};

}  // namespace glora
