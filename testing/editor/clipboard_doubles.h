#pragma once

#include <optional>

#include "codec/export_picture.h"
#include "editor/model/picture_clipboard.h"

namespace glora::test {

// The clipboard in memory: `picture` is what a paste reads, and a copy puts the selection there as
// the editor's own two planes and keeps in `written` the picture other programs would get.
class MemoryClipboard final : public PictureClipboard {
  public:
    bool HasPicture() const override { return picture.has_value(); }
    std::optional<ClipboardPicture> ReadPicture() override { return picture; }
    void WritePicture(const Surface& mask, const Surface& image) override {
        written = CompositeOverWhite(mask, image);
        picture = ClipboardPicture{ClipboardPicture::Kind::kPlanes, image, mask};
    }

    std::optional<ClipboardPicture> picture;
    Surface written;
};

// Answers the paste options dialog with `answer`, counting how often it was asked.
class ScriptedPasteOptions final : public PasteOptions {
  public:
    PasteFit AskPasteFit() override {
        ++asked;
        return answer;
    }

    PasteFit answer = PasteFit::kCancelled;
    int asked = 0;
};

}  // namespace glora::test
