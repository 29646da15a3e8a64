#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/io/status.h"

namespace glora {

// Writes one extracted file. Whatever stood at the target (an older output, or a link someone
// left in the output folder) is removed first and the file is created anew, exclusively and
// without following links, so the bytes never land outside the output folder. A failed write
// removes the partial file. Unlike the editor's saves it does not wait for the disk: an
// extraction writes hundreds of files that can be made again, and waiting for each one (or
// renaming a temporary file over it) would cost more than everything else the extraction does.
Status WriteOutputFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

// The output folder of one extraction, opened once so that each file is made by its bare name
// (no walk of the folder's path per file). Files are written as WriteOutputFile writes them; the
// usual case, a name not yet taken, costs one create, one write and one close.
class OutputFolder {
  public:
    OutputFolder() = default;
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    Status Open(const std::filesystem::path& folder);
    // `name` is one path component (see SafeFileStem).
    Status Write(const char* name, std::span<const std::uint8_t> bytes) const;

  private:
    int m_fd = -1;
};

}  // namespace glora
