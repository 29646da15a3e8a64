#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/io/byte_view.h"
#include "platform/io/random_access_file.h"

namespace glora {

// One read of a batch (ByteSource::ReadBatch): n bytes at offset into out; `ok` tells whether
// every one of them was there.
struct BatchRead {
    std::uint64_t offset = 0;
    std::size_t n = 0;
    std::uint8_t* out = nullptr;
    bool ok = false;
};

// Where a reader takes an outside file's bytes from: a file read piecewise (only the bytes the
// headers point at) or bytes already in memory (tests, fuzzers, small files). Every read is
// bounded by Size(); the name of each read says what it does with bytes that are not there.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // Exactly n bytes at offset; false when any of them is missing.
    virtual bool ReadAt(std::uint64_t offset, std::size_t n, std::uint8_t* out) const = 0;

    // The n bytes at offset when they are already in memory (no copy, no system call), else null;
    // valid until the next Prefetch.
    virtual const std::uint8_t* Peek(std::uint64_t offset, std::size_t n) const;
    // Says that the bytes of [offset, offset + n) are about to be read piecewise, so a file may
    // read them at once. Only a hint: nothing changes what the reads return.
    virtual void Prefetch(std::uint64_t offset, std::uint64_t n) const;

    // Every read of the batch, as ReadAt would do each. A file reads neighbouring ones together,
    // straight into their places: one system call for a run of them, no copy in between; reads
    // at most `maxGap` bytes apart count as neighbours (the bytes between are read and dropped).
    static constexpr std::size_t kMaxBatchGap = 4096;
    virtual void ReadBatch(std::span<BatchRead> reads, std::size_t maxGap = kMaxBatchGap) const;

    // Up to n bytes at offset, clipped to the end.
    std::vector<std::uint8_t> ReadClipped(std::uint64_t offset, std::uint64_t n) const;
    // Fills `out` from offset; bytes past the end become zero. True when every byte was there.
    bool ReadPadded(std::uint64_t offset, std::span<std::uint8_t> out) const;
    // Little-endian values; nothing past the end.
    std::optional<std::uint16_t> U16(std::uint64_t offset) const;
    std::optional<std::uint32_t> U32(std::uint64_t offset) const;
};

// Bytes held in memory.
class MemoryByteSource final : public ByteSource {
  public:
    explicit MemoryByteSource(ByteView bytes) : m_bytes(bytes) {}
    std::uint64_t Size() const override { return m_bytes.Size(); }
    bool ReadAt(std::uint64_t offset, std::size_t n, std::uint8_t* out) const override;
    const std::uint8_t* Peek(std::uint64_t offset, std::size_t n) const override;

  private:
    ByteView m_bytes;
};

// A file read through small cached pages, so walking a table of many small structures costs
// few system calls, while large payloads are read straight into place. A prefetched window (the
// span of a program's icon resources) serves every read inside it from memory.
class FileByteSource final : public ByteSource {
  public:
    explicit FileByteSource(const RandomAccessFile& file) : m_file(file) {}
    // Owns the file it reads.
    explicit FileByteSource(std::unique_ptr<RandomAccessFile> file)
        : m_owned(std::move(file)), m_file(*m_owned) {}
    std::uint64_t Size() const override { return m_file.Size(); }
    bool ReadAt(std::uint64_t offset, std::size_t n, std::uint8_t* out) const override;
    const std::uint8_t* Peek(std::uint64_t offset, std::size_t n) const override;
    void ReadBatch(std::span<BatchRead> reads, std::size_t maxGap = kMaxBatchGap) const override;
    // Replaces the window; a span larger than kMaxWindowBytes, or one that cannot be read, is
    // not held and its bytes are read as before.
    void Prefetch(std::uint64_t offset, std::uint64_t n) const override;

    static constexpr std::uint64_t kMaxWindowBytes = 16ull << 20;

  private:
    static constexpr std::size_t kPageSize = 4096;
    static constexpr std::size_t kMaxPages = 1024;

    std::unique_ptr<RandomAccessFile> m_owned;
    const RandomAccessFile& m_file;
    mutable std::unordered_map<std::uint64_t, std::vector<std::uint8_t>> m_pages;
    mutable std::unique_ptr<std::uint8_t[]> m_window;
    mutable std::uint64_t m_windowOffset = 0;
    mutable std::uint64_t m_windowSize = 0;
};

}  // namespace glora
