#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/io/status.h"

namespace glora {

// A regular file opened for positioned reads, for readers that touch only the bytes a file's
// headers point at instead of loading the whole file.
class RandomAccessFile {
  public:
    // Refuses anything but a regular file (without blocking on a FIFO or device).
    static std::unique_ptr<RandomAccessFile> Open(const std::filesystem::path& path,
                                                  Status& status);
    ~RandomAccessFile();
    RandomAccessFile(const RandomAccessFile&) = delete;
    RandomAccessFile& operator=(const RandomAccessFile&) = delete;

    // The size when the file was opened.
    std::uint64_t Size() const { return m_size; }
    // Reads exactly n bytes at offset; false when any of them lies past the end or reading fails.
    bool ReadAt(std::uint64_t offset, std::size_t n, std::uint8_t* out) const;
    // One destination of a vectored read.
    struct Piece {
        std::uint8_t* out = nullptr;
        std::size_t size = 0;
    };
    // Reads the file's bytes from offset on into the pieces in turn, with as few system calls as
    // the kernel allows (one for a short list); false when any byte is missing or reading fails.
    bool ReadVectored(std::uint64_t offset, std::span<const Piece> pieces) const;
    // Up to n bytes at offset, clipped to the file (empty past the end).
    std::vector<std::uint8_t> ReadRange(std::uint64_t offset, std::size_t n) const;
    // True once a read found the file shorter than when it was opened (something truncated it
    // while it was being read): the bytes read may not belong together.
    bool Shrank() const { return m_shrank; }

  private:
    RandomAccessFile(int fd, std::uint64_t size) : m_fd(fd), m_size(size) {}

    int m_fd = -1;
    std::uint64_t m_size = 0;
    mutable bool m_shrank = false;
};

}  // namespace glora
