#pragma once

#include "platform/icons/decoded_image.h"
#include "platform/io/byte_view.h"
#include "platform/io/status.h"

namespace glora {

// True when the bytes begin with the 8-byte PNG signature.
bool IsPngSignature(ByteView bytes);

// Reads width and height from the IHDR chunk without decoding.
Status ReadPngSize(ByteView bytes, int& width, int& height);

// Decodes a PNG icon payload of any colour type to colour, alpha and a mask derived from alpha
// (alpha 0 is transparent). Images wider or taller than kMaxIconSide are refused before any
// image data is read.
Status DecodePngImage(ByteView bytes, DecodedImage& out);
// The same for a picture of at most maxSide pixels each way (a larger one is refused, code
// kTooLarge, before any image data is read).
Status DecodePngImage(ByteView bytes, DecodedImage& out, int maxSide);

}  // namespace glora
