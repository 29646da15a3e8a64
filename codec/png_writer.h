#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "codec/alpha_image.h"
#include "platform/io/status.h"

namespace glora {

// A PNG file (8 bits a channel) of the image: RGBA with its alpha, or RGB when it has none
// (colour and alpha must then be the same size). Empty when the encoder fails.
std::vector<std::uint8_t> EncodePng(const AlphaImage& image);
// The same for a plain surface: an opaque RGB picture.
std::vector<std::uint8_t> EncodePng(const Surface& picture);

// EncodePng(image) written atomically to `path`; the reason names what failed.
Status SavePngFile(const AlphaImage& image, const std::filesystem::path& path);

}  // namespace glora
