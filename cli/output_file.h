#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/io/status.h"

namespace glora {

// The output folder of one extraction, opened once so that each file is made by its bare name
// (no walk of the folder's path per file). Each file is written whole through the atomic writer
// and never replaces anything: a name already taken (a user's own file, a link, an older
// output) fails with StatusCode::kExists and stays as it is. A killed run leaves no partial
// file. Unlike the editor's saves it does not wait for the disk: an extraction writes hundreds
// of files that can be made again, and waiting for each one would cost more than everything
// else the extraction does.
class OutputFolder {
  public:
    OutputFolder() = default;
    ~OutputFolder();
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    Status Open(const std::filesystem::path& folder);
    // True when something (of any kind) has `name`, so a caller can pick another name before
    // writing; Write still refuses a name taken in between.
    bool Taken(const char* name) const;
    // `name` is one path component (see SafeFileStem).
    Status Write(const char* name, std::span<const std::uint8_t> bytes) const;

  private:
    int m_fd = -1;
};

}  // namespace glora
