#pragma once

#include <cstdint>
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

// Jiffies (1/60 s) of a delay in milliseconds, rounded to the nearest, at least one.
std::uint32_t JiffiesOfDelay(std::uint32_t milliseconds);

}  // namespace glora
