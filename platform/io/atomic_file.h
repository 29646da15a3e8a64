#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/io/status.h"

namespace glora {

// Writes a file so that readers see either the old content or the complete new one. The bytes go
// to a uniquely named temporary file in the target's folder, which is flushed and renamed over the
// target only when complete. The old file's permission bits are kept; a new file gets 0644 under
// the umask. Until Commit() succeeds the target is untouched, and an uncommitted temporary file is
// removed when the writer goes away.
class AtomicFileWriter {
  public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    Status Open(const std::filesystem::path& target);
    // After a failed Write the writer is spent: Commit() fails and the temporary file is removed.
    Status Write(std::span<const std::uint8_t> bytes);
    Status Commit();

  private:
    void Discard();

    int m_fd = -1;
    bool m_failed = false;
    std::filesystem::path m_target;
    std::filesystem::path m_temp;
};

// The whole write in one call.
Status WriteFileAtomically(const std::filesystem::path& target,
                           std::span<const std::uint8_t> bytes);

}  // namespace glora
