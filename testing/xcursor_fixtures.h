#pragma once

#include <cstdint>
#include <vector>

#include "platform/icons/xcursor_file.h"

namespace glora::test {

// A side x side Xcursor image of one straight ARGB colour, premultiplied as the file holds it,
// with a clear top-left pixel (so alpha shows), its hot spot and delay.
XcursorImage SolidXcursorImage(std::uint32_t nominal, int side, std::uint32_t argb, int xhot,
                               int yhot, std::uint32_t delay = 0);

// The file of the images through the codec's writer.
std::vector<std::uint8_t> XcursorFileBytes(const std::vector<XcursorImage>& images);

}  // namespace glora::test
