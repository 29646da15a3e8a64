#include "platform/io/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace glora {

namespace {

constexpr int kMaxLinkHops = 40;
constexpr int kMaxNameTries = 100;
// Room for ".<name>.<16 hex digits>" within the usual 255-byte limit of a file name.
constexpr std::size_t kMaxTempStemBytes = 200;

Status ErrnoStatus(const char* what, int err) {
    const StatusCode code = err == EROFS ? StatusCode::kReadOnly : StatusCode::kWriteFailed;
    return Status::Error(code, std::string(what) + ": " + std::strerror(err));
}

Status NameTaken() {
    return Status::Error(StatusCode::kExists, "the name is taken");
}

Status ReadOnly() {
    return Status::Error(StatusCode::kReadOnly, "the file is read-only");
}

Status NotRegular(const struct stat& st) {
    return Status::Error(StatusCode::kNotRegularFile,
                         S_ISDIR(st.st_mode) ? "the target is a folder"
                         : S_ISLNK(st.st_mode)
                             ? "the target is a symbolic link, not written through"
                             : "not a regular file");
}

// A file with no write bit at all is marked read-only; the superuser could write it anyway but
// must not. Otherwise the system's own answer for this user decides.
bool MayNotWrite(int dirFd, const char* name, const struct stat& st) {
    if ((st.st_mode & 0222) == 0) return true;
    if (::faccessat(dirFd, name, W_OK, AT_EACCESS) == 0) return false;
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

// What may not be replaced, for an existing entry `st` at the name.
Status RefusalFor(int dirFd, const char* name, const struct stat& st, ExistingFile existing) {
    if (existing == ExistingFile::kKeep) return NameTaken();
    if (!S_ISREG(st.st_mode)) return NotRegular(st);
    if (MayNotWrite(dirFd, name, st)) return ReadOnly();
    return Status::Ok();
}

std::string HiddenName(const std::string& name) {
    static std::atomic<std::uint64_t> counter{0};
    const auto now =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::uint64_t mix =
        now ^ (static_cast<std::uint64_t>(::getpid()) << 40) ^ (++counter * 0x9E3779B97F4A7C15ull);
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%016llx", static_cast<unsigned long long>(mix));
    return "." + name.substr(0, kMaxTempStemBytes) + suffix;
}

bool ProcFdUsable() {
    static const bool usable = ::access("/proc/self/fd", X_OK) == 0;
    return usable;
}

// Whether this kernel lets an unprivileged process name its unnamed file through the descriptor
// itself (AT_EMPTY_PATH), which spares the path walk of /proc/self/fd/N. Learnt on first use.
std::atomic<int> g_emptyPathLink{-1};  // -1 unknown, 0 refused, 1 works

// Links the unnamed file `fd` as `name` in `dirFd`; errno as linkat() leaves it.
bool LinkUnnamedFile(int fd, int dirFd, const char* name) {
    if (g_emptyPathLink.load(std::memory_order_relaxed) != 0) {
        if (::linkat(fd, "", dirFd, name, AT_EMPTY_PATH) == 0) {
            g_emptyPathLink.store(1, std::memory_order_relaxed);
            return true;
        }
        // ENOENT (and EPERM) mean the kernel wants a privilege for this form; any other error
        // is the link's own answer.
        if (errno != ENOENT && errno != EPERM) return false;
        if (g_emptyPathLink.load(std::memory_order_relaxed) == 1) return false;
        g_emptyPathLink.store(0, std::memory_order_relaxed);
    }
    char self[40];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    return ::linkat(AT_FDCWD, self, dirFd, name, AT_SYMLINK_FOLLOW) == 0;
}

// Follows symbolic links from `path` to the entry they end at (which need not exist).
Status ResolveLinks(std::filesystem::path& path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            return errno == ENOENT ? Status::Ok() : ErrnoStatus("cannot look at the target", errno);
        }
        if (!S_ISLNK(st.st_mode)) return Status::Ok();
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0) return ErrnoStatus("cannot read the link", errno);
        if (static_cast<std::size_t>(n) >= link.size()) return Status::Error("the link changed");
        link.resize(static_cast<std::size_t>(n));
        const std::filesystem::path next(link);
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return ErrnoStatus("cannot follow the link", ELOOP);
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
    if (!m_tempName.empty()) {
        ::unlinkat(m_dirFd, m_tempName.c_str(), 0);
        m_tempName.clear();
    }
    if (m_ownsDirFd && m_dirFd >= 0) ::close(m_dirFd);
    m_dirFd = -1;
    m_ownsDirFd = false;
}

