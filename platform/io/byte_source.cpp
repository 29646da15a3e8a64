/*
 * Implements the byte sources. The base class supplies defaults (nothing to peek, no prefetch, a
 * batch done as separate ReadAt calls) and builds the clipped, padded and little-endian reads on
 * ReadAt and Peek. The memory source checks each span against its view. The file source serves
 * reads from three places: a prefetched window that Peek exposes, a cache of page-sized reads for
 * small reads, and direct or vectored file reads for large or batched ones. The window and the
 * pages are mutable, so const reads change them.
 */
#include "platform/io/byte_source.h"

#include <algorithm>
#include <cstring>

#include "platform/io/little_endian.h"

namespace glora {

// Nothing is held in memory here, so callers always fall back to ReadAt.
const std::uint8_t* ByteSource::Peek(std::uint64_t, std::size_t) const {
    return nullptr;
}

void ByteSource::Prefetch(std::uint64_t, std::uint64_t) const {}

// maxGap is ignored: each read is done alone.
void ByteSource::ReadBatch(std::span<BatchRead> reads, std::size_t) const {
    for (BatchRead& r : reads) r.ok = ReadAt(r.offset, r.n, r.out);
}

std::vector<std::uint8_t> ByteSource::ReadClipped(std::uint64_t offset, std::uint64_t n) const {
    const std::uint64_t size = Size();
    if (offset >= size) return {};
    // For example, size 100, offset 90 and n 50 give take 10. A failed ReadAt below yields an
    // empty vector, never a partial one.
    const std::uint64_t take = std::min(n, size - offset);
    if (const std::uint8_t* p = Peek(offset, static_cast<std::size_t>(take)))
        return std::vector<std::uint8_t>(p, p + take);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(take));
    if (take > 0 && !ReadAt(offset, out.size(), out.data())) return {};
    return out;
}

bool ByteSource::ReadPadded(std::uint64_t offset, std::span<std::uint8_t> out) const {
    const std::uint64_t size = Size();
    // For example, size 100, offset 96 and an 8-byte out give have 4: bytes 4 to 7 become zero and
    // the result is false.
    const std::uint64_t have =
        offset >= size ? 0 : std::min<std::uint64_t>(out.size(), size - offset);
    bool complete = have == out.size();
    if (have > 0 && !ReadAt(offset, static_cast<std::size_t>(have), out.data())) {
        complete = false;
        // After a failed read nothing in out is kept, so stale bytes are never mistaken for file
        // content.
        std::fill(out.begin(), out.end(), std::uint8_t{0});
        return complete;
    }
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(have), out.end(), std::uint8_t{0});
    return complete;
}

std::optional<std::uint16_t> ByteSource::U16(std::uint64_t offset) const {
    std::uint8_t b[2];
    if (!ReadAt(offset, 2, b)) return std::nullopt;
    return LoadLe16(b);
}

std::optional<std::uint32_t> ByteSource::U32(std::uint64_t offset) const {
    std::uint8_t b[4];
    if (!ReadAt(offset, 4, b)) return std::nullopt;
    return LoadLe32(b);
}

bool MemoryByteSource::ReadAt(std::uint64_t offset, std::size_t n, std::uint8_t* out) const {
    // Has compares without adding offset and n, so huge values cannot wrap; n 0 at offset == size
    // succeeds.
    if (!m_bytes.Has(offset, n)) return false;
    if (n > 0) std::memcpy(out, m_bytes.Data() + offset, n);
    return true;
}

const std::uint8_t* MemoryByteSource::Peek(std::uint64_t offset, std::size_t n) const {
    return m_bytes.Has(offset, n) ? m_bytes.Data() + offset : nullptr;
}

const std::uint8_t* FileByteSource::Peek(std::uint64_t offset, std::size_t n) const {
    if (!m_window || offset < m_windowOffset) return nullptr;
    const std::uint64_t at = offset - m_windowOffset;
    // at is tested first so that m_windowSize - at cannot wrap. For example, a window at 1000 of
    // size 500 serves Peek(1400, 100) but not Peek(1400, 101).
    if (at > m_windowSize || n > m_windowSize - at) return nullptr;
    return m_window.get() + at;
}

