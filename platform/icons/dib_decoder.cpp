#include "platform/icons/dib_decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>

#include "platform/icons/four_bit_rows.h"
#include "platform/io/little_endian.h"
#include "platform/raster/row_loop.h"

namespace glora {

bool DibChannel::Set(std::uint32_t m) {
    mask = m;
    if (m == 0) return true;
    shift = std::countr_zero(m);
    const std::uint32_t bits = m >> shift;
    if ((bits & (bits + 1)) != 0) return false;  // not one run of bits
    max = bits;
    return true;
}

namespace {

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

}  // namespace

Status ReadDibLayout(ByteView p, DibLayout& d) {
    const auto headerSize = p.U32(0);
    if (!headerSize) return Status::Error("image header truncated");
    const std::uint32_t hs = *headerSize;
    std::int64_t width = 0, height = 0;
    std::uint32_t compression = kBiRgb, clrUsed = 0;
    if (hs == 12) {
        // The old core header: 16-bit sizes and 3-byte palette entries.
        if (!p.Has(0, 12)) return Status::Error("image header truncated");
        width = *p.U16(4);
        height = *p.I16(8);
        d.bitCount = *p.U16(10);
        d.paletteEntryBytes = 3;
        if (d.bitCount != 1 && d.bitCount != 4 && d.bitCount != 8 && d.bitCount != 24)
            return Status::Error("unsupported bits per pixel");
    } else if (hs == 40 || hs == 52 || hs == 56 || hs == 64 || hs == 108 || hs == 124) {
        if (!p.Has(0, hs)) return Status::Error("image header truncated");
        width = *p.I32(4);
        height = *p.I32(8);
        d.bitCount = *p.U16(14);
        compression = *p.U32(16);
        clrUsed = *p.U32(32);
    } else {
        return Status::Error("unknown image header size");
    }

    if (width <= 0) return Status::Error("image width is not positive");
    if (height == 0) return Status::Error("image height is 0");
    d.topDown = height < 0;
    const std::int64_t rows = (height < 0 ? -height : height) / 2;
    if (rows == 0) return Status::Error("image height is 0");
    if (width > kMaxIconSide || rows > kMaxIconSide)
        return Status::Error("image larger than 256 x 256");
    d.width = static_cast<int>(width);
    d.height = static_cast<int>(rows);

    switch (d.bitCount) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            break;
        default:
            return Status::Error("unsupported bits per pixel");
    }
    if (clrUsed > 256) return Status::Error("palette larger than 256 colours");

    std::uint64_t afterHeader = hs;
    if (compression == kBiBitfields || compression == kBiAlphaBitfields) {
        if (d.bitCount != 16 && d.bitCount != 32)
            return Status::Error("bit fields need 16 or 32 bits per pixel");
        const int maskCount = compression == kBiAlphaBitfields ? 4 : 3;
        // A plain 40-byte header is followed by its masks; larger headers hold them inside.
        std::uint64_t masksAt = 40;
        if (hs == 40) afterHeader += 4u * maskCount;
        if (!p.Has(masksAt, 4u * maskCount)) return Status::Error("bit field masks missing");
        const std::uint32_t r = *p.U32(masksAt), g = *p.U32(masksAt + 4), b = *p.U32(masksAt + 8);
        std::uint32_t a = 0;
        if (maskCount == 4 || hs >= 56) a = *p.U32(masksAt + 12);
        const std::uint64_t limit = d.bitCount == 32 ? 0xFFFFFFFFull : 0xFFFFull;
        if (r == 0 || g == 0 || b == 0 || (r & g) || (r & b) || (g & b) || (a & (r | g | b)) ||
            ((r | g | b | a) & ~limit))
            return Status::Error("bit field masks are not usable");
        if (!d.red.Set(r) || !d.green.Set(g) || !d.blue.Set(b) || !d.alpha.Set(a))
            return Status::Error("bit field masks are not usable");
        if (a == 0 && d.bitCount == 32 && (r | g | b) == 0x00FFFFFF) d.alpha.Set(0xFF000000u);
    } else if (compression != kBiRgb) {
        return Status::Error("compressed icon images are not supported");
    } else if (d.bitCount == 16) {
        d.red.Set(0x7C00);
        d.green.Set(0x03E0);
        d.blue.Set(0x001F);
    } else if (d.bitCount == 32) {
        d.red.Set(0x00FF0000);
        d.green.Set(0x0000FF00);
        d.blue.Set(0x000000FF);
        d.alpha.Set(0xFF000000u);
    }

