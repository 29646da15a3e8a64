#include "platform/io/open_regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace glora {

namespace {

Status ErrnoStatus(int err) {
    const StatusCode code =
        err == ENOENT || err == ENOTDIR ? StatusCode::kNotFound : StatusCode::kUnreadable;
    return Status::Error(code, std::strerror(err));
}

}  // namespace

int OpenRegularFileForReading(const std::filesystem::path& path, std::uint64_t& size,
                              Status& status) {
    size = 0;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        status = ErrnoStatus(errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        status = Status::Error(StatusCode::kNotRegularFile, "not a regular file");
        return -1;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        status = ErrnoStatus(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0) {
        status = ErrnoStatus(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        status = Status::Error(StatusCode::kNotRegularFile, "not a regular file");
        ::close(fd);
        return -1;
    }
    // Regular files never block; plain blocking reads keep the read loops simple. Of the flags
    // F_SETFL changes, the file was opened with O_NONBLOCK alone, so setting none clears it
    // without first asking for them.
    ::fcntl(fd, F_SETFL, 0);
    size = static_cast<std::uint64_t>(st.st_size);
    status = Status::Ok();
    return fd;
}

}  // namespace glora
