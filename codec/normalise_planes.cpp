/*
 * Turns each pixel that is white in both mask and image into black in both; every other pixel is
 * left unchanged.
 */
#include "codec/normalise_planes.h"

namespace glora {

void NormalisePlanes(Surface& mask, Surface& image) {
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (mask.GetPixel(x, y) == kWhite && image.GetPixel(x, y) == kWhite) {
                mask.SetPixel(x, y, kBlack);
                image.SetPixel(x, y, kBlack);
            }
        }
    }
}

}  // namespace glora
