#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/io/byte_view.h"

namespace glora {

// The on-disk records of icon and cursor files. All values are little-endian and written field
// after field with no padding; Read* parse from a checked view, AppendTo writes the exact bytes.

// The 6-byte file header at offset 0.
struct IconDir {
    static constexpr std::uint32_t kSize = 6;
    std::uint16_t idReserved = 0;
    std::uint16_t idType = 1;  // 1 icon, 2 cursor
    std::uint16_t idCount = 0;

    static std::optional<IconDir> Read(ByteView bytes, std::uint64_t offset);
    void AppendTo(std::vector<std::uint8_t>& out) const;
};

// One 16-byte directory entry; entry i stands at 6 + 16 * i. In a cursor wPlanes and wBitCount
// carry the hot spot.
struct IconDirEntry {
    static constexpr std::uint32_t kSize = 16;
    std::uint8_t bWidth = 0;
    std::uint8_t bHeight = 0;
    std::uint8_t bColorCount = 0;
    std::uint8_t bReserved = 0;
    std::uint16_t wPlanes = 0;
    std::uint16_t wBitCount = 0;
    std::uint32_t dwBytesInRes = 0;
    std::uint32_t dwImageOffset = 0;

    static std::optional<IconDirEntry> Read(ByteView bytes, std::uint64_t offset);
    void AppendTo(std::vector<std::uint8_t>& out) const;
};

// File offset of directory entry `index`.
constexpr std::uint64_t IconDirEntryOffset(std::uint64_t index) {
    return IconDir::kSize + IconDirEntry::kSize * index;
}

// The 40-byte header in front of each image's data; biHeight counts colour plane plus mask.
struct BitmapInfoHeader {
    static constexpr std::uint32_t kSize = 40;
    std::uint32_t biSize = kSize;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;

    static std::optional<BitmapInfoHeader> Read(ByteView bytes, std::uint64_t offset);
    void AppendTo(std::vector<std::uint8_t>& out) const;
};

// A palette entry as stored: blue, green, red, reserved.
struct RgbQuad {
    static constexpr std::uint32_t kSize = 4;
    std::uint8_t rgbBlue = 0;
    std::uint8_t rgbGreen = 0;
    std::uint8_t rgbRed = 0;
    std::uint8_t rgbReserved = 0;

    friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};

}  // namespace glora
