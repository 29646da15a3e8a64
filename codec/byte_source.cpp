/*
 * Fill for both byte sources. Each zeroes the output first, so bytes the source lacks read as
 * zero, and reports whether the whole span was supplied.
 */
#include "codec/byte_source.h"

#include <algorithm>
#include <cstring>

namespace glora {

bool ViewByteSource::Fill(std::uint64_t offset, std::span<std::uint8_t> out) const {
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    // At or past the end nothing can be copied; only an empty request still succeeds.
    if (offset >= m_view.Size()) return out.empty();
    const std::uint64_t available = std::min<std::uint64_t>(out.size(), m_view.Size() - offset);
    if (available > 0) std::memcpy(out.data(), m_view.Data() + offset, available);
    return available == out.size();
}

bool FileByteSource::Fill(std::uint64_t offset, std::span<std::uint8_t> out) const {
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    if (out.empty()) return true;
    const std::vector<std::uint8_t> got = m_file->ReadRange(offset, out.size());
    std::copy(got.begin(), got.end(), out.begin());
    // A short read leaves the tail zero and returns false.
    return got.size() == out.size();
}

}  // namespace glora
