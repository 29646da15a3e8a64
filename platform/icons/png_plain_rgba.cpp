#include "platform/icons/png_plain_rgba.h"

#include <zlib.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/icons/icon_limits.h"
#include "platform/raster/row_loop.h"

namespace glora {
namespace {

constexpr std::size_t kPixelBytes = 4;

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

// One inflate state and row buffer per thread, reset for each image instead of set up anew.
struct Inflater {
    z_stream z{};
    bool ready = false;
    std::vector<std::uint8_t> rows;
    Inflater() { ready = inflateInit(&z) == Z_OK; }
    ~Inflater() {
        if (ready) inflateEnd(&z);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
};

// One pixel's four channels in the low 16-bit lanes of a whole vector register (the other four
// unused), so that sums and differences do not wrap.
typedef std::int16_t Lanes __attribute__((vector_size(16)));
typedef std::uint8_t Bytes8 __attribute__((vector_size(8)));
typedef std::uint8_t Bytes4 __attribute__((vector_size(4)));

Lanes Widen(const std::uint8_t* p) {
    Bytes8 b{};
    std::memcpy(&b, p, 4);
    return __builtin_convertvector(b, Lanes);
}

void Narrow(Lanes v, std::uint8_t* p) {
    const Bytes8 b = __builtin_convertvector(v, Bytes8);
    std::memcpy(p, &b, 4);
}

Lanes Abs(Lanes v) {
    return v < 0 ? -v : v;
}

// Lane by lane: `a` where `mask` is set (all ones), else `b`.
Lanes Select(Lanes mask, Lanes a, Lanes b) {
    return b ^ ((a ^ b) & mask);
}

// One pixel of a Paeth row. What does not depend on the pixel to the left is worked out off the
// loop-carried chain, which is then: distance, absolute value, compare, select, add.
inline void PaethPixel(const std::uint8_t* src, const std::uint8_t* prior, std::uint8_t* dst,
                       Lanes& left, Lanes& upLeft) {
    const Lanes up = Widen(prior);
    const Lanes towardUp = up - upLeft;
    const Lanes pa = Abs(towardUp);
    const Lanes d = left - upLeft;
    const Lanes pb = Abs(d), pc = Abs(d + towardUp);
    const Lanes upOrUpLeft = Select(pb <= pc, up, upLeft);
    const Lanes predictor = Select((pa <= pb) & (pa <= pc), left, upOrUpLeft);
    left = (Widen(src) + predictor) & 0xFF;
    upLeft = up;
    Narrow(left, dst);
}

// One pixel of an Average (3) or Paeth (4) row, whose every pixel waits on the one to its left.
inline void SerialPixel(int filter, const std::uint8_t* src, const std::uint8_t* prior,
                        std::uint8_t* dst, Lanes& left, Lanes& upLeft) {
    if (filter == 4) {
        PaethPixel(src, prior, dst, left, upLeft);
        return;
    }
    left = (Widen(src) + ((left + Widen(prior)) >> 1)) & 0xFF;
    Narrow(left, dst);
}

// K Average or Paeth rows that follow each other unfiltered together: row r runs one pixel behind
// row r - 1, whose pixels above and above-left it needs are then done. The rows' chains of
// dependent steps interleave, where one row alone waits on each step's latency.
template <int K>
GLORA_ROW_LOOP void UnfilterRowsTogether(const int* filters, const std::uint8_t* const* src,
                                         const std::uint8_t* prior, std::uint8_t* const* dst,
                                         std::size_t pixels) {
    Lanes left[K] = {}, upLeft[K] = {};
    const std::uint8_t* above[K];
    above[0] = prior;
    for (int r = 1; r < K; ++r) above[r] = dst[r - 1];
    auto pixel = [&](int r, std::size_t t) {
        const std::size_t at = (t - static_cast<std::size_t>(r)) * kPixelBytes;
        SerialPixel(filters[r], src[r] + at, above[r] + at, dst[r] + at, left[r], upLeft[r]);
    };
    const std::size_t steps = pixels + K - 1;
    for (std::size_t t = 0; t < steps; ++t) {
        if (t >= static_cast<std::size_t>(K - 1) && t < pixels) {
#pragma GCC unroll 4
            for (int r = 0; r < K; ++r) pixel(r, t);
            continue;
        }
        // The first and last steps: only the rows that have started and not yet ended.
        for (int r = 0; r < K; ++r) {
            if (t >= static_cast<std::size_t>(r) && t - static_cast<std::size_t>(r) < pixels)
                pixel(r, t);
        }
    }
}

// Undoes one row's filter from `src` into `dst`, `prior` being the row above as unfiltered (all
// zero for the first). False for an unknown filter.
GLORA_ROW_LOOP bool Unfilter(int filter, const std::uint8_t* src, const std::uint8_t* prior,
                             std::uint8_t* dst, std::size_t bytes) {
    switch (filter) {
        case 0:
            std::memcpy(dst, src, bytes);
            return true;
        case 1: {  // Sub
            Bytes4 left{};
            for (std::size_t i = 0; i < bytes; i += kPixelBytes) {
                Bytes4 s;
                std::memcpy(&s, src + i, 4);
                left += s;
                std::memcpy(dst + i, &left, 4);
            }
            return true;
        }
        case 2:  // Up
            for (std::size_t i = 0; i < bytes; ++i)
                dst[i] = static_cast<std::uint8_t>(src[i] + prior[i]);
            return true;
        case 3:    // Average
        case 4: {  // Paeth
            Lanes left{}, upLeft{};
            for (std::size_t i = 0; i < bytes; i += kPixelBytes)
                SerialPixel(filter, src + i, prior + i, dst + i, left, upLeft);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

bool DecodePlainRgbaPng(ByteView png, int width, int height, std::uint8_t* rgba) {
    const std::uint8_t* p = png.Data();
    const std::size_t size = png.Size();
    // Signature and IHDR (13 bytes): 8-bit RGBA, compression and filter method 0, no interlace.
    if (size < 33 || BigEndian32(p + 8) != 13 || p[24] != 8 || p[25] != 6 || p[26] != 0 ||
        p[27] != 0 || p[28] != 0)
        return false;

    thread_local Inflater inflater;
    if (!inflater.ready || inflateReset(&inflater.z) != Z_OK) return false;
    // As the general decoder is set up: the zlib stream's own checksum is not computed; the
    // chunks' CRCs, checked below, cover the same bytes.
    inflateValidate(&inflater.z, 0);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kPixelBytes;
    const std::size_t total = (rowBytes + 1) * static_cast<std::size_t>(height);
    std::vector<std::uint8_t>& rows = inflater.rows;
    if (rows.size() < total) rows.resize(total);
    inflater.z.next_out = rows.data();
    inflater.z.avail_out = static_cast<uInt>(total);

    // The chunks: IHDR, one run of IDAT, IEND at the very end; each within the chunk limit and
    // its CRC right.
    bool ended = false, streamEnded = false;
    int stage = 0;  // 0 IHDR, 1 IDAT run, 2 IEND seen
    for (std::size_t at = 8; at < size;) {
        if (size - at < 12) return false;
        const std::uint32_t length = BigEndian32(p + at);
        if (length > kMaxPngChunkBytes || length > size - at - 12) return false;
        const std::uint8_t* type = p + at + 4;
        const std::uint8_t* body = type + 4;
        if (crc32(crc32(0, nullptr, 0), type, length + 4) != BigEndian32(body + length))
            return false;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (stage != 0 || at != 8) return false;
            stage = 1;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            if (stage != 1 || streamEnded || length == 0) return false;
            inflater.z.next_in = const_cast<Bytef*>(body);
            inflater.z.avail_in = length;
            const int status = inflate(&inflater.z, Z_NO_FLUSH);
            if (status == Z_STREAM_END)
                streamEnded = true;
            else if (status != Z_OK)
                return false;
            // The rows are complete only as the stream ends; data left over is not plain.
            if (inflater.z.avail_in != 0) return false;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            if (stage != 1 || length != 0 || at + 12 != size) return false;
            ended = true;
        } else {
            return false;
        }
        at += 12 + std::size_t{length};
    }
    if (!ended || !streamEnded || inflater.z.avail_out != 0) return false;

    static const std::uint8_t kZeroRow[kMaxIconSide * kPixelBytes] = {};
    const std::uint8_t* prior = kZeroRow;
    auto filtered = [&](int y) {
        return rows.data() + static_cast<std::size_t>(y) * (rowBytes + 1);
    };
    auto unfiltered = [&](int y) { return rgba + static_cast<std::size_t>(y) * rowBytes; };
    for (int y = 0; y < height;) {
        // Paeth and Average rows that follow each other (each of their pixels waits on the one
        // to its left) go up to four at a time.
        auto serial = [&](int row) { return filtered(row)[0] == 3 || filtered(row)[0] == 4; };
        int run = 1;
        if (serial(y)) {
            while (run < 4 && y + run < height && serial(y + run)) ++run;
        }
        if (run >= 2) {
            int filters[4];
            const std::uint8_t* src[4];
            std::uint8_t* dst[4];
            for (int r = 0; r < run; ++r) {
                filters[r] = filtered(y + r)[0];
                src[r] = filtered(y + r) + 1;
                dst[r] = unfiltered(y + r);
            }
            const std::size_t pixels = static_cast<std::size_t>(width);
            if (run == 2) UnfilterRowsTogether<2>(filters, src, prior, dst, pixels);
            if (run == 3) UnfilterRowsTogether<3>(filters, src, prior, dst, pixels);
            if (run == 4) UnfilterRowsTogether<4>(filters, src, prior, dst, pixels);
        } else {
            const std::uint8_t* src = filtered(y);
            if (!Unfilter(src[0], src + 1, prior, unfiltered(y), rowBytes)) return false;
        }
        y += run;
        prior = unfiltered(y - 1);
    }
    return true;
}

}  // namespace glora
