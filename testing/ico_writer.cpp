/*
 * Writes test files into growing byte vectors. MakeDib turns a DibLayout into a header, bitfields,
 * palette, colour rows and optional mask rows. MakeIconFile puts such payloads behind an icon or
 * cursor directory. EncodePng hands pixels to libspng. The RIFF helpers return plain Bytes that
 * callers nest through Concat, RiffChunk and RiffList, then wrap with AniFileBytes.
 */
#include "testing/ico_writer.h"

#include <spng.h>

#include <cstdlib>
#include <stdexcept>

namespace glora::test {

namespace {

// Appends, unlike the in-place writers of the codec fixtures; only the low 16 bits of v are
// written.
void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// libspng encodes into its own memory buffer. The result is copied out and the buffer released
// with std::free, and the context is freed before any throw.
Bytes EncodePng(int width, int height, std::uint8_t colorType, const Bytes& pixels) {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = static_cast<std::uint32_t>(width);
    ihdr.height = static_cast<std::uint32_t>(height);
    ihdr.bit_depth = 8;
    ihdr.color_type = colorType;
    spng_set_ihdr(ctx, &ihdr);
    int err =
        spng_encode_image(ctx, pixels.data(), pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    std::size_t len = 0;
    // The buffer is fetched only when encoding succeeded, and a null buffer of either kind becomes
    // the exception below.
    void* buf = err ? nullptr : spng_get_png_buffer(ctx, &len, &err);
    spng_ctx_free(ctx);
    if (!buf) throw std::runtime_error("PNG encoding failed");
    Bytes out(static_cast<std::uint8_t*>(buf), static_cast<std::uint8_t*>(buf) + len);
    std::free(buf);
    return out;
}

}  // namespace

Bytes MakeDib(const DibLayout& s) {
    Bytes b;
    Put32(b, s.headerSize);
    Put32(b, static_cast<std::uint32_t>(s.width));
    // A height of 16 is written as 32, or -32 when the rows are stored top-down.
    Put32(b, static_cast<std::uint32_t>(s.topDown ? -2 * s.height : 2 * s.height));
    Put16(b, 1);
    Put16(b, static_cast<std::uint32_t>(s.bitCount));
    Put32(b, s.compression);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, s.clrUsed);
    Put32(b, 0);
    // The eleven fields above take 40 bytes. A larger headerSize pads with zeros, and a smaller
    // one still leaves all 40.
    if (s.headerSize > b.size()) b.resize(s.headerSize, 0);
    for (std::uint32_t m : s.bitfields) Put32(b, m);
    for (Color c : s.palette) {
        b.push_back(BlueOf(c));
        b.push_back(GreenOf(c));
        b.push_back(RedOf(c));
        b.push_back(0);
    }
    // Rows are rounded up to 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes, and
    // its mask row gives 4.
    const std::size_t xorRow = (static_cast<std::size_t>(s.width) * s.bitCount + 31) / 32 * 4;
    const std::size_t andRow = (static_cast<std::size_t>(s.width) + 31) / 32 * 4;
    // r is the order in the file and y the picture row. A bottom-up file stores the last row
    // first, while pixels stays top row first.
    auto fileRow = [&](int r) { return s.topDown ? r : s.height - 1 - r; };
    for (int r = 0; r < s.height; ++r) {
        const int y = fileRow(r);
        Bytes row(xorRow, 0);
        for (int x = 0; x < s.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * s.width + x;
            // Pixels past the end of the vector are written as 0.
            const std::uint32_t v = i < s.pixels.size() ? s.pixels[i] : 0;
            switch (s.bitCount) {
                case 1:
                    // The leftmost pixel goes into the high bit: x = 9 sets bit 6 of byte 1.
                    row[x / 8] |= static_cast<std::uint8_t>((v & 1) << (7 - x % 8));
                    break;
                case 4:
                    row[x / 2] |= static_cast<std::uint8_t>((v & 0xF) << (x % 2 ? 0 : 4));
                    break;
                case 8:
                    row[x] = static_cast<std::uint8_t>(v);
                    break;
                case 16:
                    // The raw value is written little-endian.
                    row[2 * x] = static_cast<std::uint8_t>(v);
                    row[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
                    break;
                case 24:
                // Bytes are stored in blue, green, red order; at 32 bits a fourth byte carries
                // alpha, 0 when none is given.
                case 32: {
                    const std::size_t px = static_cast<std::size_t>(x) * (s.bitCount / 8);
                    row[px] = BlueOf(v);
                    row[px + 1] = GreenOf(v);
                    row[px + 2] = RedOf(v);
                    if (s.bitCount == 32) row[px + 3] = i < s.alpha.size() ? s.alpha[i] : 0;
                    break;
                }
            }
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    // Without the mask the height field is still doubled.
    if (s.withMask) {
        for (int r = 0; r < s.height; ++r) {
            const int y = fileRow(r);
            Bytes row(andRow, 0);
            for (int x = 0; x < s.width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * s.width + x;
                // A transparent pixel sets its bit, highest bit first: x = 0 sets 0x80.
                if (i < s.mask.size() && s.mask[i])
                    row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
            b.insert(b.end(), row.begin(), row.end());
        }
    }
    return b;
}

// Unpacking from the low byte up turns 0xAABBGGRR into R, G, B, A order.
Bytes MakePngRgba(int width, int height, const std::vector<std::uint32_t>& rgba) {
    Bytes pixels;
    for (std::uint32_t p : rgba) {
        pixels.push_back(static_cast<std::uint8_t>(p));
        pixels.push_back(static_cast<std::uint8_t>(p >> 8));
        pixels.push_back(static_cast<std::uint8_t>(p >> 16));
        pixels.push_back(static_cast<std::uint8_t>(p >> 24));
    }
    return EncodePng(width, height, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, pixels);
}

Bytes MakePngGray(int width, int height, const std::vector<std::uint8_t>& gray) {
    return EncodePng(width, height, SPNG_COLOR_TYPE_GRAYSCALE, gray);
}

// The type is 2 for a cursor and 1 for an icon. Data starts after 6 + 16n bytes, and offset
// advances by each entry's real size even when overrides are set, so later entries keep their true
// offsets; with 100 and 50 bytes, those offsets are 38 and 138.
Bytes MakeIconFile(const std::vector<EntrySpec>& entries, bool cursor) {
    Bytes b;
    Put16(b, 0);
    Put16(b, cursor ? 2 : 1);
    Put16(b, static_cast<std::uint32_t>(entries.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(entries.size());
    for (const EntrySpec& e : entries) {
        b.push_back(static_cast<std::uint8_t>(e.dirWidth == 256 ? 0 : e.dirWidth));
        b.push_back(static_cast<std::uint8_t>(e.dirHeight == 256 ? 0 : e.dirHeight));
        // The colour-count and reserved bytes are always 0.
        b.push_back(0);
        b.push_back(0);
        Put16(b, static_cast<std::uint32_t>(e.planes));
        Put16(b, static_cast<std::uint32_t>(e.bitCount));
        Put32(b, e.sizeOverride >= 0 ? static_cast<std::uint32_t>(e.sizeOverride)
                                     : static_cast<std::uint32_t>(e.data.size()));
        // The directory claims the override, while the data is still packed at the real offset.
        Put32(b, e.offsetOverride >= 0 ? static_cast<std::uint32_t>(e.offsetOverride) : offset);
        offset += static_cast<std::uint32_t>(e.data.size());
    }
    for (const EntrySpec& e : entries) b.insert(b.end(), e.data.begin(), e.data.end());
    return b;
}

Bytes SolidDib(int side, Color color, int bitCount) {
    DibLayout s;
    s.width = s.height = side;
    s.bitCount = bitCount;
    s.pixels.assign(static_cast<std::size_t>(side) * side, color);
    // Alpha 255 makes 32-bit pixels opaque; the mask is left empty, so it is all opaque too.
    if (bitCount == 32) s.alpha.assign(s.pixels.size(), 255);
    return MakeDib(s);
}

Bytes Dword(std::uint32_t v) {
    Bytes b;
    Put32(b, v);
    return b;
}

Bytes Concat(const std::vector<Bytes>& parts) {
    Bytes b;
    for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
    return b;
}

// The size field excludes the pad byte: 3 data bytes make 8 + 3 + 1 = 12 bytes.
Bytes RiffChunk(const std::string& id, const Bytes& data, bool pad) {
    Bytes b(id.begin(), id.end());
    Put32(b, static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    if (pad && data.size() % 2) b.push_back(0);
    return b;
}

// The declared size is computed in 64 bits so that a negative miscount subtracts. "fram" with 10
// content bytes and miscount -2 declares 12. Padding follows the declared size, not the bytes
// actually written.
Bytes RiffList(const std::string& type, const Bytes& content, int miscount) {
    const auto declared = static_cast<std::uint32_t>(
        static_cast<std::int64_t>(type.size() + content.size()) + miscount);
    Bytes b{'L', 'I', 'S', 'T'};
    Put32(b, declared);
    b.insert(b.end(), type.begin(), type.end());
    b.insert(b.end(), content.begin(), content.end());
    if (declared % 2) b.push_back(0);
    return b;
}

Bytes AniHeader(std::uint32_t frames, std::uint32_t steps, std::uint32_t rate,
                std::uint32_t flags) {
    // Nine dwords make up the 36-byte body, and the first dword repeats that size.
    return RiffChunk("anih", Concat({Dword(36), Dword(frames), Dword(steps), Dword(0), Dword(0),
                                     Dword(0), Dword(0), Dword(rate), Dword(flags)}));
}

// The RIFF size counts "ACON" together with the content.
Bytes AniFileBytes(const Bytes& content) {
    Bytes b{'R', 'I', 'F', 'F'};
    Put32(b, static_cast<std::uint32_t>(content.size() + 4));
    b.insert(b.end(), {'A', 'C', 'O', 'N'});
    b.insert(b.end(), content.begin(), content.end());
    return b;
}

}  // namespace glora::test
