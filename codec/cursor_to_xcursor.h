#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "codec/xcursor.h"
#include "platform/icons/icon_decoder.h"
#include "platform/io/byte_view.h"
#include "platform/io/status.h"

namespace glora {

// Windows cursors as the desktop's cursor files: every image of a .cur (each size its nominal
// size), every step of an animated cursor (its rate as the delay), at any depth.

// What a conversion made, and what it had to change.
struct XcursorBuild {
    std::vector<XcursorImage> images;  // grouped by nominal size, frames in step order
    int inversePixels = 0;  // inverse pixels, which Xcursor cannot show, drawn as an outline
    int frames = 0;         // steps of an animation; 1 for a still cursor
};

// One decoded image as Xcursor pixels. Alpha images keep their alpha (premultiplied); in a mask
// image a pixel whose mask is set over black is clear, one set over a colour (an inverse pixel,
// which shows the screen inverted) is drawn black with a white outline on the clear pixels
// around it, so that it shows on light and on dark backgrounds; `inversePixels` counts them.
XcursorImage XcursorImageOf(const DecodedImage& image, int xhot, int yhot, std::uint32_t delay,
                            int& inversePixels);

// A .cur or .ico file, or an animated cursor, converted whole; `extraSizes` adds nominal sizes
// scaled from each frame's largest image by the area-average scaler, hot spots scaled along.
// Sizes the file already has are not added twice. Fails with the reason when the bytes are
// neither, an image cannot be decoded, or the result would exceed the reader's limits.
Status XcursorFromCursorBytes(ByteView bytes, const std::vector<int>& extraSizes,
                              XcursorBuild& out);

// The images' nominal sizes, smallest first, each once: "24, 32, 48".
std::string NominalSizesText(std::span<const XcursorImage> images);

// Milliseconds of an animated cursor's step: jiffies of 1/60 s, rounded, at least 1.
std::uint32_t DelayOfJiffies(int jiffies);

}  // namespace glora
