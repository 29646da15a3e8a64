#pragma once

#include <filesystem>

#include "platform/icons/loaded_icon.h"
#include "platform/io/byte_view.h"
#include "platform/io/status.h"

namespace glora {

// The picture loader for a single-image .ico or .cur file: the first image at its natural size,
// with its colour plane, mask and (cursors) hot spot.
Status LoadPictureFile(const std::filesystem::path& path, LoadedIcon& out);
// The same for bytes already in memory.
Status LoadPictureBytes(ByteView bytes, LoadedIcon& out);

}  // namespace glora
