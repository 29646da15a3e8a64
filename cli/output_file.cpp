/*
 * Writes a byte span to a path as a new file. Whatever had that name is removed first, the file is
 * created exclusively, and the bytes are written in a loop. Any failure removes the partial file
 * and returns the strerror text as the Status.
 */
#include "cli/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace glora {
namespace {

Status ErrnoStatus(int err) {
    return Status::Error(std::strerror(err));
}

}  // namespace

Status WriteOutputFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    const char* path = target.c_str();
    // ENOENT only means nothing had the name. Removing the old entry first lets O_EXCL create a
    // fresh file rather than write into an existing one.
    if (::unlink(path) != 0 && errno != ENOENT) return ErrnoStatus(errno);
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoStatus(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A write cut short by a signal is simply tried again.
        if (put < 0 && errno == EINTR) continue;
        // A write that returns 0 makes no progress, so it is reported as ENOSPC.
        if (put <= 0) {
            const int err = put < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(path);
            return ErrnoStatus(err);
        }
        done += static_cast<std::size_t>(put);
    }
    // Errors can surface only at close, so they also count as failure and remove the file.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(path);
        return ErrnoStatus(err);
    }
    return Status::Ok();
}

}  // namespace glora
