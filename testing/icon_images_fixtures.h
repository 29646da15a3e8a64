#pragma once

#include <cstdint>
#include <vector>

#include "codec/alpha_image.h"
#include "codec/icon_images.h"

namespace glora::test {

// Colour with alpha that uses it fully: every alpha from 0 to 255 along the rows (soft edges
// included), and a colour in each pixel, kept where alpha is 0 as well.
AlphaImage MakeSoftImage(int width, int height);

// An entry whose payload no decoder reads (a DIB header of 7 bits), kept byte for byte.
IconImage UndecodableImage();

// A file of 10 images as today's programs ship them, written by EncodeIconImages in this order:
// 16 at 1 bit, 24 at 4, 32 at 8, 48 at 24, 20, 40, 64 and 96 at 32 bits with alpha, then (without
// the undecodable entry) 128 at 32 bits, 256 as PNG, and (with it) an entry no decoder reads.
std::vector<std::uint8_t> MakeModernIcon(bool withUndecodable = true);

}  // namespace glora::test