    d.paletteOffset = afterHeader;
    if (d.bitCount <= 8)
        d.paletteCount = clrUsed != 0 ? clrUsed : (1u << d.bitCount);
    else
        d.paletteCount = clrUsed;  // an optional table that only precedes the pixels
    d.xorOffset = d.paletteOffset + std::uint64_t{d.paletteCount} * d.paletteEntryBytes;
    d.xorRowBytes = (static_cast<std::uint64_t>(d.width) * d.bitCount + 31) / 32 * 4;
    d.andRowBytes = (static_cast<std::uint64_t>(d.width) + 31) / 32 * 4;
    return Status::Ok();
}

namespace {

// A 32-bit little-endian word from bytes the caller has checked.
inline std::uint32_t LoadWord(const std::uint8_t* p) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    } else {
        return LoadLe32(p);
    }
}

// The colour of a pixel stored as the bytes B, G, R (the low three bytes of its word).
inline Color ColorOfBgr(std::uint32_t px) {
    return ((px >> 16) & 0xFF) | (px & 0xFF00) | ((px & 0xFF) << 16);
}

// Each byte of one-bit pixels as its eight pixels, the first in the high bit: set bits white
// (0xFFFFFF), clear ones black. Turns two-colour rows into whole-byte copies.
struct BitExpansion {
    std::array<std::array<Color, 8>, 256> pixels;
    constexpr BitExpansion() : pixels() {
        for (unsigned b = 0; b < 256; ++b)
            for (unsigned i = 0; i < 8; ++i) pixels[b][i] = ((b >> (7 - i)) & 1u) ? kWhite : kBlack;
    }
};
constexpr BitExpansion kBitExpansion;

// One row of one-bit palette indices: a bit set takes palette[1], clear palette[0].
void OneBitRow(const std::uint8_t* src, int w, const std::array<Color, 256>& palette, Color* dst) {
    const Color zero = palette[0], flip = palette[0] ^ palette[1];  // both within 24 bits
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        const std::array<Color, 8>& bits = kBitExpansion.pixels[*src++];
        for (int i = 0; i < 8; ++i) dst[x + i] = zero ^ (bits[i] & flip);
    }
    for (int i = 0; x < w; ++x, ++i) dst[x] = zero ^ (kBitExpansion.pixels[*src][i] & flip);
}

// One row of eight-bit palette indices, two pixels to a store.
void EightBitRow(const std::uint8_t* src, int w, const std::array<Color, 256>& palette,
                 Color* dst) {
    int x = 0;
    for (; x + 2 <= w; x += 2) {
        const Color pair[2] = {palette[src[x]], palette[src[x + 1]]};
        std::memcpy(dst + x, pair, 8);
    }
    if (x < w) dst[x] = palette[src[x]];
}

// Byte vectors, whose constant shuffles the compiler makes single instructions where the
// processor has them (vpshufb in the AVX2 copy of a row loop).
using Bytes8 = std::uint8_t __attribute__((vector_size(8)));
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Bytes32 = std::uint8_t __attribute__((vector_size(32)));

// One row of 24-bit pixels, B, G, R each. Eight pixels at a time are one shuffle of their 24
// bytes, read as two overlapping 16-byte halves (so 28 bytes of the row must be left); the rest
// are read byte by byte, so no read passes the row's own bytes.
GLORA_ROW_LOOP void BgrRow(const std::uint8_t* src, int w, Color* dst) {
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; 3 * (w - x) >= 28; x += 8, src += 24) {
            Bytes16 low, high;
            std::memcpy(&low, src, 16);
            std::memcpy(&high, src + 12, 16);
            const Bytes32 both = __builtin_shufflevector(
                low, high, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
            // R, G, B, 0 from each B, G, R; index 32 is a zero byte.
            const Bytes32 pixels = __builtin_shufflevector(
                both, Bytes32{}, 2, 1, 0, 32, 5, 4, 3, 32, 8, 7, 6, 32, 11, 10, 9, 32, 18, 17, 16,
                32, 21, 20, 19, 32, 24, 23, 22, 32, 27, 26, 25, 32);
            std::memcpy(dst + x, &pixels, 32);
        }
    }
    for (; x < w; ++x, src += 3) dst[x] = Rgb(src[2], src[1], src[0]);
}