Status AtomicFileWriter::Open(const std::filesystem::path& target,
                              const AtomicWriteOptions& options) {
    Discard();
    m_failed = false;
    std::filesystem::path resolved = target;
    // An output that must not replace anything takes a link at its name as taken.
    if (options.existing == ExistingFile::kReplace && !options.refuseLink) {
        if (Status s = ResolveLinks(resolved); !s) return s;
    }
    const std::filesystem::path leaf = resolved.filename();
    if (leaf.empty() || leaf == "." || leaf == "..") return Status::Error("no file name");
    std::filesystem::path folder = resolved.parent_path();
    if (folder.empty()) folder = ".";
    const int dirFd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return ErrnoStatus("cannot open the folder", errno);
    m_dirFd = dirFd;
    m_ownsDirFd = true;
    m_name = leaf.string();
    return Prepare(options);
}

Status AtomicFileWriter::OpenAt(int folderFd, const char* name, const AtomicWriteOptions& options) {
    Discard();
    m_failed = false;
    const std::string leaf = name != nullptr ? name : "";
    if (leaf.empty() || leaf == "." || leaf == ".." || leaf.find('/') != std::string::npos)
        return Status::Error("no file name");
    m_dirFd = folderFd;
    m_ownsDirFd = false;
    m_name = leaf;
    return Prepare(options);
}

Status AtomicFileWriter::Prepare(const AtomicWriteOptions& options) {
    m_options = options;
    struct stat st {};
    // Under kKeep the name is not looked at first: the link that names the finished file refuses
    // a taken name by itself, and new names are the common case (an extraction's outputs).
    const bool keep = options.existing == ExistingFile::kKeep;
    const bool existed = !keep && ::fstatat(m_dirFd, m_name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (existed) {
        if (Status s = RefusalFor(m_dirFd, m_name.c_str(), st, options.existing); !s) {
            Discard();
            return s;
        }
    } else if (!keep && errno != ENOENT) {
        const int err = errno;
        Discard();
        return ErrnoStatus("cannot look at the target", err);
    }

    // The old file's bits are set below; until then only this user may read the new bytes.
    const mode_t createMode = existed ? 0600 : 0644;
    int fd = -1;
    if (!options.namedTemporary && ProcFdUsable()) {
        fd = ::openat(m_dirFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, createMode);
    }
    int err = 0;
    for (int tries = 0; fd < 0 && tries < kMaxNameTries; ++tries) {
        m_tempName = HiddenName(m_name);
        fd = ::openat(m_dirFd, m_tempName.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, createMode);
        err = errno;
        if (fd < 0) m_tempName.clear();
        if (fd < 0 && err != EEXIST) break;
    }
    if (fd < 0) {
        Discard();
        return ErrnoStatus("cannot create temporary file", err);
    }
    m_fd = fd;
    if (existed) {
        // Keep the owner and group where allowed (the superuser replacing a user's file); a user
        // may still be able to keep the group. Ownership first: changing it clears set-id bits.
        if (::fchown(m_fd, st.st_uid, st.st_gid) != 0) (void)::fchown(m_fd, (uid_t)-1, st.st_gid);
        if (::fchmod(m_fd, st.st_mode & 07777) != 0) {
            err = errno;
            Discard();
            return ErrnoStatus("cannot set permissions", err);
        }
    }
    return Status::Ok();
}

Status AtomicFileWriter::Write(std::span<const std::uint8_t> bytes) {
    const std::span<const std::uint8_t> one[] = {bytes};
    return Write(std::span<const std::span<const std::uint8_t>>(one));
}

Status AtomicFileWriter::Write(std::span<const std::span<const std::uint8_t>> pieces) {
    if (m_fd < 0 || m_failed) return Status::Error("file not open");
    // One writev for the common case; partial writes resume where the system stopped.
    constexpr std::size_t kMaxPieces = 64;
    std::size_t next = 0;      // the first piece not yet handed to the system
    std::size_t nextDone = 0;  // bytes of it already written
    while (next < pieces.size()) {
        iovec vec[kMaxPieces];
        int count = 0;
        for (std::size_t i = next; i < pieces.size() && count < static_cast<int>(kMaxPieces); ++i) {
            const std::size_t skip = i == next ? nextDone : 0;
            if (pieces[i].size() == skip) continue;
            vec[count].iov_base = const_cast<std::uint8_t*>(pieces[i].data() + skip);
            vec[count].iov_len = pieces[i].size() - skip;
            ++count;
        }
        if (count == 0) break;
        const ssize_t put = ::writev(m_fd, vec, count);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            const int err = put < 0 ? errno : ENOSPC;
            m_failed = true;
            Discard();
            return ErrnoStatus("write failed", err);
        }
        auto left = static_cast<std::size_t>(put);
        while (next < pieces.size()) {
            const std::size_t rest = pieces[next].size() - nextDone;
            if (left < rest) {
                nextDone += left;
                break;
            }
            left -= rest;
            ++next;
            nextDone = 0;
        }
    }
    return Status::Ok();
}

