/*
 * Keeps one output folder open as a descriptor and writes each output through an atomic writer
 * opened relative to it. ExistingFile::kKeep means a taken name is never replaced, and the writer
 * does not flush to disk. Open must succeed before Write; otherwise Write reports the folder as
 * not open.
 */
#include "explorer/model/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/io/atomic_file.h"

namespace glora {

OutputFolder::~OutputFolder() {
    if (m_fd >= 0) ::close(m_fd);
}

Status OutputFolder::Open(const std::filesystem::path& folder) {
    // Opening again closes the earlier descriptor first, so a second Open leaks none.
    if (m_fd >= 0) ::close(m_fd);
    // O_PATH: a folder one may write into but not list is still a fine output folder.
    m_fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // On failure m_fd stays negative, so every later Write fails with "output folder not open".
    return m_fd >= 0 ? Status::Ok() : Status::Error(std::strerror(errno));
}

Status OutputFolder::Write(const char* name, std::span<const std::uint8_t> bytes) const {
    // A single buffer is wrapped as a one-piece list, so both overloads share one write path.
    const std::span<const std::uint8_t> one[] = {bytes};
    return Write(name, std::span<const std::span<const std::uint8_t>>(one));
}

Status OutputFolder::Write(const char* name,
                           std::span<const std::span<const std::uint8_t>> pieces) const {
    if (m_fd < 0) return Status::Error("output folder not open");
    AtomicFileWriter writer;
    const AtomicWriteOptions options{ExistingFile::kKeep, /*flush=*/false};
    if (Status s = writer.OpenAt(m_fd, name, options); !s) return s;
    if (Status s = writer.Write(pieces); !s) return s;
    return writer.Commit();
}

}  // namespace glora
