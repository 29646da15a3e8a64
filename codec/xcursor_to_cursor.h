#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "codec/alpha_icon_writer.h"
#include "codec/xcursor.h"

namespace glora {

// The desktop's cursor files as Windows cursors. An Xcursor holds, for each nominal size, its
// frames in order; a Windows animated cursor holds frames that each hold every size.

struct CursorFrames {
    // frames[k]: one image of every nominal size, smallest first (a size with fewer frames
    // repeats its last); delays[k]: frame k's delay in milliseconds, as its first size has it.
    std::vector<std::vector<AlphaEntry>> frames;
    std::vector<std::uint32_t> delays;
};

// Groups the images by nominal size and frame. Images whose width differs from their nominal
// size are taken at their real size.
CursorFrames CursorFramesOf(const std::vector<XcursorImage>& images);

// The Windows files an Xcursor becomes.
enum class WindowsCursorKind { kIcon, kCursor, kAnimated };

// An Xcursor's images as a Windows file, all 32-bit with their alpha: a cursor holding every
// nominal size (the first frame of each, with its hot spot), an animated cursor whose every frame
// holds every size (delays rounded to jiffies, `title` in its INFO list), or an icon of every
// size. `hotspot`, when given, replaces every image's hot spot (kept on the image). Fails, with
// the reason, when an image is larger than 256 x 256 (kUnsupportedSize: a fault of the Xcursor)
// or the images do not fit the file.
Status EncodeXcursorAsWindows(const std::vector<XcursorImage>& images, WindowsCursorKind kind,
                              std::string_view title,
                              const std::optional<std::array<int, 2>>& hotspot,
                              std::vector<std::uint8_t>& out);

// Jiffies (1/60 s) of a delay in milliseconds, rounded to the nearest, at least one.
std::uint32_t JiffiesOfDelay(std::uint32_t milliseconds);

}  // namespace glora
