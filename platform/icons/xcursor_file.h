#pragma once

#include <cstdint>
#include <vector>

#include "platform/icons/decoded_image.h"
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

// The layout's fixed numbers, shared by the reader and the codec's writer.
namespace xcursor_format {
inline constexpr std::uint8_t kMagic[4] = {'X', 'c', 'u', 'r'};
inline constexpr std::uint32_t kFileHeaderBytes = 16;
inline constexpr std::uint32_t kFileVersion = 0x10000;
inline constexpr std::uint32_t kTocEntryBytes = 12;
inline constexpr std::uint32_t kImageType = 0xFFFD0002;
inline constexpr std::uint32_t kImageHeaderBytes = 36;
inline constexpr std::uint32_t kImageVersion = 1;
}  // namespace xcursor_format

// The largest side the format allows, and the most pixels one file may make the reader hold.
inline constexpr int kXcursorMaxSide = 0x7FFF;
inline constexpr std::uint64_t kXcursorMaxPixels = 64ull << 20;

// True when the bytes start with the "Xcur" magic.
bool LooksLikeXcursor(ByteView bytes);

// Reads every image chunk the table of contents lists, in its order; chunks of other types
// (comments) are passed over. Every position and size is checked against the file; a hot spot
// outside its image, a side of 0 or above kXcursorMaxSide, or pixels beyond kXcursorMaxPixels in
// all are refused with the reason.
Status ReadXcursor(ByteView bytes, std::vector<XcursorImage>& out);

// Straight ARGB to premultiplied and back (rounded to the nearest); a pixel of alpha 0 has no
// colour once premultiplied.
std::uint32_t Premultiply(std::uint32_t argb);
std::uint32_t Unpremultiply(std::uint32_t argb);

// The first image of each nominal size (an animation's first frame), smallest size first, as
// indexes into `images`: what a file shows as still pictures.
std::vector<std::size_t> XcursorStillImages(const std::vector<XcursorImage>& images);

// One image as a decoded 32-bit image with its alpha (colours straight).
DecodedImage DecodedImageOfXcursor(const XcursorImage& image);

}  // namespace glora
