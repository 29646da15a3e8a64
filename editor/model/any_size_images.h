#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "codec/icon_images.h"
#include "codec/icon_images_writer.h"
#include "codec/image_list.h"
#include "editor/model/icon_document.h"
#include "platform/io/status.h"

namespace glora {

// Images of sizes other than 16, 32 and 48 (1 to 256 square) go through the codec's one open of
// a file's images and its whole-file writer; the classic sizes (16, 32, 48) keep their own open and
// writers, byte for byte.

// True for an image the editor opens that way: decoded, square, 1 to 256, and of none of the
// classic sizes.
bool IsAnySizeImage(const IconImage& image);

// Marks the list's lines of such images editable (the list marks only the classic sizes).
void MarkAnySizeImagesEditable(const IconFileImages& file, IconImageList& list);

// The document's planes as an image to write at the depth of `colorCount` (2, 16, 256 or true
// colour), with a cursor's hot spot.
ImageToWrite EditedImage(const DocumentPlanes& planes, int colorCount, int hotSpotX, int hotSpotY);

// The file written whole and atomically; a failure is kReadOnly for a file that may not be
// written, else kFailed with the reason in words.
Status SaveAnySizeImages(const std::vector<ImageToWrite>& images, bool cursor,
                         const std::filesystem::path& path);

}  // namespace glora
