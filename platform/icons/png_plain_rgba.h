#pragma once

#include <cstdint>

#include "platform/io/byte_view.h"

namespace glora {

// The PNG icons are made of in practice (8-bit RGBA, not interlaced, only IHDR, IDAT and IEND
// chunks, every CRC right, the image data's stream ending with the last row), decoded without a
// general decoder: the image data is inflated at once into a buffer kept by the thread and its
// rows unfiltered straight into `rgba` (width x height pixels of R, G, B, A bytes). False, with
// `rgba` in any state, for any other file: the general decoder then decides, and gives the reason
// when it fails. width and height are the header's, already checked against the icon limits.
bool DecodePlainRgbaPng(ByteView png, int width, int height, std::uint8_t* rgba);

}  // namespace glora
