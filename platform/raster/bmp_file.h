#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/io/status.h"
#include "platform/raster/surface.h"

namespace glora {

// The surface as a 24-bit BMP file: a 14-byte file header, a 40-byte info header, then the rows
// bottom first, each pixel blue, green, red, each row padded with zeros to a multiple of 4 bytes.
std::vector<std::uint8_t> EncodeBmp24(const Surface& surface);

// Saves the surface as a 24-bit BMP file; the old file is replaced only by a complete new one.
// An empty surface is refused.
Status SaveBitmapFile(const Surface& surface, const std::filesystem::path& path);

}  // namespace glora
