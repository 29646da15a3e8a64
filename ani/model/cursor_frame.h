#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/io/status.h"

namespace glora {

// What a frame looks like to a cursor loader: the size of the image it shows and its hot spot.
struct CursorShape {
    int width = 0;
    int height = 0;
    int hotspotX = 0;
    int hotspotY = 0;
    bool operator==(const CursorShape&) const = default;
};

// Reads a frame file and checks that it is a cursor the suite can show: a cursor directory with
// at least one image that decodes. On failure `out` is empty and the reason says why. `shape`,
// when given, receives the size and hot spot of the image the cursor shows.
Status ReadCursorFrame(const std::filesystem::path& path, std::vector<std::uint8_t>& out,
                       CursorShape* shape = nullptr);

}  // namespace glora