void FileByteSource::Prefetch(std::uint64_t offset, std::uint64_t n) const {
    const std::uint64_t size = m_file.Size();
    if (offset >= size) return;
    n = std::min(n, size - offset);
    // A span that is already covered is not read again.
    if (n == 0 || n > kMaxWindowBytes || Peek(offset, static_cast<std::size_t>(n)) != nullptr)
        return;
    // Not zero-filled first: every byte is read from the file or the window is dropped.
    auto window = std::unique_ptr<std::uint8_t[]>(new std::uint8_t[static_cast<std::size_t>(n)]);
    if (!m_file.ReadAt(offset, static_cast<std::size_t>(n), window.get())) return;
    // The old window stays until the new one is read completely; replacing it invalidates pointers
    // earlier Peek calls returned.
    m_window = std::move(window);
    m_windowOffset = offset;
    m_windowSize = n;
}

void FileByteSource::ReadBatch(std::span<BatchRead> reads, std::size_t maxGap) const {
    const std::uint64_t size = m_file.Size();
    // In file order; reads inside the window, past the end or empty are done one by one.
    std::vector<BatchRead*> order;
    order.reserve(reads.size());
    for (BatchRead& r : reads) {
        r.ok = false;
        // These go through ReadAt, which fails out-of-range reads, succeeds empty ones and copies
        // from the window.
        if (r.offset > size || r.n > size - r.offset || r.n == 0 || Peek(r.offset, r.n) != nullptr)
            r.ok = ReadAt(r.offset, r.n, r.out);
        else
            order.push_back(&r);
    }
    std::sort(order.begin(), order.end(),
              [](const BatchRead* a, const BatchRead* b) { return a->offset < b->offset; });
    // Every gap lands in this one scratch buffer, each overwriting the last; capping gaps at
    // kMaxBatchGap keeps each gap piece inside it.
    std::uint8_t gap[kMaxBatchGap];
    std::vector<RandomAccessFile::Piece> pieces;
    for (std::size_t first = 0; first < order.size();) {
        // A run: each read starts at or after the end of the one before, at most a gap later.
        pieces.clear();
        std::uint64_t end = order[first]->offset;
        std::size_t last = first;
        for (; last < order.size(); ++last) {
            const BatchRead& r = *order[last];
            // The first read always joins, since its offset equals end. For example, reads at 0 (n
            // 10) and 20 (n 5) make pieces of 10, a 10-byte gap and 5; a read overlapping the
            // previous one starts a new run.
            if (r.offset < end || r.offset - end > std::min(maxGap, kMaxBatchGap)) break;
            if (r.offset > end) pieces.push_back({gap, static_cast<std::size_t>(r.offset - end)});
            pieces.push_back({r.out, r.n});
            end = r.offset + r.n;
        }
        if (m_file.ReadVectored(order[first]->offset, pieces)) {
            for (std::size_t i = first; i < last; ++i) order[i]->ok = true;
        } else {
            // Which of them failed is told by reading each alone.
            for (std::size_t i = first; i < last; ++i)
                order[i]->ok = m_file.ReadAt(order[i]->offset, order[i]->n, order[i]->out);
        }
        first = last;
    }
}

bool FileByteSource::ReadAt(std::uint64_t offset, std::size_t n, std::uint8_t* out) const {
    const std::uint64_t size = m_file.Size();
    // Written as a subtraction so offset + n cannot overflow.
    if (offset > size || n > size - offset) return false;
    if (n == 0) return true;
    if (const std::uint8_t* p = Peek(offset, n)) {
        std::memcpy(out, p, n);
        return true;
    }
    // Large reads (payloads) go straight to the file; small ones (tree structures) through pages.
    if (n > kPageSize) return m_file.ReadAt(offset, n, out);
    std::size_t done = 0;
    while (done < n) {
        const std::uint64_t at = offset + done;
        const std::uint64_t page = at / kPageSize;
        auto it = m_pages.find(page);
        if (it == m_pages.end()) {
            // The cache is bounded by dropping every page at once.
            if (m_pages.size() >= kMaxPages) m_pages.clear();
            // The last page of the file comes back shorter; an empty result means the read failed.
            auto bytes = m_file.ReadRange(page * kPageSize, kPageSize);
            if (bytes.empty()) return false;
            it = m_pages.emplace(page, std::move(bytes)).first;
        }
        const std::uint64_t inPage = at - page * kPageSize;
        // The wanted byte lies past the short final page.
        if (inPage >= it->second.size()) return false;
        const std::size_t take =
            static_cast<std::size_t>(std::min<std::uint64_t>(n - done, it->second.size() - inPage));
        std::memcpy(out + done, it->second.data() + inPage, take);
        done += take;
    }
    return true;
}

}  // namespace glora
