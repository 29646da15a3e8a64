/*
 * Reads one entry of an icon or cursor file with direct byte access. EntryPayload walks the 6-byte
 * file header and the 16-byte directory entries to cut out a payload. ReadIconPixels parses that
 * payload as a DIB, decodes the colour plane by depth, then the AND mask, and merges both into one
 * PixelLook per pixel. Every multi-byte value goes through Le.
 */
#include "testing/icon_pixels.h"

namespace glora::test {
namespace {

// Little-endian read of 1 to 4 bytes, highest byte first so it ends up on top; {0x28, 0x00} gives
// 40. It has no bounds check, so callers check sizes first.
std::uint32_t Le(const Bytes& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

}  // namespace

Bytes EntryPayload(const Bytes& file, int index) {
    // Directory entries start after the 6-byte header, 16 bytes each; entry 2 starts at 38.
    const std::size_t entry = 6 + 16 * static_cast<std::size_t>(index);
    // The size < 6 test comes first, so the count at offset 4 is read only when it lies inside the
    // file.
    if (file.size() < 6 || index < 0 || index >= static_cast<int>(Le(file, 4, 2)) ||
        entry + 16 > file.size())
        return {};
    const std::size_t size = Le(file, entry + 8, 4);
    const std::size_t offset = Le(file, entry + 12, 4);
    // Size is compared against the bytes left after the offset, so offset + size cannot wrap.
    if (offset > file.size() || size > file.size() - offset) return {};
    return Bytes(file.begin() + static_cast<std::ptrdiff_t>(offset),
                 file.begin() + static_cast<std::ptrdiff_t>(offset + size));
}

std::optional<IconPixels> ReadIconPixels(const Bytes& file, int index) {
    const Bytes dib = EntryPayload(file, index);
    // Only a 40-byte header with compression 0 at offset 16 is accepted.
    if (dib.size() < 40 || Le(dib, 0, 4) != 40 || Le(dib, 16, 4) != 0) return std::nullopt;
    IconPixels out;
    out.width = static_cast<int>(Le(dib, 4, 4));
    // The stored height counts colour and mask rows together; 64 gives 32.
    out.height = static_cast<int>(Le(dib, 8, 4)) / 2;
    out.bitCount = static_cast<int>(Le(dib, 14, 2));
    const int bits = out.bitCount;
    if (out.width <= 0 || out.height <= 0 || out.width > 256 || out.height > 256 ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32))
        return std::nullopt;
    // Palette entries come from the count at offset 32, or 2^bits when it is 0; there is no
    // palette above 8 bits.
    const std::size_t colors = bits <= 8 ? (Le(dib, 32, 4) != 0 ? Le(dib, 32, 4) : 1u << bits) : 0;
    const std::size_t w = static_cast<std::size_t>(out.width);
    const std::size_t h = static_cast<std::size_t>(out.height);
    // Rows are padded to 4 bytes; at width 24 and 4 bits, (96 + 31) / 32 * 4 = 12.
    const std::size_t colorRow = (w * static_cast<std::size_t>(bits) + 31) / 32 * 4;
    const std::size_t maskRow = (w + 31) / 32 * 4;
    // Offset of the colour plane, after the header and the 4-byte palette entries.
    const std::size_t rows = 40 + 4 * colors;
    const std::size_t maskAt = rows + colorRow * h;
    // Checking the mask's end also covers the colour plane, which lies before it.
    if (maskAt + maskRow * h > dib.size()) return std::nullopt;

    auto paletteColor = [&](std::size_t i) -> Color {
        // An index beyond the palette reads as black instead of leaving the payload.
        if (i >= colors) return 0;
        const std::size_t at = 40 + 4 * i;
        return Rgb(dib[at + 2], dib[at + 1], dib[at]);
    };
    bool anyAlpha = false;
    std::vector<std::uint8_t> alpha(w * h, 0);
    std::vector<Color> color(w * h, 0);
    for (std::size_t y = 0; y < h; ++y) {
        // Rows are stored bottom-up, so output row 0 reads the last stored row.
        const std::size_t row = rows + colorRow * (h - 1 - y);
        for (std::size_t x = 0; x < w; ++x) {
            Color c = 0;
            switch (bits) {
                case 1:
                    // The leftmost pixel is the byte's highest bit.
                    c = paletteColor((dib[row + x / 8] >> (7 - x % 8)) & 1);
                    break;
                case 4:
                    // The high nibble holds the left pixel.
                    c = paletteColor((dib[row + x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF);
                    break;
                case 8:
                    c = paletteColor(dib[row + x]);
                    break;
                case 24:
                    c = Rgb(dib[row + 3 * x + 2], dib[row + 3 * x + 1], dib[row + 3 * x]);
                    break;
                // Only 32 bits reaches here, since other depths were rejected above.
                default:
                    c = Rgb(dib[row + 4 * x + 2], dib[row + 4 * x + 1], dib[row + 4 * x]);
                    alpha[y * w + x] = dib[row + 4 * x + 3];
                    anyAlpha = anyAlpha || alpha[y * w + x] != 0;
                    break;
            }
            color[y * w + x] = c;
        }
    }
    out.looks.resize(w * h);
    for (std::size_t y = 0; y < h; ++y) {
        const std::size_t row = maskAt + maskRow * (h - 1 - y);
        for (std::size_t x = 0; x < w; ++x) {
            const bool set = (dib[row + x / 8] >> (7 - x % 8)) & 1;
            // An all-zero alpha plane is ignored and the mask decides: set gives 0, clear gives
            // 255.
            const std::uint8_t a = anyAlpha ? alpha[y * w + x] : (set ? 0 : 255);
            out.looks[y * w + x] = {a, color[y * w + x]};
        }
    }
    return out;
}

}  // namespace glora::test
