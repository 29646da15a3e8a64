#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "codec/alpha_image.h"
#include "platform/io/byte_view.h"
#include "platform/io/status.h"

namespace glora {

// The desktop's own cursor files ("Xcur"): a header, a table of contents, and image chunks of
// premultiplied ARGB pixels, each with its nominal size, hot spot and delay. All numbers are
// little-endian 32-bit words.

// One image chunk: an animation's frames are images of one nominal size in order.
struct XcursorImage {
    std::uint32_t nominal = 0;  // the size the theme asks for (24, 32, 48 ...)
    int width = 0, height = 0;
    int xhot = 0, yhot = 0;
    std::uint32_t delay = 0;  // milliseconds until the next frame of the same nominal size
    // width x height pixels 0xAARRGGBB, colour premultiplied by alpha, top row first.
    std::vector<std::uint32_t> argb;
};

// The largest side the format allows, and the most pixels one file may make the reader hold.
inline constexpr int kXcursorMaxSide = 0x7FFF;
inline constexpr std::uint64_t kXcursorMaxPixels = 64ull << 20;

// True when the bytes start with the "Xcur" magic.
bool LooksLikeXcursor(ByteView bytes);

// The file of `images`, in order: the table of contents lists them as given. Images whose pixel
// count does not match their size, or that are larger than the format allows, are refused with
// an empty result.
std::vector<std::uint8_t> EncodeXcursor(std::span<const XcursorImage> images);

// Reads every image chunk the table of contents lists, in its order; chunks of other types
// (comments) are passed over. Every position and size is checked against the file; a hot spot
// outside its image, a side of 0 or above kXcursorMaxSide, or pixels beyond kXcursorMaxPixels in
// all are refused with the reason.
Status ReadXcursor(ByteView bytes, std::vector<XcursorImage>& out);

// Straight ARGB to premultiplied and back (rounded to the nearest); a pixel of alpha 0 has no
// colour once premultiplied.
std::uint32_t Premultiply(std::uint32_t argb);
std::uint32_t Unpremultiply(std::uint32_t argb);

// An image with alpha (colours as stored, straight) as Xcursor pixels, and back.
std::vector<std::uint32_t> XcursorPixelsOf(const AlphaImage& image);
AlphaImage AlphaImageOfXcursor(const XcursorImage& image);

}  // namespace glora
