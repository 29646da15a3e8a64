/*
 * Writes 32-bit images with alpha as .ico or .cur bytes. Fits limits an image to 1..256 pixels per
 * side with one alpha byte per pixel. EncodeAlphaPayload makes one image into a bitmap header,
 * BGRA rows bottom-up and a 1-bit AND mask. EncodeAlphaImagesFile puts a directory entry per image
 * ahead of the payloads (DIB or PNG), each entry pointing at its payload in order. SaveEncodedIcon
 * writes finished bytes atomically and treats empty bytes as the size failure.
 */
#include "codec/alpha_icon_writer.h"

#include "codec/png_writer.h"
#include "platform/icons/icon_records.h"
#include "platform/io/atomic_file.h"

namespace glora {
namespace {

// The directory entry's size byte stores 256 as 0, so nothing larger can be described.
constexpr int kMaxSide = 256;

bool Fits(const AlphaImage& image) {
    const Surface& color = image.color;
    return color.Width() >= 1 && color.Height() >= 1 && color.Width() <= kMaxSide &&
           color.Height() <= kMaxSide &&
           image.alpha.size() == static_cast<std::size_t>(color.Width()) * color.Height();
}

}  // namespace

std::vector<std::uint8_t> EncodeAlphaPayload(const AlphaImage& image) {
    std::vector<std::uint8_t> out;
    if (!Fits(image)) return out;
    const Surface& color = image.color;
    const std::vector<std::uint8_t>& alpha = image.alpha;
    const int w = color.Width();
    const int h = color.Height();
    // Mask rows are padded to 32 bits: width 48 gives (48+31)/32 = 2 words, 8 bytes; width 16
    // gives 4 bytes.
    const std::size_t maskRow = ((static_cast<std::size_t>(w) + 31) / 32) * 4;
    const std::size_t colorBytes = static_cast<std::size_t>(w) * h * 4;
    BitmapInfoHeader header;
    header.biWidth = w;
    // The height counts colour rows and mask rows together, as icon DIBs do.
    header.biHeight = 2 * h;
    header.biBitCount = 32;
    // Colour plus mask: a 32 x 32 image gives 4096 + 4 * 32 = 4224 bytes.
    header.biSizeImage = static_cast<std::uint32_t>(colorBytes + maskRow * h);
    out.reserve(BitmapInfoHeader::kSize + header.biSizeImage);
    header.AppendTo(out);
    // Rows go out bottom row first while the alpha buffer is top row first, hence the per-row
    // indexing by y.
    for (int y = h - 1; y >= 0; --y) {
        const Color* row = color.Row(y);
        const std::uint8_t* a = alpha.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            out.push_back(BlueOf(row[x]));
            out.push_back(GreenOf(row[x]));
            out.push_back(RedOf(row[x]));
            out.push_back(a[x]);
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        const std::size_t at = out.size();
        // Each mask row starts all zero (opaque); only bits for alpha below 128 are set.
        out.resize(at + maskRow, 0);
        const std::uint8_t* a = alpha.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            // Most significant bit first: x = 10 sets byte 1 with 0x80 >> 2 = 0x20.
            if (a[x] < 128) out[at + static_cast<std::size_t>(x / 8)] |= 0x80 >> (x % 8);
        }
    }
    return out;
}

std::vector<std::uint8_t> EncodeAlphaIconFile(const AlphaImage& image) {
    // Type 1 (icon); the hot spot fields stay at zero.
    return EncodeAlphaImagesFile({{image}}, false);
}

std::vector<std::uint8_t> EncodeAlphaCursorFile(const AlphaImage& image, std::int16_t hotSpotX,
                                                std::int16_t hotSpotY) {
    return EncodeAlphaImagesFile({{image, hotSpotX, hotSpotY}}, true);
}

std::vector<std::uint8_t> EncodeAlphaImagesFile(const std::vector<AlphaEntry>& entries,
                                                bool cursor) {
    std::vector<std::vector<std::uint8_t>> payloads;
    for (const AlphaEntry& entry : entries) {
        // A PNG is used only when the entry asks and the image fits. Otherwise the DIB payload is
        // empty for a non-fitting image, which empties the whole file.
        payloads.push_back(entry.png && Fits(entry.image) ? EncodePng(entry.image)
                                                          : EncodeAlphaPayload(entry.image));
        if (payloads.back().empty()) return {};
    }
    // The image count is a 16-bit field, so more than 65535 entries cannot be written.
    if (payloads.empty() || payloads.size() > 0xFFFF) return {};
    std::vector<std::uint8_t> out;
    IconDir{0, static_cast<std::uint16_t>(cursor ? 2 : 1),
            static_cast<std::uint16_t>(payloads.size())}
        .AppendTo(out);
    // The first payload starts after the directory header and all of its entries; each later one
    // follows the previous payload.
    std::uint64_t offset = IconDir::kSize + IconDirEntry::kSize * payloads.size();
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        const Surface& color = entries[i].image.color;
        IconDirEntry entry;
        // A 256 side is stored as 0 through the mask; sides up to 255 store as is.
        entry.bWidth = static_cast<std::uint8_t>(color.Width() & 0xFF);
        entry.bHeight = static_cast<std::uint8_t>(color.Height() & 0xFF);
        // In a cursor the planes and bit count fields carry the hot spot instead.
        entry.wPlanes = cursor ? static_cast<std::uint16_t>(entries[i].hotSpotX) : 1;
        entry.wBitCount = cursor ? static_cast<std::uint16_t>(entries[i].hotSpotY) : 32;
        entry.dwBytesInRes = static_cast<std::uint32_t>(payloads[i].size());
        entry.dwImageOffset = static_cast<std::uint32_t>(offset);
        entry.AppendTo(out);
        offset += payloads[i].size();
    }
    for (const auto& payload : payloads) out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

Status SaveEncodedIcon(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path) {
    // Every encoder here returns empty bytes when an image is outside 1 to 256, so empty input
    // means that failure.
    if (bytes.empty()) return Status::Error("the image is not 1 to 256 pixels wide and high");
    return WriteFileAtomically(path, bytes);
}

}  // namespace glora
