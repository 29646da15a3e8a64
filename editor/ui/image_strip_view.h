#pragma once

#include <QListWidget>

#include "codec/icon_images.h"
#include "codec/image_list.h"

namespace glora {

// The strip beside the canvas: every image of the multi-image file the document's image came
// from, a small picture over its size, the image being edited selected. A click asks for that
// image (ImageClicked); the strip itself changes nothing. Empty for a document of its own.
class ImageStripView : public QListWidget {
    Q_OBJECT
  public:
    explicit ImageStripView(QWidget* parent = nullptr);

    // Shows `images` (each line's full description in its tool tip, in `words`), with image
    // `shown` selected; no images hides the strip.
    void ShowImages(const IconFileImages& images, int shown, const ImageLineWords& words);
    // Selects image `shown` without rebuilding the pictures.
    void SelectImage(int shown);

  signals:
    void ImageClicked(int index);
};

}  // namespace glora