// A channel whose mask is one whole byte reads straight from its byte.
bool IsByteChannel(const DibChannel& c) {
    return c.mask != 0 && c.max == 0xFF && c.shift % 8 == 0;
}

// The usual 32-bit layout: B, G, R, A bytes.
bool IsBgra(const DibLayout& d) {
    return d.bitCount == 32 && d.red.mask == 0x00FF0000 && d.green.mask == 0x0000FF00 &&
           d.blue.mask == 0x000000FF && d.alpha.mask == 0xFF000000u;
}

// One row of B, G, R, A pixels: colour and alpha in one pass. Returns true when any alpha in
// the row was non-zero. Eight pixels at a time are two shuffles of their 32 bytes (a loop the
// compiler vectorised by itself would take 32, leaving most of a 72-pixel row to its tail).
GLORA_ROW_LOOP bool BgraRow(const std::uint8_t* src, int w, Color* dst, std::uint8_t* alpha) {
    std::uint32_t seen = 0;
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        Bytes32 seenBytes{};
        for (; x + 8 <= w; x += 8) {
            Bytes32 v;
            std::memcpy(&v, src + 4 * static_cast<std::size_t>(x), 32);
            const Bytes32 pixels = __builtin_shufflevector(
                v, Bytes32{}, 2, 1, 0, 32, 6, 5, 4, 32, 10, 9, 8, 32, 14, 13, 12, 32, 18, 17, 16,
                32, 22, 21, 20, 32, 26, 25, 24, 32, 30, 29, 28, 32);
            const Bytes8 alphas = __builtin_shufflevector(v, v, 3, 7, 11, 15, 19, 23, 27, 31);
            std::memcpy(dst + x, &pixels, 32);
            std::memcpy(alpha + x, &alphas, 8);
            seenBytes |= v;
        }
        std::uint64_t words[4];
        std::memcpy(words, &seenBytes, 32);
        const std::uint64_t any = words[0] | words[1] | words[2] | words[3];
        seen = static_cast<std::uint32_t>(any | (any >> 32));
    }
    for (; x < w; ++x) {
        const std::uint32_t px = LoadWord(src + 4 * static_cast<std::size_t>(x));
        dst[x] = ColorOfBgr(px);
        alpha[x] = static_cast<std::uint8_t>(px >> 24);
        seen |= px;
    }
    return (seen >> 24) != 0;
}

// One row of other 16- or 32-bit pixels. Returns true when any alpha in the row was non-zero.
bool PackedRow(const std::uint8_t* src, const DibLayout& d, Color* dst, std::uint8_t* alpha) {
    const int w = d.width;
    bool anyAlpha = false;
    if (d.bitCount == 32 && IsByteChannel(d.red) && IsByteChannel(d.green) &&
        IsByteChannel(d.blue) && (d.alpha.mask == 0 || IsByteChannel(d.alpha))) {
        const int r = d.red.shift / 8, g = d.green.shift / 8, b = d.blue.shift / 8;
        for (int x = 0; x < w; ++x, src += 4) dst[x] = Rgb(src[r], src[g], src[b]);
        if (alpha != nullptr) {
            src -= 4 * static_cast<std::ptrdiff_t>(w);
            const int a = d.alpha.shift / 8;
            std::uint8_t seen = 0;
            for (int x = 0; x < w; ++x) {
                alpha[x] = src[4 * x + a];
                seen |= alpha[x];
            }
            anyAlpha = seen != 0;
        }
        return anyAlpha;
    }
    for (int x = 0; x < w; ++x) {
        const std::uint32_t px = d.bitCount == 16 ? LoadLe16(src + 2 * x) : LoadLe32(src + 4 * x);
        dst[x] = Rgb(d.red.Of(px), d.green.Of(px), d.blue.Of(px));
        if (alpha != nullptr) {
            alpha[x] = d.alpha.Of(px);
            anyAlpha = anyAlpha || alpha[x] != 0;
        }
    }
    return anyAlpha;
}

}  // namespace

