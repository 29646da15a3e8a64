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
    // `name` is one path component (see SafeFileStem). A taken name is found when the finished
    // file takes its name (new names are the rule, so none is looked up first).
    Status Write(const char* name, std::span<const std::uint8_t> bytes) const;
    // The pieces one after another as one file.
    Status Write(const char* name, std::span<const std::span<const std::uint8_t>> pieces) const;

  private:
    int m_fd = -1;
};

}  // namespace glora
