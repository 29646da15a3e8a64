#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/io/status.h"

namespace glora {

// Reads a whole regular file into `out`. A FIFO, device or folder is refused without blocking on
// it, and a file larger than `maxBytes` is refused before anything is allocated. On failure `out`
// is left empty.
Status ReadFileBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& out,
                     std::uint64_t maxBytes = 256ull << 20);

}  // namespace glora
