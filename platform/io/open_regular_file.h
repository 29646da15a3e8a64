#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/io/status.h"

namespace glora {

// Opens a regular file read-only. The path is checked before it is opened and the descriptor
// again after, with O_NONBLOCK so a FIFO swapped in between cannot hang the open. Returns the
// descriptor (close it yourself) or -1 with `status` set; `size` receives the file size.
int OpenRegularFileForReading(const std::filesystem::path& path, std::uint64_t& size,
                              Status& status);

}  // namespace glora
