/*
 * Fills a vertical, non-wrapping icon list with one entry per image of a multi-image file, and
 * reports a click by its row. ShowImages rebuilds every entry and then selects through
 * SelectImage. Both block the widget's signals while they change the list, so only a user's click
 * reaches ImageClicked.
 */
#include "editor/ui/image_strip_view.h"

#include <QSignalBlocker>

#include "codec/export_picture.h"
#include "codec/mask_alpha.h"
#include "common/widgets/surface_image.h"

namespace glora {

namespace {

constexpr int kPictureSide = 32;

// The image over white, scaled down smoothly to the strip's picture size.
QIcon PictureOf(const IconImage& image) {
    // An undecoded image, or one whose colour plane is empty, gets an empty icon, so its entry
    // shows only its size text.
    if (!image.Decoded()) return {};
    const IconPlanes planes = PlanesOfImage(image);
    if (planes.Color.IsEmpty()) return {};
    QImage picture = ToQImage(CompositeOverWhite(planes.Mask, planes.Color));
    // Only larger images are scaled, and they keep their aspect: a 48×24 image becomes 32×16,
    // while a 16×16 one stays as it is.
    if (picture.width() > kPictureSide || picture.height() > kPictureSide) {
        picture = picture.scaled(kPictureSide, kPictureSide, Qt::KeepAspectRatio,
                                 Qt::SmoothTransformation);
    }
    return QIcon(QPixmap::fromImage(picture));
}

}  // namespace

ImageStripView::ImageStripView(QWidget* parent) : QListWidget(parent) {
    setViewMode(QListView::IconMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setMovement(QListView::Static);
    setIconSize(QSize(kPictureSide, kPictureSide));
    setUniformItemSizes(true);
    // Each cell is the picture's side plus 22 pixels tall, which leaves room for the size caption
    // under the picture.
    setGridSize(QSize(68, kPictureSide + 22));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit ImageClicked(row(item)); });
    hide();
}

void ImageStripView::ShowImages(const IconFileImages& images, int shown,
                                const ImageLineWords& words) {
    const QSignalBlocker block(this);
    clear();
    for (std::size_t i = 0; i < images.Images.size(); ++i) {
        const IconImage& image = images.Images[i];
        auto* item = new QListWidgetItem(
            PictureOf(image), QStringLiteral("%1\u00d7%2").arg(image.Width).arg(image.Height));
        item->setToolTip(
            QString::fromStdString(ImageLine(static_cast<int>(i), ListedImageOf(image), words)));
        item->setTextAlignment(Qt::AlignHCenter);
        addItem(item);
    }
    // An empty list hides the strip, and a later call with images shows it again.
    setVisible(count() > 0);
    SelectImage(shown);
}

void ImageStripView::SelectImage(int shown) {
    const QSignalBlocker block(this);
    // An index outside the list, such as -1, leaves nothing selected and scrolls nowhere.
    if (shown >= 0 && shown < count()) {
        setCurrentRow(shown);
        scrollToItem(item(shown));
    } else {
        clearSelection();
    }
}

}  // namespace glora
