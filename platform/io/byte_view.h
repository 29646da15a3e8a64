#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/io/little_endian.h"

namespace glora {

// A bounds-checked little-endian view of bytes read from an outside file. Every read checks
// its span in 64-bit arithmetic first, so no offset or length from a header can reach past
// the data.
class ByteView {
  public:
    ByteView() = default;
    explicit ByteView(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    ByteView(const std::uint8_t* data, std::size_t size) : m_bytes(data, size) {}

    std::size_t Size() const { return m_bytes.size(); }
    const std::uint8_t* Data() const { return m_bytes.data(); }

    // True when [offset, offset + length) lies inside the view.
    bool Has(std::uint64_t offset, std::uint64_t length) const {
        return offset <= m_bytes.size() && length <= m_bytes.size() - offset;
    }
    // The sub-view [offset, offset + length), or nothing when it does not fit.
    std::optional<ByteView> Sub(std::uint64_t offset, std::uint64_t length) const {
        if (!Has(offset, length)) return std::nullopt;
        return ByteView(
            m_bytes.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length)));
    }
    // From offset to the end (empty when offset is past the end).
    ByteView From(std::uint64_t offset) const {
        if (offset >= m_bytes.size()) return {};
        return ByteView(m_bytes.subspan(static_cast<std::size_t>(offset)));
    }

    std::optional<std::uint8_t> U8(std::uint64_t offset) const {
        if (!Has(offset, 1)) return std::nullopt;
        return m_bytes[static_cast<std::size_t>(offset)];
    }
    std::optional<std::uint16_t> U16(std::uint64_t offset) const {
        if (!Has(offset, 2)) return std::nullopt;
        return LoadLe16(m_bytes.data() + offset);
    }
    std::optional<std::uint32_t> U32(std::uint64_t offset) const {
        if (!Has(offset, 4)) return std::nullopt;
        return LoadLe32(m_bytes.data() + offset);
    }
    std::optional<std::int16_t> I16(std::uint64_t offset) const {
        auto v = U16(offset);
        if (!v) return std::nullopt;
        return static_cast<std::int16_t>(*v);
    }
    std::optional<std::int32_t> I32(std::uint64_t offset) const {
        auto v = U32(offset);
        if (!v) return std::nullopt;
        return static_cast<std::int32_t>(*v);
    }
    // Unchecked access for loops whose span was checked once with Has().
    std::uint8_t operator[](std::size_t i) const { return m_bytes[i]; }

    std::span<const std::uint8_t> Span() const { return m_bytes; }

  private:
    std::span<const std::uint8_t> m_bytes;
};

}  // namespace glora
