#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "codec/alpha_image.h"
#include "platform/icons/xcursor_file.h"

namespace glora {

// The desktop's own cursor files: the reader and the image model live in the platform's icon
// readers; here are the writer and the conversions to and from the codec's images.

// The file of `images`, in order: the table of contents lists them as given. Images whose pixel
// count does not match their size, or that are larger than the format allows, are refused with
// an empty result.
std::vector<std::uint8_t> EncodeXcursor(std::span<const XcursorImage> images);

// An image with alpha (colours as stored, straight) as Xcursor pixels, and back.
std::vector<std::uint32_t> XcursorPixelsOf(const AlphaImage& image);
AlphaImage AlphaImageOfXcursor(const XcursorImage& image);

}  // namespace glora
