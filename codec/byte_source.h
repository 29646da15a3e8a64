#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "platform/io/byte_view.h"
#include "platform/io/random_access_file.h"

namespace glora {

// Where the readers take bytes from: a view of a whole file in memory, or an open file read
// only where the headers point. Lets one reader serve both without loading large files whole.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // Copies the bytes at offset into out; the bytes the source lacks become zero. True when every
    // byte was there.
    virtual bool Fill(std::uint64_t offset, std::span<std::uint8_t> out) const = 0;
};

class ViewByteSource final : public ByteSource {
  public:
    explicit ViewByteSource(ByteView view) : m_view(view) {}
    std::uint64_t Size() const override { return m_view.Size(); }
    bool Fill(std::uint64_t offset, std::span<std::uint8_t> out) const override;

  private:
    ByteView m_view;
};

class FileByteSource final : public ByteSource {
  public:
    explicit FileByteSource(std::unique_ptr<RandomAccessFile> file) : m_file(std::move(file)) {}
    std::uint64_t Size() const override { return m_file->Size(); }
    bool Fill(std::uint64_t offset, std::span<std::uint8_t> out) const override;

  private:
    std::unique_ptr<RandomAccessFile> m_file;
};

}  // namespace glora
