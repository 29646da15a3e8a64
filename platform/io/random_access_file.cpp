/*
 * Reads byte ranges of a regular file with pread and preadv, which never move a shared file
 * position, so the const readers keep no seek state. Open leaves the file-type checks to
 * OpenRegularFileForReading and keeps the size found then. Every read is bounded by that size, and
 * a read that reaches end of file sooner sets m_shrank.
 */
#include "platform/io/random_access_file.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <limits>

#include "platform/io/open_regular_file.h"

namespace glora {

std::unique_ptr<RandomAccessFile> RandomAccessFile::Open(const std::filesystem::path& path,
                                                         Status& status) {
    std::uint64_t size = 0;
    int fd = OpenRegularFileForReading(path, size, status);
    if (fd < 0) return nullptr;
    return std::unique_ptr<RandomAccessFile>(new RandomAccessFile(fd, size));
}

RandomAccessFile::~RandomAccessFile() {
    if (m_fd >= 0) ::close(m_fd);
}

bool RandomAccessFile::ReadAt(std::uint64_t offset, std::size_t n, std::uint8_t* out) const {
    // offset <= m_size is checked first, so m_size - offset cannot wrap, and comparing n against
    // it avoids overflow in offset + n.
    if (offset > m_size || n > m_size - offset) return false;
    std::size_t done = 0;
    while (done < n) {
        std::uint64_t at = offset + done;
        // pread takes a signed off_t, so offsets beyond its range are refused.
        if (at > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) return false;
        ssize_t got = ::pread(m_fd, out + done, n - done, static_cast<off_t>(at));
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) {
            m_shrank = true;  // shorter than when it was opened
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool RandomAccessFile::ReadVectored(std::uint64_t offset, std::span<const Piece> pieces) const {
    std::uint64_t total = 0;
    for (const Piece& p : pieces) total += p.size;
    if (offset > m_size || total > m_size - offset) return false;
    if (offset + total > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
        return false;
    // One preadv call accepts at most IOV_MAX entries, so longer piece lists are read in several
    // batches.
    constexpr std::size_t kBatch = IOV_MAX < 1024 ? IOV_MAX : 1024;
    iovec vec[kBatch];
    std::size_t next = 0;     // the first piece not wholly read
    std::size_t partial = 0;  // bytes of pieces[next] already read
    std::uint64_t at = offset;
    while (next < pieces.size()) {
        std::size_t n = 0;
        for (std::size_t i = next; i < pieces.size() && n < kBatch; ++i, ++n) {
            // Only the first piece of a batch may already be partly filled by an earlier short
            // read.
            const std::size_t skip = i == next ? partial : 0;
            vec[n].iov_base = pieces[i].out + skip;
            vec[n].iov_len = pieces[i].size - skip;
        }
        const ssize_t got = ::preadv(m_fd, vec, static_cast<int>(n), static_cast<off_t>(at));
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        std::size_t left = static_cast<std::size_t>(got);
        // A zero-byte read while the current piece still wants bytes means end of file before the
        // size recorded at open.
        if (left == 0 && pieces[next].size > partial) {
            m_shrank = true;  // shorter than when it was opened
            return false;
        }
        at += left;
        // For pieces of 4 and 6 bytes and a read of 7, the first piece is completed, 3 < 6 stops
        // the loop, and partial becomes 3, so the next batch resumes at pieces[1].out + 3.
        while (next < pieces.size() && left >= pieces[next].size - partial) {
            left -= pieces[next].size - partial;
            partial = 0;
            ++next;
        }
        partial += left;
    }
    return true;
}

// Unlike ReadAt, an error or early end of file returns the bytes read so far instead of nothing.
std::vector<std::uint8_t> RandomAccessFile::ReadRange(std::uint64_t offset, std::size_t n) const {
    if (offset >= m_size) return {};
    std::uint64_t left = m_size - offset;
    std::size_t want = n < left ? n : static_cast<std::size_t>(left);
    std::vector<std::uint8_t> out(want);
    std::size_t done = 0;
    while (done < want) {
        ssize_t got =
            ::pread(m_fd, out.data() + done, want - done, static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (got == 0) {
            m_shrank = true;
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    out.resize(done);
    return out;
}

}  // namespace glora
