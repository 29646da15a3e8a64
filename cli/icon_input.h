#pragma once

#include <filesystem>

#include "codec/codec_state.h"
#include "codec/image_format.h"
#include "platform/io/status.h"
#include "platform/raster/surface.h"

namespace glora {

// One image of an icon file, read as the editor's open reads it.
struct OpenedIcon {
    Surface mask;   // monochrome, white = transparent
    Surface image;  // the colour plane
    int count = 0;  // images in the file
    // Set when the image came from a multi-image file: the entry it was decoded from.
    bool fromTierset = false;
    ImageFormat format{};
};

// Reads image `number` (counted from 1, as `glora list` numbers its lines; 0 for the first image
// the editor can open, the one its chooser selects first) of an icon file: a
// single-image file through LoadSingleIcon, an image of a multi-image file through the image
// list and DecodeIconImage (setting state.ChosenFormat and state.LoadedFormat). The planes are
// normalised as the editor's open does. A failure's reason is one line naming the file.
Status OpenIconImage(CodecState& state, const std::filesystem::path& path, int number,
                     OpenedIcon& out);

}  // namespace glora
