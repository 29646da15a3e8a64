#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "codec/alpha_image.h"
#include "platform/icons/decoded_image.h"
#include "platform/io/byte_view.h"

namespace glora {

// A picture made into the images of an icon: a PNG of any size up to kMaxPictureSide decoded,
// then scaled to each size asked for, as pure functions.

// The largest side of a picture taken (4096 x 4096 decodes to 80 MiB).
constexpr int kMaxPictureSide = 4096;

enum class PictureError : std::uint8_t {
    kNone = 0,
    kNotPng,       // no PNG signature
    kTooLarge,     // wider or higher than kMaxPictureSide
    kUndecodable,  // the PNG's header or pixels do not decode
};

// Decodes a PNG picture with its alpha (colour kept where alpha is 0). `out` is empty on failure.
PictureError DecodePicture(ByteView bytes, DecodedImage& out);

// One square image per size (each 1 to 256; others are left out) scaled from the picture with
// the suite's area average: the picture's longer side fills the square, the shorter one is
// centred on transparent pixels.
std::vector<AlphaImage> ScalePictureToSizes(const DecodedImage& picture,
                                            std::span<const int> sizes);

const char* PictureErrorWords(PictureError error);

}  // namespace glora
