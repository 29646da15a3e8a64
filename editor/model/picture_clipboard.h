#pragma once

#include <optional>

#include "editor/model/paste_picture.h"

namespace glora {

// The system clipboard as the Edit menu sees it.
class PictureClipboard {
  public:
    virtual ~PictureClipboard() = default;
    // True when a picture can be pasted; an error while asking counts as no.
    virtual bool HasPicture() const = 0;
    // The picture, the editor's own two planes first when they are there.
    virtual std::optional<ClipboardPicture> ReadPicture() = 0;
    // Offers the selection: as a picture over white for other programs, and as the two planes.
    virtual void WritePicture(const Surface& mask, const Surface& image) = 0;
};

// The paste options dialog, asked when the picture is larger than the icon.
class PasteOptions {
  public:
    virtual ~PasteOptions() = default;
    virtual PasteFit AskPasteFit() = 0;
};

}  // namespace glora
