/*
 * Validates one entry of an icon or cursor file for a tierset slot and copies it out.
 * ReadSlotImage first calls IconFileImageCount to check the directory header. It then reads the
 * chosen entry, its payload and the bitmap header inside that payload. Each failed check returns a
 * SlotRefusal: text 132 for a size with no slot, 140 otherwise. On success the output holds a
 * rebuilt directory entry and exactly the slot's data size in bytes.
 */
#include "tierset/model/slot_image.h"

#include <cstring>

#include "codec/image_format.h"
#include "tierset/model/tier_slots.h"

namespace glora {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

SlotRefusal Refuse(std::string reason, int text = 140) {
    return SlotRefusal{text, std::move(reason)};
}

std::string SizeText(std::int64_t w, std::int64_t h) {
    return std::to_string(w) + " x " + std::to_string(h);
}

}  // namespace

// Reserved must be 0 and the type must be 1 or 2, as in icon and cursor directories. A count of
// zero is refused too, so a count that is returned is at least 1.
std::optional<int> IconFileImageCount(ByteView file) {
    const auto dir = IconDir::Read(file, 0);
    if (!dir || dir->idReserved != 0 || (dir->idType != 1 && dir->idType != 2) ||
        dir->idCount == 0) {
        return std::nullopt;
    }
    return dir->idCount;
}

std::optional<SlotRefusal> ReadSlotImage(ByteView file, int index, SlotImage& out) {
    // Reset first, so that every refusal leaves Data empty.
    out = SlotImage{};
    const auto count = IconFileImageCount(file);
    if (!count) return Refuse("not an icon or cursor file");
    // The message counts from 1: index 2 is reported as image 3.
    if (index < 0 || index >= *count) {
        return Refuse("there is no image " + std::to_string(index + 1) + " in the file");
    }
    const auto entry = IconDirEntry::Read(file, IconDirEntryOffset(static_cast<unsigned>(index)));
    if (!entry) return Refuse("the file ends inside its directory");
    const std::uint64_t offset = entry->dwImageOffset;
    const std::uint64_t length = entry->dwBytesInRes;
    if (!file.Has(offset, length)) return Refuse("the image lies beyond the end of the file");
    const ByteView payload = *file.Sub(offset, length);
    // A payload under 8 bytes skips this test and is then refused by the header read below.
    if (payload.Has(0, 8) && std::memcmp(payload.Data(), kPngSignature, 8) == 0) {
        return Refuse("the image is PNG-compressed; a tierset holds bitmap images");
    }
    const auto header = BitmapInfoHeader::Read(payload, 0);
    if (!header || header->biSize != BitmapInfoHeader::kSize) {
        return Refuse("the image has no bitmap header of 40 bytes");
    }
    const int bits = header->biBitCount;
    if (bits == 32) return Refuse("the image has 32 bits per pixel; a tierset holds 1, 4, 8 or 24");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24) {
        return Refuse("the image has " + std::to_string(bits) + " bits per pixel");
    }
    const std::int64_t width = header->biWidth;
    // An icon bitmap's height covers both the colour plane and the mask, so a 32 x 32 image has
    // biHeight 64. Requiring biHeight == 2 x width also refuses non-square and top-down (negative
    // height) images with text 132.
    const std::int64_t height = header->biHeight / 2;
    if (!IsSupportedIconSize(static_cast<int>(width)) || header->biHeight != 2 * width) {
        return Refuse("the image is " + SizeText(width, height) +
                          " pixels; a tierset holds 16 x 16, 32 x 32 and 48 x 48",
                      132);
    }
    if (header->biPlanes != 1 || header->biCompression != 0) {
        return Refuse("the image is compressed or has more than one plane");
    }
    // A palette has 2^bits entries up to 8 bits and none at 24. biClrUsed 0 means a full palette,
    // so a 4-bit header may say 0 or 16 but not 3.
    const std::uint32_t fullPalette = bits <= 8 ? (1u << bits) : 0;
    if (header->biClrUsed != 0 && header->biClrUsed != fullPalette) {
        return Refuse("the image has a short palette of " + std::to_string(header->biClrUsed) +
                      " colours");
    }
    const int slot = TierSlotFor(static_cast<int>(width), bits);
    const auto needed = static_cast<std::uint64_t>(TierSlotDataSize(slot));
    // A longer entry is accepted; only the first `needed` bytes are copied below.
    if (length < needed) {
        return Refuse("the image is truncated: its entry holds " + std::to_string(length) + " of " +
                      std::to_string(needed) + " bytes");
    }

    out.Slot = slot;
    // The entry is built from the header rather than copied from the source. A cursor's hot-spot
    // fields therefore never reach the slot. bColorCount is 2 or 16 below 8 bits and 0 at 8 and
    // 24.
    out.Entry.bWidth = static_cast<std::uint8_t>(width);
    out.Entry.bHeight = static_cast<std::uint8_t>(width);
    out.Entry.bColorCount = static_cast<std::uint8_t>(bits < 8 ? fullPalette : 0);
    out.Entry.wPlanes = 1;
    out.Entry.wBitCount = static_cast<std::uint16_t>(bits);
    out.Entry.dwBytesInRes = static_cast<std::uint32_t>(needed);
    out.Data.assign(payload.Data(), payload.Data() + needed);
    return std::nullopt;
}

}  // namespace glora
