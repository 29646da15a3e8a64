#include "explorer/model/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace glora {
namespace {

Status ErrnoStatus(int err) {
    return Status::Error(std::strerror(err));
}

constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

// Creates `name` in folder `dirFd` (AT_FDCWD: a path) anew. Creating first and removing only
// when the name is taken saves a lookup per file; a second try covers a name that was taken.
Status WriteAt(int dirFd, const char* name, std::span<const std::uint8_t> bytes) {
    int fd = ::openat(dirFd, name, kCreateFlags, 0644);
    for (int tries = 0; fd < 0 && errno == EEXIST && tries < 2; ++tries) {
        if (::unlinkat(dirFd, name, 0) != 0 && errno != ENOENT) return ErrnoStatus(errno);
        fd = ::openat(dirFd, name, kCreateFlags, 0644);
    }
    if (fd < 0) return ErrnoStatus(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            const int err = put < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlinkat(dirFd, name, 0);
            return ErrnoStatus(err);
        }
        done += static_cast<std::size_t>(put);
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlinkat(dirFd, name, 0);
        return ErrnoStatus(err);
    }
    return Status::Ok();
}

}  // namespace

Status WriteOutputFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    return WriteAt(AT_FDCWD, target.c_str(), bytes);
}

OutputFolder::~OutputFolder() {
    if (m_fd >= 0) ::close(m_fd);
}

Status OutputFolder::Open(const std::filesystem::path& folder) {
    if (m_fd >= 0) ::close(m_fd);
    // O_PATH: a folder one may write into but not list is still a fine output folder.
    m_fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return m_fd >= 0 ? Status::Ok() : ErrnoStatus(errno);
}

Status OutputFolder::Write(const char* name, std::span<const std::uint8_t> bytes) const {
    if (m_fd < 0) return Status::Error("output folder not open");
    return WriteAt(m_fd, name, bytes);
}

}  // namespace glora
