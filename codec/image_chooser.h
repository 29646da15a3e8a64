#pragma once

#include "codec/icon_images.h"
#include "codec/image_list.h"
#include "platform/raster/surface.h"

namespace glora {

// The image chooser as the programs' models see it: which image of a multi-image file to take.
// The window shows a real dialog; tests answer with doubles.

// A decoded image of the list, for the chooser's preview: the suite's two planes.
using ChooserPreviewPlanes = IconPlanes;

// Decodes list items for the chooser's preview; a false answer means no preview (an image the
// program cannot take gives none and says nothing; a failed decode has shown why).
class ChooserPreviewSource {
  public:
    virtual ~ChooserPreviewSource() = default;
    virtual bool DecodePreview(int item, ChooserPreviewPlanes& out) = 0;
    // Asked when the user opens `item`: false, after saying why, for an image the program cannot
    // take; the chooser then stays.
    virtual bool ConfirmOpen(int item) = 0;
};

// The image chooser: shown modally with the list of a multi-image file (its first editable
// line selected; lines the program cannot take shown but not opened). It asks `preview` for each
// selected line and answers the line the user opened, or -1 when nothing was picked.
class ImageChooser {
  public:
    virtual ~ImageChooser() = default;
    virtual int ChooseImage(const IconImageList& list, ChooserPreviewSource& preview) = 0;
};

}  // namespace glora
