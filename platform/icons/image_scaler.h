#pragma once

#include "platform/icons/decoded_image.h"

namespace glora {

// Scales a decoded image to width x height: area averaging when shrinking, nearest pixel when
// growing. Alpha and mask follow the colour plane.
DecodedImage ScaleDecodedImage(const DecodedImage& image, int width, int height);

}  // namespace glora
