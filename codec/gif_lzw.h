#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "codec/gif_palette.h"

namespace glora {

constexpr int kGifClearCode = 256;
constexpr int kGifEndCode = 257;
constexpr int kGifFirstTableCode = 258;
constexpr int kGifCodeBits = 9;
constexpr int kGifSubBlockSize = 255;

// Collects 9-bit codes, least significant bit first, into bytes and cuts the bytes into GIF data
// sub-blocks of at most 255 bytes, each led by its count.
class GifCodePacker {
  public:
    void Emit(int code);
    // The sub-blocks of everything emitted so far (no block terminator).
    std::vector<std::uint8_t> SubBlocks() const;
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

  private:
    std::vector<std::uint8_t> m_bytes;
    int m_bitPos = 0;  // bits used in the last byte; 0 opens a new one
};

// The LZW image data of an 8-bit picture in the suite's simple form: every code is 9 bits, the
// code table is emptied (clear code 256) at the start of every row, new sequences get the codes
// 258, 259, ..., and the data ends with the end code 257. A row wider than 254 pixels would
// overflow 9-bit codes, so there the table is also emptied after every 254 codes; rows of the
// suite's sizes never reach that. `everyTenRows` runs after each tenth row (event pumping).
std::vector<std::uint8_t> EncodeGifImageData(const IndexedPicture& picture,
                                             const std::function<void()>& everyTenRows = {});

}  // namespace glora
