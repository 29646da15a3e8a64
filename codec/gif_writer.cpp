/*
 * Builds a single-image GIF87a file in memory and saves it. EncodeGif writes the signature and
 * logical screen descriptor, then the full 256-entry global colour table from ConvertTo8Bit. After
 * that come one image descriptor covering the whole screen, the LZW data from EncodeGifImageData,
 * and the terminator and trailer. SaveGif wraps encoding in a busy flag held by BusyGuard and
 * writes the bytes through WriteFileAtomically.
 */
#include "codec/gif_writer.h"

#include "codec/gif_lzw.h"
#include "codec/gif_palette.h"
#include "platform/io/atomic_file.h"

namespace glora {
namespace {

constexpr int kMaxGifSide = 65535;
// Global colour table present, 8-bit colour resolution, not sorted, 256 entries.
constexpr std::uint8_t kScreenFlags = 0xF7;
// No local colour table, not interlaced; the low three bits set as the suite always wrote them.
constexpr std::uint8_t kImageFlags = 0x07;
constexpr std::uint8_t kImageSeparator = 0x2C;
constexpr std::uint8_t kTrailer = 0x3B;
constexpr std::uint8_t kMinCodeSize = 8;

// Little-endian, as GIF stores every size: 300 becomes 0x2C then 0x01.
void PutU16(std::vector<std::uint8_t>& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// Clears the busy flag on every way out of SaveGif.
class BusyGuard {
  public:
    explicit BusyGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~BusyGuard() { m_flag = false; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

  private:
    bool& m_flag;
};

}  // namespace

std::vector<std::uint8_t> EncodeGif(const Surface& picture,
                                    const std::function<void()>& everyTenRows) {
    const int w = picture.Width();
    const int h = picture.Height();
    if (picture.IsEmpty() || w > kMaxGifSide || h > kMaxGifSide) return {};

    const IndexedPicture indexed = ConvertTo8Bit(picture);
    std::vector<std::uint8_t> out;
    // The signature and screen descriptor take 13 bytes, the colour table 768, and the image
    // descriptor with its code-size byte 11; the data estimate is only a reservation.
    out.reserve(13 + 768 + 11 + indexed.indices.size() * 2);
    for (char c : {'G', 'I', 'F', '8', '7', 'a'}) out.push_back(static_cast<std::uint8_t>(c));
    PutU16(out, w);
    PutU16(out, h);
    out.push_back(kScreenFlags);
    out.push_back(0);  // background colour index
    out.push_back(0);  // pixel aspect ratio
    // All 256 entries are written whatever tableSize is, matching the table size the screen flags
    // declare.
    for (Color c : indexed.table) {
        out.push_back(RedOf(c));
        out.push_back(GreenOf(c));
        out.push_back(BlueOf(c));
    }
    out.push_back(kImageSeparator);
    PutU16(out, 0);
    PutU16(out, 0);
    PutU16(out, w);
    PutU16(out, h);
    out.push_back(kImageFlags);
    // A minimum code size of 8 makes 256 the clear code and 257 the end code, with codes starting
    // 9 bits wide, as EncodeGifImageData assumes.
    out.push_back(kMinCodeSize);
    const std::vector<std::uint8_t> data = EncodeGifImageData(indexed, everyTenRows);
    out.insert(out.end(), data.begin(), data.end());
    out.push_back(0);  // block terminator
    out.push_back(kTrailer);
    return out;
}

Status SaveGif(GifState& state, const GifRequest& request) {
    if (state.busy) return Status::Error("another GIF export is running");
    // The flag is set only after the busy check, and the guard clears it on every return below,
    // including the error returns.
    BusyGuard guard(state.busy);
    const std::vector<std::uint8_t> bytes = EncodeGif(request.bitmap, state.DoEvents);
    if (bytes.empty()) return Status::Error("the picture cannot be stored as a GIF");
    return WriteFileAtomically(request.path, bytes);
}

}  // namespace glora
