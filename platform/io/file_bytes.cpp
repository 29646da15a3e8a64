/*
 * Reads a regular file whole through OpenRegularFileForReading, which reports the size used to
 * refuse large files and to size the buffer. A file that grows is read only up to that size; one
 * that shrinks is cut to the bytes actually read.
 */
#include "platform/io/file_bytes.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/io/open_regular_file.h"

namespace glora {

Status ReadFileBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& out,
                     std::uint64_t maxBytes) {
    out.clear();
    Status status;
    std::uint64_t size = 0;
    int fd = OpenRegularFileForReading(path, size, status);
    if (fd < 0) return status;
    // The check comes before resize, so an oversized file never triggers a large allocation.
    if (size > maxBytes) {
        ::close(fd);
        return Status::Error(StatusCode::kTooLarge, "file too large");
    }
    out.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < out.size()) {
        ssize_t got = ::read(fd, out.data() + done, out.size() - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            out.clear();
            return Status::Error(StatusCode::kUnreadable, std::strerror(err));
        }
        if (got == 0) break;  // the file shrank while we read it
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    // Trims the buffer when the file ended early; otherwise it leaves it unchanged.
    out.resize(done);
    return Status::Ok();
}

}  // namespace glora
