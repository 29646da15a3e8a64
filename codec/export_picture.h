#pragma once

#include <filesystem>

#include "codec/gif_writer.h"
#include "platform/io/status.h"
#include "platform/raster/surface.h"

namespace glora {

// What the icon looks like on a white background: a white surface of the colour plane's size,
// the mask combined by AND, then the colour plane by XOR. Transparent pixels come out white.
// This is the picture the editor and the explorer export.
Surface CompositeOverWhite(const Surface& mask, const Surface& color);

// The composite over white as a 24-bit BMP file, replaced atomically.
Status ExportBitmapFile(const Surface& mask, const Surface& color,
                        const std::filesystem::path& path);

// The composite over white as a GIF file (SaveGif).
Status ExportGifFile(GifState& state, const Surface& mask, const Surface& color,
                     const std::filesystem::path& path);

}  // namespace glora
