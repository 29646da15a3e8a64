/*
 * Turns icon-file images into pack-list entries, which are tier-slot images plus 32-bit images
 * beyond the slots, and writes the list as one icon file. ReadPackImage tries the slot reader
 * first. Only when that refuses does it read the raw entry, taking a PNG or an uncompressed 32-bit
 * DIB up to 256 x 256 as an extra image with its own directory entry. Put replaces or appends
 * within per-kind limits, and Encode orders the images before the icon writer.
 */
#include "tierset/model/pack_list.h"

#include <algorithm>

#include "platform/icons/icon_records.h"
#include "platform/icons/icon_decoder.h"
#include "platform/icons/png_decoder.h"
#include "tierset/model/tier_slots.h"
#include "tierset/model/tierset.h"

namespace glora {
namespace {

constexpr int kMaxPackSide = 256;
constexpr int kTextTooManyImages = 188;

// Decoding only checks the PNG and yields its size. The stored data is the original payload bytes,
// not decoded pixels.
std::optional<SlotRefusal> ReadPng(ByteView payload, PackImage& out) {
    DecodedImage decoded;
    if (Status st = DecodePngImage(payload, decoded); !st) {
        return SlotRefusal{140, "the PNG image cannot be decoded: " + st.reason};
    }
    if (decoded.width > kMaxPackSide || decoded.height > kMaxPackSide) {
        return SlotRefusal{132, "the PNG image is larger than 256 x 256"};
    }
    out.Width = decoded.width;
    out.Height = decoded.height;
    out.BitCount = 32;
    out.Png = true;
    out.Image.Data.assign(payload.Data(), payload.Data() + payload.Size());
    return std::nullopt;
}

// Returns nullopt both when it takes the DIB and when the DIB is not 32-bit uncompressed. The
// caller tells these apart by whether out.Image.Data was filled.
std::optional<SlotRefusal> ReadDib32(ByteView payload, PackImage& out) {
    const auto header = BitmapInfoHeader::Read(payload, 0);
    if (!header || header->biSize != BitmapInfoHeader::kSize || header->biBitCount != 32 ||
        header->biPlanes != 1 || header->biCompression != 0) {
        return std::nullopt;  // not ours to take; the slot refusal stands
    }
    const std::int64_t w = header->biWidth;
    // biHeight counts colour plus mask, so it must be even. For example, 65 gives h 32, and 2 * 32
    // = 64 differs from 65, so it is refused. Zero or negative heights fail h < 1.
    const std::int64_t h = header->biHeight / 2;
    if (w < 1 || w > kMaxPackSide || h < 1 || h > kMaxPackSide || header->biHeight != 2 * h) {
        return SlotRefusal{132, "the 32-bit image is " + std::to_string(w) + " x " +
                                    std::to_string(h) + "; at most 256 x 256 is taken"};
    }
    // For 48 x 48, colour is 40 + 48*4*48 = 9256 bytes. Mask rows are ((48+31)/32)*4 = 8 bytes, so
    // the mask is 8*48 = 384. Sides are at most 256, so nothing overflows.
    const std::uint64_t colorBytes = 40 + static_cast<std::uint64_t>(w * 4 * h);
    const std::uint64_t maskBytes = static_cast<std::uint64_t>(((w + 31) / 32) * 4 * h);
    if (payload.Size() < colorBytes) {
        return SlotRefusal{140, "the 32-bit image is truncated"};
    }
    out.Width = static_cast<int>(w);
    out.Height = static_cast<int>(h);
    out.BitCount = 32;
    // Bytes past colour plus mask are dropped, and a short or absent mask is zero-filled by the
    // resize, so Data is always exactly colorBytes + maskBytes long.
    const std::uint64_t kept = std::min<std::uint64_t>(payload.Size(), colorBytes + maskBytes);
    out.Image.Data.assign(payload.Data(), payload.Data() + kept);
    // Alpha carries the transparency; a missing mask is written as "draw every pixel".
    out.Image.Data.resize(static_cast<std::size_t>(colorBytes + maskBytes), 0);
    return std::nullopt;
}

// The directory entry of an image beyond the slots.
void MakeExtraEntry(PackImage& out) {
    // Slot -1 marks an image beyond the slots, which Put counts and Encode orders separately.
    out.Image.Slot = -1;
    out.Image.Entry = IconDirEntry{};
    out.Image.Entry.bWidth = DirectorySize(out.Width);
    out.Image.Entry.bHeight = DirectorySize(out.Height);
    out.Image.Entry.wPlanes = 1;
    out.Image.Entry.wBitCount = 32;
    // This is taken after Data is final, so it matches the bytes written.
    out.Image.Entry.dwBytesInRes = static_cast<std::uint32_t>(out.Image.Data.size());
}

}  // namespace

std::optional<SlotRefusal> ReadPackPngFile(ByteView png, PackImage& out) {
    // The image is reset on refusal too, so a failed read never leaves a partly filled image.
    out = PackImage{};
    if (auto refusal = ReadPng(png, out)) {
        out = PackImage{};
        return refusal;
    }
    MakeExtraEntry(out);
    return std::nullopt;
}

std::uint8_t DirectorySize(int size) {
    // 256 and above are stored as 0, and smaller sizes pass through unchanged.
    return static_cast<std::uint8_t>(size >= 256 ? 0 : size);
}

std::optional<SlotRefusal> ReadPackImage(ByteView file, int index, PackImage& out) {
    out = PackImage{};
    auto refusal = ReadSlotImage(file, index, out.Image);
    if (!refusal) {
        // A slot image takes its size and depth from its slot, not from the file.
        out.Width = out.Height = TierSlotSize(out.Image.Slot);
        out.BitCount = TierSlotBitCount(out.Image.Slot);
        return std::nullopt;
    }
    // ReadSlotImage has checked the directory and the entry's span already.
    const auto entry = IconDirEntry::Read(file, IconDirEntryOffset(static_cast<unsigned>(index)));
    // When the entry cannot be read here, the slot's refusal is what the caller gets.
    if (!entry || !file.Has(entry->dwImageOffset, entry->dwBytesInRes)) return refusal;
    const ByteView payload = *file.Sub(entry->dwImageOffset, entry->dwBytesInRes);
    std::optional<SlotRefusal> extra;
    if (IsPngSignature(payload)) {
        extra = ReadPng(payload, out);
    } else {
        extra = ReadDib32(payload, out);
        // Nothing refused and nothing filled means the payload is neither PNG nor a takeable DIB,
        // so the slot's reason stands.
        if (!extra && out.Image.Data.empty()) return refusal;
    }
    // A refusal from the PNG or DIB check replaces the slot's, and the partly filled image is
    // cleared.
    if (extra) {
        out = PackImage{};
        return extra;
    }
    MakeExtraEntry(out);
    return std::nullopt;
}

const PackImage* PackList::Holder(const PackImage& image) const {
    for (const PackImage& held : m_images) {
        if (held.SameKey(image)) return &held;
    }
    return nullptr;
}

// An image with the same key replaces the held one in place, even when the list is full. A new
// image counts only against its own kind, in a slot or beyond, and over that limit nothing is
// added and text 188 is returned.
std::optional<int> PackList::Put(PackImage image) {
    for (PackImage& held : m_images) {
        if (held.SameKey(image)) {
            held = std::move(image);
            return std::nullopt;
        }
    }
    const bool inSlot = image.Image.Slot >= 0;
    const auto same = std::count_if(m_images.begin(), m_images.end(), [&](const PackImage& p) {
        return (p.Image.Slot >= 0) == inSlot;
    });
    if (same >= (inSlot ? kTierMaxImages : kMaxPackExtraImages)) return kTextTooManyImages;
    m_images.push_back(std::move(image));
    return std::nullopt;
}

std::vector<std::uint8_t> PackList::Encode() const {
    std::vector<const PackImage*> order;
    for (const PackImage& p : m_images) order.push_back(&p);
    // Beyond the slots first, deepest and largest first; then the slots from 11 down to 0.
    std::stable_sort(order.begin(), order.end(), [](const PackImage* a, const PackImage* b) {
        const bool extraA = a->Image.Slot < 0, extraB = b->Image.Slot < 0;
        if (extraA != extraB) return extraA;
        if (!extraA) return a->Image.Slot > b->Image.Slot;
        if (a->Width != b->Width) return a->Width > b->Width;
        return a->Png < b->Png;
    });
    // These point into m_images and are used only within this call.
    std::vector<const SlotImage*> images;
    for (const PackImage* p : order) images.push_back(&p->Image);
    return EncodeIconImages(images);
}

}  // namespace glora
