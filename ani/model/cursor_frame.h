#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/io/status.h"

namespace glora {

// Frames are small cursor files; this bound keeps a wrong choice (a disc image named .cur) from
// being read whole.
constexpr std::uint64_t kMaxFrameFileBytes = 4ull << 20;

// Reads a frame file and checks that it is a cursor the suite can show: a cursor directory with
// at least one image that decodes. On failure `out` is empty and the reason says why.
Status ReadCursorFrame(const std::filesystem::path& path, std::vector<std::uint8_t>& out);

}  // namespace glora
