/*
 * Holds up to kTierSlotCount optional images, one per slot, and turns them into icon-file bytes. A
 * slot index outside the range is ignored on writes and gives nullptr on reads. Encode collects
 * the used slots from the highest index down to 0 and hands them to EncodeIconImages. That
 * function writes the header, then one directory entry per image with its size and offset filled
 * in, then the image data in the same order. EncodeSlot builds the same kind of file for a single
 * slot.
 */
#include "tierset/model/tierset.h"

namespace glora {

bool Tierset::IsUsed(int slot) const {
    return Slot(slot) != nullptr;
}

const SlotImage* Tierset::Slot(int slot) const {
    // A slot outside 0..kTierSlotCount-1 and an empty slot both give nullptr, so IsUsed and both
    // encoders need no range checks of their own.
    if (slot < 0 || slot >= kTierSlotCount || !m_slots[static_cast<std::size_t>(slot)]) {
        return nullptr;
    }
    // The pointer refers into m_slots and is only good until Put or Clear changes that slot.
    return &*m_slots[static_cast<std::size_t>(slot)];
}

int Tierset::UsedCount() const {
    int n = 0;
    for (const auto& s : m_slots) n += s ? 1 : 0;
    return n;
}

void Tierset::Put(SlotImage image) {
    // An image whose Slot is out of range is dropped without notice; one in range replaces
    // whatever the slot held.
    if (image.Slot < 0 || image.Slot >= kTierSlotCount) return;
    const auto at = static_cast<std::size_t>(image.Slot);
    m_slots[at] = std::move(image);
}

void Tierset::Clear(int slot) {
    if (slot >= 0 && slot < kTierSlotCount) m_slots[static_cast<std::size_t>(slot)].reset();
}

std::vector<std::uint8_t> Tierset::Encode() const {
    std::vector<const SlotImage*> images;
    // Counting down puts the highest slot first in the file, so slot 11's image becomes entry 0.
    for (int slot = kTierSlotCount - 1; slot >= 0; --slot) {
        if (const SlotImage* image = Slot(slot)) images.push_back(image);
    }
    return EncodeIconImages(images);
}

std::vector<std::uint8_t> Tierset::EncodeSlot(int slot) const {
    const SlotImage* image = Slot(slot);
    // An empty slot gives an empty vector, not a header-only file; RefreshPicture treats that as
    // no picture.
    if (!image) return {};
    return EncodeIconImages({image});
}

std::vector<std::uint8_t> EncodeIconImages(const std::vector<const SlotImage*>& images) {
    std::vector<std::uint8_t> out;
    IconDir dir;
    dir.idType = 1;
    dir.idCount = static_cast<std::uint16_t>(images.size());
    dir.AppendTo(out);
    // Data starts after the header and every entry, so the first offset is
    // IconDirEntryOffset(count), and each image's size is added for the next. With images of 100
    // and 200 bytes and a start of X, the offsets are X and X+100.
    auto offset = static_cast<std::uint32_t>(IconDirEntryOffset(images.size()));
    for (const SlotImage* image : images) {
        IconDirEntry entry = image->Entry;
        // The size is always taken from the actual data, so whatever size image->Entry carried is
        // overwritten.
        entry.dwBytesInRes = static_cast<std::uint32_t>(image->Data.size());
        entry.dwImageOffset = offset;
        entry.AppendTo(out);
        offset += entry.dwBytesInRes;
    }
    // This second pass must keep the order of the entry loop, because the offsets written above
    // assume it.
    for (const SlotImage* image : images) {
        out.insert(out.end(), image->Data.begin(), image->Data.end());
    }
    return out;
}

}  // namespace glora
