#include "platform/io/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace glora {

namespace {

Status ErrnoStatus(const char* what, int err) {
    return Status::Error(StatusCode::kWriteFailed, std::string(what) + ": " + std::strerror(err));
}

// The process umask without changing it (changing it is not thread-safe).
mode_t CurrentUmask() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
        }
    }
    return 022;
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

AtomicFileWriter::~AtomicFileWriter() {
    Discard();
}

void AtomicFileWriter::Discard() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty()) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
    }
}

Status AtomicFileWriter::Open(const std::filesystem::path& target) {
    Discard();
    m_failed = false;
    m_target = target;
    if (target.filename().empty()) return Status::Error("no file name");

    mode_t mode = 0644 & ~CurrentUmask();
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            return Status::Error(StatusCode::kNotRegularFile, "target is a folder");
        }
        mode = st.st_mode & 07777;
    }

    std::string pattern =
        (FolderOf(target) / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return ErrnoStatus("cannot create temporary file", errno);
    m_fd = fd;
    m_temp = name.data();
    if (::fchmod(m_fd, mode) != 0) {
        int err = errno;
        Discard();
        return ErrnoStatus("cannot set permissions", err);
    }
    return Status::Ok();
}

Status AtomicFileWriter::Write(std::span<const std::uint8_t> bytes) {
    if (m_fd < 0 || m_failed) return Status::Error("file not open");
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            m_failed = true;
            Discard();
            return ErrnoStatus("write failed", err);
        }
        done += static_cast<std::size_t>(put);
    }
    return Status::Ok();
}

Status AtomicFileWriter::Commit() {
    if (m_fd < 0 || m_failed) return Status::Error("file not open");
    if (::fsync(m_fd) != 0) {
        int err = errno;
        Discard();
        return ErrnoStatus("flush failed", err);
    }
    int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        int err = errno;
        Discard();
        return ErrnoStatus("close failed", err);
    }
    if (std::rename(m_temp.c_str(), m_target.c_str()) != 0) {
        int err = errno;
        Discard();
        return ErrnoStatus("cannot replace file", err);
    }
    m_temp.clear();
    // Make the rename itself durable; a failure here does not undo a completed replace.
    int dir = ::open(FolderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return Status::Ok();
}

Status WriteFileAtomically(const std::filesystem::path& target,
                           std::span<const std::uint8_t> bytes) {
    AtomicFileWriter writer;
    if (Status s = writer.Open(target); !s) return s;
    if (Status s = writer.Write(bytes); !s) return s;
    return writer.Commit();
}

}  // namespace glora