Status AtomicFileWriter::CheckTarget() const {
    struct stat st {};
    if (::fstatat(m_dirFd, m_name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? Status::Ok() : ErrnoStatus("cannot look at the target", errno);
    }
    // A link put in place since Open is not followed: the bytes would land elsewhere.
    if (S_ISLNK(st.st_mode) && m_options.existing == ExistingFile::kReplace)
        return Status::Error(StatusCode::kNotRegularFile, "the target became a link");
    return RefusalFor(m_dirFd, m_name.c_str(), st, m_options.existing);
}

// Gives the finished file its name: directly when nothing may be replaced or nothing is there,
// else under a hidden name first and then renamed over the old file.
Status AtomicFileWriter::LinkInPlace() {
    const bool keep = m_options.existing == ExistingFile::kKeep;
    if (m_tempName.empty()) {
        if (LinkUnnamedFile(m_fd, m_dirFd, m_name.c_str())) return Status::Ok();
        if (errno != EEXIST) return ErrnoStatus("cannot name the file", errno);
        if (keep) return NameTaken();
        for (int tries = 0; tries < kMaxNameTries; ++tries) {
            const std::string hidden = HiddenName(m_name);
            if (LinkUnnamedFile(m_fd, m_dirFd, hidden.c_str())) {
                m_tempName = hidden;
                break;
            }
            if (errno != EEXIST) return ErrnoStatus("cannot name the file", errno);
        }
        if (m_tempName.empty()) return ErrnoStatus("cannot name the file", EEXIST);
    }
    if (keep) {
        // A hard link fails on a taken name; file systems without hard links get the rename that
        // refuses to replace.
        if (::linkat(m_dirFd, m_tempName.c_str(), m_dirFd, m_name.c_str(), 0) == 0) {
            ::unlinkat(m_dirFd, m_tempName.c_str(), 0);
            m_tempName.clear();
            return Status::Ok();
        }
        if (errno == EEXIST) return NameTaken();
        if (::renameat2(m_dirFd, m_tempName.c_str(), m_dirFd, m_name.c_str(), RENAME_NOREPLACE) !=
            0) {
            return errno == EEXIST ? NameTaken() : ErrnoStatus("cannot name the file", errno);
        }
        m_tempName.clear();
        return Status::Ok();
    }
    if (::renameat(m_dirFd, m_tempName.c_str(), m_dirFd, m_name.c_str()) != 0)
        return ErrnoStatus("cannot replace file", errno);
    m_tempName.clear();
    return Status::Ok();
}

Status AtomicFileWriter::Commit() {
    if (m_fd < 0 || m_failed) return Status::Error("file not open");
    if (m_options.flush && ::fsync(m_fd) != 0) {
        const int err = errno;
        Discard();
        return ErrnoStatus("flush failed", err);
    }
    // Nothing is replaced under kKeep: the link below refuses a taken name by itself.
    if (m_options.existing == ExistingFile::kReplace) {
        if (Status s = CheckTarget(); !s) {
            Discard();
            return s;
        }
    }
    if (Status s = LinkInPlace(); !s) {
        Discard();
        return s;
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        const int err = errno;
        // A file this writer created may go again; a replaced one is already gone.
        if (m_options.existing == ExistingFile::kKeep) ::unlinkat(m_dirFd, m_name.c_str(), 0);
        Discard();
        return ErrnoStatus("close failed", err);
    }
    // Make the new name itself durable; a failure here does not undo a completed write.
    if (m_options.flush) {
        const int dir = ::openat(m_dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    Discard();
    return Status::Ok();
}

Status WriteFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                           const AtomicWriteOptions& options) {
    AtomicFileWriter writer;
    if (Status s = writer.Open(target, options); !s) return s;
    if (Status s = writer.Write(bytes); !s) return s;
    return writer.Commit();
}

}  // namespace glora
