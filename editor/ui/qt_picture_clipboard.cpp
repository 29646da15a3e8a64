/*
 * Exchanges pictures with the Qt clipboard. Reading prefers the editor's own planes format and
 * falls back to any image when that format is absent or fails to decode. Writing offers both a
 * flat image and the planes. FromImage turns a foreign image into an image and, when it has alpha,
 * a mask. FrmPasteOptions maps the FrmPaste dialog's choice to PasteFit, and any other choice
 * cancels.
 */
#include "editor/ui/qt_picture_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include "common/widgets/surface_image.h"
#include "editor/model/plane_clip_format.h"
#include "editor/ui/frm_paste.h"

namespace glora {

namespace {

Color FromQRgb(QRgb c) {
    return Rgb(static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
               static_cast<std::uint8_t>(qBlue(c)));
}

}  // namespace

// The clipboard is fetched once; every method checks it for null before use.
QtPictureClipboard::QtPictureClipboard() : m_clipboard(QApplication::clipboard()) {}

bool QtPictureClipboard::HasPicture() const {
    const QMimeData* data = m_clipboard != nullptr ? m_clipboard->mimeData() : nullptr;
    if (data == nullptr) return false;
    return data->hasFormat(QString::fromLatin1(kPlanesMimeType)) || data->hasImage();
}

std::optional<ClipboardPicture> QtPictureClipboard::ReadPicture() {
    const QMimeData* data = m_clipboard != nullptr ? m_clipboard->mimeData() : nullptr;
    if (data == nullptr) return std::nullopt;
    const QString own = QString::fromLatin1(kPlanesMimeType);
    if (data->hasFormat(own)) {
        const QByteArray bytes = data->data(own);
        std::optional<ClipboardPicture> planes =
            DecodeClipPlanes(ByteView(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())));
        // A failed decode falls through to the plain image.
        if (planes) return planes;
    }
    if (!data->hasImage()) return std::nullopt;
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull()) return std::nullopt;
    return FromImage(image);
}

ClipboardPicture QtPictureClipboard::FromImage(const QImage& source) {
    // ARGB32 lets each row be read as QRgb; `alpha` comes from the source because the converted
    // format always has an alpha channel.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const bool alpha = source.hasAlphaChannel();
    const int w = image.width();
    const int h = image.height();
    ClipboardPicture p;
    p.kind = alpha ? ClipboardPicture::Kind::kAlpha : ClipboardPicture::Kind::kPlain;
    p.image = Surface(w, h, kWhite);
    if (alpha) p.mask = Surface(w, h, kWhite, /*monochrome=*/true);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = row[x];
            if (!alpha) {
                p.image.SetPixel(x, y, FromQRgb(c));
                continue;
            }
            // Flattened over white for Paste Opaque; the mask keeps what alpha hides.
            const int a = qAlpha(c);
            // This blends each channel over white: a = 255 keeps v, a = 0 gives 255, and v = 0
            // with a = 128 gives (0 + 255 * 127) / 255 = 127.
            auto over = [a](int v) {
                return static_cast<std::uint8_t>((v * a + 255 * (255 - a)) / 255);
            };
            p.image.SetPixel(x, y, Rgb(over(qRed(c)), over(qGreen(c)), over(qBlue(c))));
            // The mask starts white, and only pixels with alpha of at least 128 turn black (128
            // does, 127 does not).
            if (a >= 128) p.mask.SetPixel(x, y, kBlack);
        }
    }
    return p;
}

void QtPictureClipboard::WritePicture(const Surface& mask, const Surface& image) {
    if (m_clipboard == nullptr) return;
    auto* data = new QMimeData;
    // Other programs get the composite over white; the planes keep the mask and image apart for
    // the editor.
    data->setImageData(ToQImage(CompositeOverWhite(mask, image)));
    const std::vector<std::uint8_t> planes = EncodeClipPlanes(mask, image);
    data->setData(QString::fromLatin1(kPlanesMimeType),
                  QByteArray(reinterpret_cast<const char*>(planes.data()),
                             static_cast<qsizetype>(planes.size())));
    // setMimeData takes ownership of the QMimeData.
    m_clipboard->setMimeData(data);
}

PasteFit FrmPasteOptions::AskPasteFit() {
    FrmPaste dialog(m_language, m_parent);
    dialog.exec();
    // The exec result is ignored; only PasteChoice decides, and anything but the two shrink
    // choices cancels.
    switch (dialog.PasteChoice()) {
        case FrmPaste::kShrinkToFit:
            return PasteFit::kShrinkToFit;
        case FrmPaste::kShrinkKeepAspect:
            return PasteFit::kKeepAspect;
        default:
            return PasteFit::kCancelled;
    }
}

}  // namespace glora