Status DecodeDibPixels(ByteView p, const DibLayout& d, DecodedImage& out) {
    const std::uint64_t xorBytes = d.XorBytes();
    if (!p.Has(d.paletteOffset, d.xorOffset - d.paletteOffset)) {
        out = DecodedImage{};
        return Status::Error("palette truncated");
    }
    if (!p.Has(d.xorOffset, xorBytes)) {
        out = DecodedImage{};
        return Status::Error("image data truncated");
    }

    std::array<Color, 256> palette{};  // indices past the real palette read as black
    if (d.bitCount <= 8) {
        const std::uint32_t usable = std::min<std::uint32_t>(d.paletteCount, 256);
        const std::uint8_t* entry = p.Data() + d.paletteOffset;
        for (std::uint32_t i = 0; i < usable; ++i, entry += d.paletteEntryBytes)
            palette[i] = Rgb(entry[2], entry[1], entry[0]);
    }

    const int w = d.width, h = d.height;
    const std::size_t pixels = static_cast<std::size_t>(w) * h;
    const bool wantAlpha = d.alpha.mask != 0;
    const bool bgra = IsBgra(d);
    PrepareDecodedImage(out, w, h, d.bitCount, wantAlpha);
    bool anyAlpha = false;
    std::optional<FourBitRows> fourBit;
    if (d.bitCount == 4) fourBit.emplace(palette, pixels);

    // Whole rows at a time, straight into the planes; every span below lies inside the ranges
    // checked above.
    const std::uint8_t* base = p.Data();
    for (int r = 0; r < h; ++r) {
        const int y = d.topDown ? r : h - 1 - r;
        const std::uint8_t* src =
            base + d.xorOffset + d.xorRowBytes * static_cast<std::uint64_t>(r);
        Color* dst = out.color.Row(y);
        switch (d.bitCount) {
            case 1:
                OneBitRow(src, w, palette, dst);
                break;
            case 4:
                fourBit->Row(src, w, dst);
                break;
            case 8:
                EightBitRow(src, w, palette, dst);
                break;
            case 24:
                BgrRow(src, w, dst);
                break;
            default: {
                std::uint8_t* alphaRow =
                    wantAlpha ? out.alpha.data() + static_cast<std::size_t>(y) * w : nullptr;
                anyAlpha |=
                    bgra ? BgraRow(src, w, dst, alphaRow) : PackedRow(src, d, dst, alphaRow);
                break;
            }
        }
    }

    // Alpha decides transparency and the AND mask is ignored; all-zero alpha leaves it in charge.
    if (anyAlpha) return Status::Ok();
    if (wantAlpha) {
        out.alpha.clear();
        out.mask.ResizeForOverwrite(w, h);
    }

    // The AND mask follows the colour rows, in the mask plane's own bit order (1 transparent). A
    // missing or cut-off mask leaves its rows opaque.
    const std::uint64_t andOffset = d.AndOffset();
    for (int r = 0; r < h; ++r) {
        const std::uint64_t row = andOffset + d.andRowBytes * static_cast<std::uint64_t>(r);
        const int y = d.topDown ? r : h - 1 - r;
        if (p.Has(row, d.andRowBytes))
            out.mask.CopyRow(y, base + row);
        else
            out.mask.ClearRow(y);
    }
    return Status::Ok();
}

DibLayout PlainDibLayout(int width, int height, int bitCount, std::uint64_t paletteOffset,
                         std::uint32_t paletteCount, bool topDown) {
    DibLayout d;
    d.width = width;
    d.height = height;
    d.topDown = topDown;
    d.bitCount = bitCount;
    d.paletteOffset = paletteOffset;
    d.paletteCount = bitCount <= 8 ? paletteCount : 0;
    d.xorOffset = d.paletteOffset + std::uint64_t{d.paletteCount} * d.paletteEntryBytes;
    d.xorRowBytes = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
    d.andRowBytes = (static_cast<std::uint64_t>(width) + 31) / 32 * 4;
    return d;
}

Status DecodeDib(ByteView payload, DecodedImage& out, PixelBudget& budget) {
    DibLayout d;
    if (Status s = ReadDibLayout(payload, d); !s) return s;
    const std::uint64_t xorBytes = d.XorBytes();
    if (!payload.Has(d.paletteOffset, d.xorOffset - d.paletteOffset))
        return Status::Error("palette truncated");
    if (!payload.Has(d.xorOffset, xorBytes)) return Status::Error("image data truncated");
    if (!budget.Take(d.width, d.height))
        return Status::Error(StatusCode::kLimitReached, kPixelAllowanceReached);
    return DecodeDibPixels(payload, d, out);
}

}  // namespace glora
