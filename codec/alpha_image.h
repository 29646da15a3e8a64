#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/icons/icon_decoder.h"
#include "platform/raster/surface.h"

namespace glora {

// True when some alpha value is neither 0 nor 255: soft edges, which the suite's two planes
// (and the mask depths) hold only as opaque or transparent.
bool HasSoftEdges(std::span<const std::uint8_t> alpha);

// An image with its own alpha as decoded: the colours as stored (also where alpha is 0, unlike
// the colour plane the editor takes) and one alpha byte per pixel, top row first. Empty when the
// image has no alpha.
struct AlphaImage {
    Surface color;
    std::vector<std::uint8_t> alpha;

    bool Empty() const { return alpha.empty(); }
    bool HasSoftEdges() const { return glora::HasSoftEdges(alpha); }
};

// The decoded image's colour and alpha; empty when it carries no alpha.
AlphaImage AlphaImageOf(const DecodedImage& image);

// The suite's two planes as an image with alpha: clear where the mask is set over black, opaque
// elsewhere. An inverse pixel (mask set over a colour), which no alpha can show, stays opaque in
// its colour, as the explorer's list draws it. Empty when the planes differ in size.
AlphaImage AlphaImageOfPlanes(const Surface& mask, const Surface& color);

}  // namespace glora
