#pragma once

#include "codec/alpha_image.h"
#include "codec/icon_images.h"

namespace glora {

// Converting an image between the mask depths (two planes) and 32 bits with alpha, as pure
// functions that say what the conversion lost, so the caller can warn before it keeps the result.

struct PlanesFromArgbResult {
    IconPlanes Planes;
    // Some alpha was neither 0 nor 255: soft edges became hard ones.
    bool PartialAlphaLost = false;
};

// Alpha below 128 becomes transparent (mask white over black); other pixels opaque in their
// colour (mask black). Empty planes for an empty image.
PlanesFromArgbResult PlanesFromArgb(const AlphaImage& image);

struct ArgbFromPlanesResult {
    AlphaImage Argb;
    // An inverse pixel (mask white over a colour), which alpha cannot show, became opaque.
    bool InverseMadeOpaque = false;
};

// Mask white over black becomes alpha 0 (colour black), everything else alpha 255 in its colour.
// Empty when the planes differ in size or are empty.
ArgbFromPlanesResult ArgbFromPlanes(const IconPlanes& planes);

// The two planes an opened image shows in the mask depths: its own, or those PlanesFromArgb gives
// its alpha. Empty planes for an image without a decoded form.
IconPlanes PlanesOfImage(const IconImage& image);

}  // namespace glora
