#pragma once

#include <cstdint>

namespace glora {

// Hard caps that no header of an outside file can talk past. They sit far above anything real
// icon files hold and far below what would exhaust memory or time.

// The largest icon, cursor or picture file any reader of the suite reads whole: the one cap for
// one file, far above the 22 KiB of a full tierset or the few hundred KiB of a file of today's
// sizes.
constexpr std::uint64_t kMaxIconFileBytes = 64ull << 20;
// The largest side of one icon or cursor image; larger images (PNG entries above all) are refused.
constexpr int kMaxIconSide = 256;
// The largest size an icon may be loaded or drawn at (scaled up from its image).
constexpr int kMaxLoadSide = 1024;
// The most images one icon or cursor group keeps; a directory claiming more is cut to this
// (and before that to the entries the bytes present can hold).
constexpr int kMaxEntriesPerGroup = 512;
// The most payload bytes copied out of one file (one group, or all frames of an ANI file).
// Entries may alias one another, so without this cap 65535 entries pointing at one large image
// would copy gigabytes.
constexpr std::uint64_t kMaxCopiedBytesPerFile = 64ull << 20;
// The most payload bytes one icon or cursor group holds.
constexpr std::uint64_t kMaxGroupBytes = kMaxCopiedBytesPerFile;
// The most pixels decoded out of one file in total (every entry, every ANI frame), so an entry
// aliased thousands of times cannot multiply the decoding work, nor the frames of an ANI file
// the memory they take: 64 images of 256 x 256.
constexpr std::uint64_t kMaxDecodedPixelsPerFile = 64ull * kMaxIconSide * kMaxIconSide;
// The largest ancillary chunk a PNG entry may carry (image data streams and is bounded by the
// 256 x 256 cap instead); four times this is kept in all.
constexpr std::uint32_t kMaxPngChunkBytes = 1u << 20;
// ANI: the most frames and steps kept, and how deep LIST chunks may nest.
constexpr int kMaxAniFrames = 1024;
constexpr int kMaxAniSteps = 4096;
constexpr int kMaxAniListDepth = 4;

// What one file may cost: a small multiple of its size, so the work on a file grows with the
// file and never with how often its tables point at the same bytes. Reading (payload bytes
// copied, entries kept) may cost ReadAllowanceBytes, extracting (bytes written)
// FileAllowanceBytes. A file whose tables name each image once needs at most its own size plus
// kEntryCostBytes per 14- or 16-byte directory line, far below either.
constexpr std::uint64_t ReadAllowanceBytes(std::uint64_t fileSize) {
    return 16 * fileSize + (1ull << 20);
}
constexpr std::uint64_t FileAllowanceBytes(std::uint64_t fileSize) {
    return 16 * fileSize + (16ull << 20);
}
// What one output file costs against FileAllowanceBytes: its bytes plus a block of the disk, the
// least any file takes, so a flood of small outputs (groups aliasing one tiny image) is paid for
// as the disk pays for it.
constexpr std::uint64_t kOutputFileBlockBytes = 4096;
constexpr std::uint64_t OutputCostBytes(std::uint64_t bytes) {
    return bytes + kOutputFileBlockBytes;
}
// What keeping one entry costs besides its payload (the entry, its buffer, the allocator's
// share), so that a flood of entries naming one tiny image is paid for too.
constexpr std::uint64_t kEntryCostBytes = 128;
// Decoded pixels one file may cost besides kMaxDecodedPixelsPerFile, per byte of the file.
constexpr std::uint64_t kDecodedPixelsPerFileByte = 16;
// The reasons given when a file's allowance ran out.
inline constexpr const char* kAllowanceReached = "allowance reached";
inline constexpr const char* kPixelAllowanceReached =
    "too many pixels decoded from one file: allowance reached";

// A per-file allowance of bytes, spent by everything read out of one file. Once a request was
// refused, later ones are too, so a file's groups are cut at one place, not here and there.
class ReadAllowance {
  public:
    explicit ReadAllowance(std::uint64_t bytes = 0) : m_remaining(bytes) {}
    bool Take(std::uint64_t bytes) {
        if (m_reached || bytes > m_remaining) {
            m_reached = true;
            return false;
        }
        m_remaining -= bytes;
        return true;
    }
    bool Reached() const { return m_reached; }
    std::uint64_t Remaining() const { return m_remaining; }

  private:
    std::uint64_t m_remaining;
    bool m_reached = false;
};

// A per-file allowance of decoded pixels, spent by every decode made on behalf of one file.
class PixelBudget {
  public:
    explicit PixelBudget(std::uint64_t pixels = kMaxDecodedPixelsPerFile) : m_remaining(pixels) {}
    // Takes width x height pixels; false (and nothing taken) when they are not left.
    bool Take(int width, int height) {
        if (width < 0 || height < 0) return false;
        const std::uint64_t n =
            static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
        if (n > m_remaining) return false;
        m_remaining -= n;
        return true;
    }
    std::uint64_t Remaining() const { return m_remaining; }

  private:
    std::uint64_t m_remaining;
};

}  // namespace glora
