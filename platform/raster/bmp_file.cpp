/*
 * Builds a 24-bit uncompressed BMP in memory and writes it through WriteFileAtomically.
 * EncodeBmp24 lays out both headers little-endian and then the pixel rows. SaveBitmapFile first
 * refuses empty pictures and sizes that the 32-bit header fields cannot hold.
 */
#include "platform/raster/bmp_file.h"

#include "platform/io/atomic_file.h"
#include "platform/io/little_endian.h"

namespace glora {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const Surface& surface) {
    const std::uint64_t w = static_cast<std::uint64_t>(surface.Width());
    const std::uint64_t h = static_cast<std::uint64_t>(surface.Height());
    // Rows are rounded up to a multiple of 4 bytes: width 5 gives 15 + 3 = 18, which is masked
    // down to 16.
    const std::uint64_t rowBytes = (w * 3 + 3) & ~std::uint64_t{3};
    const std::uint64_t imageBytes = rowBytes * h;
    const std::uint64_t fileBytes = kFileHeaderSize + kInfoHeaderSize + imageBytes;

    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(fileBytes));
    // BITMAPFILEHEADER
    out.push_back('B');
    out.push_back('M');
    AppendLe32(out, static_cast<std::uint32_t>(fileBytes));
    AppendLe16(out, 0);
    AppendLe16(out, 0);
    // Pixel data starts right after the two headers, at byte 54.
    AppendLe32(out, kFileHeaderSize + kInfoHeaderSize);
    // BITMAPINFOHEADER; a positive height means bottom-up rows.
    AppendLe32(out, kInfoHeaderSize);
    AppendLe32(out, static_cast<std::uint32_t>(w));
    AppendLe32(out, static_cast<std::uint32_t>(h));
    AppendLe16(out, 1);   // planes
    AppendLe16(out, 24);  // bits per pixel
    AppendLe32(out, 0);   // no compression
    AppendLe32(out, static_cast<std::uint32_t>(imageBytes));
    AppendLe32(out, 0);  // pixels per metre, x
    AppendLe32(out, 0);  // pixels per metre, y
    AppendLe32(out, 0);  // colours used
    AppendLe32(out, 0);  // important colours

    // Rows are written from the bottom up to match the positive height in the header.
    for (int y = surface.Height() - 1; y >= 0; --y) {
        const Color* row = surface.Row(y);
        for (int x = 0; x < surface.Width(); ++x) {
            out.push_back(BlueOf(row[x]));
            out.push_back(GreenOf(row[x]));
            out.push_back(RedOf(row[x]));
        }
        // Zero bytes from w * 3 up to rowBytes fill the padding; there are none when w * 3 is
        // already a multiple of 4.
        for (std::uint64_t pad = w * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    return out;
}

Status SaveBitmapFile(const Surface& surface, const std::filesystem::path& path) {
    if (surface.IsEmpty()) return Status::Error("empty picture");
    // Header fields are 32 bits wide; refuse what they cannot describe.
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(surface.Width()) * 3 + 3) & ~3ull;
    // 54 is the size of the two headers, and this check keeps the file size, and so the casts in
    // EncodeBmp24, within 32 bits.
    if (rowBytes * static_cast<std::uint64_t>(surface.Height()) > 0xFFFFFFFFull - 54)
        return Status::Error("picture too large");
    const std::vector<std::uint8_t> bytes = EncodeBmp24(surface);
    return WriteFileAtomically(path, bytes);
}

}  // namespace glora
