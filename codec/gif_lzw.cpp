/*
 * Turns an 8-bit indexed picture into GIF LZW data with fixed 9-bit codes. EncodeGifImageData
 * keeps the code table in a hash map keyed by prefix code and next pixel, and passes each code it
 * emits to a GifCodePacker. The packer packs the bits into bytes and finally cuts them into
 * counted sub-blocks. The table is emptied at each row start and before codes could exceed 511, so
 * the code width never has to grow.
 */
#include "codec/gif_lzw.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

namespace glora {
namespace {

// A decoder reading 9-bit codes widens to 10 bits once its table reaches code 511, which happens
// after 255 codes following a clear; the code read after at most 254 is still 9 bits wide.
constexpr int kMaxCodesBetweenClears = 254;

}  // namespace

void GifCodePacker::Emit(int code) {
    for (int bit = 0; bit < kGifCodeBits; ++bit) {
        // Bits fill each byte from bit 0 upward. Code 256 written at a byte boundary puts eight
        // zero bits into one byte and its single set bit into bit 0 of the next.
        if (m_bitPos == 0) m_bytes.push_back(0);
        if ((code >> bit) & 1)
            m_bytes.back() = static_cast<std::uint8_t>(m_bytes.back() | (1u << m_bitPos));
        m_bitPos = (m_bitPos + 1) % 8;
    }
}

std::vector<std::uint8_t> GifCodePacker::SubBlocks() const {
    std::vector<std::uint8_t> out;
    // Room for one count byte per 255 data bytes, plus one more for a partial last block.
    out.reserve(m_bytes.size() + m_bytes.size() / kGifSubBlockSize + 1);
    for (std::size_t start = 0; start < m_bytes.size(); start += kGifSubBlockSize) {
        const std::size_t n = std::min<std::size_t>(kGifSubBlockSize, m_bytes.size() - start);
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), m_bytes.begin() + static_cast<std::ptrdiff_t>(start),
                   m_bytes.begin() + static_cast<std::ptrdiff_t>(start + n));
    }
    return out;
}

std::vector<std::uint8_t> EncodeGifImageData(const IndexedPicture& picture,
                                             const std::function<void()>& everyTenRows) {
    GifCodePacker packer;
    // A sequence is its prefix's code extended by one pixel value.
    std::unordered_map<std::uint32_t, int> table;
    // The prefix code goes above the 8 pixel bits; prefix codes stay below 512, so every key fits
    // in 32 bits.
    auto key = [](int prefix, std::uint8_t pixel) {
        return (static_cast<std::uint32_t>(prefix) << 8) | pixel;
    };

    for (int y = 0; y < picture.height; ++y) {
        table.clear();
        packer.Emit(kGifClearCode);
        if (picture.width > 0) {
            int codesSinceClear = 0;
            int current = picture.At(0, y);
            for (int x = 1; x < picture.width; ++x) {
                const std::uint8_t pixel = picture.At(x, y);
                auto found = table.find(key(current, pixel));
                if (found != table.end()) {
                    current = found->second;
                    continue;
                }
                // The new code is 258 plus the number of entries already held, so the first new
                // sequence after a clear gets 258.
                table.emplace(key(current, pixel),
                              kGifFirstTableCode + static_cast<int>(table.size()));
                packer.Emit(current);
                current = pixel;
                if (++codesSinceClear == kMaxCodesBetweenClears) {
                    table.clear();
                    packer.Emit(kGifClearCode);
                    codesSinceClear = 0;
                }
            }
            // Flushes the sequence still pending at the row's end; a one-pixel row emits just its
            // pixel value.
            packer.Emit(current);
        }
        if ((y + 1) % 10 == 0 && everyTenRows) everyTenRows();
    }
    packer.Emit(kGifEndCode);
    return packer.SubBlocks();
}

}  // namespace glora
