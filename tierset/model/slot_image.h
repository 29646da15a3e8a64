#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/icons/icon_records.h"
#include "platform/io/byte_view.h"

namespace glora {

// One image ready for its slot: its directory entry as it will be written (size, colour count,
// planes 1, bit count and the real data length; the offset is set when the file is laid out)
// and its data, header to mask.
struct SlotImage {
    int Slot = -1;
    IconDirEntry Entry;
    std::vector<std::uint8_t> Data;
};

// Why an image cannot go into a slot: a language text (132 for a size the tierset has no slot
// for, 140 for anything else) and the reason in a few words.
struct SlotRefusal {
    int TextNumber = 140;
    std::string Reason;
};

// Takes image `index` of an icon or cursor file for its slot. Size, depth and data all come from
// that one entry: the bitmap header at the entry's offset gives size and depth (a cursor's
// bit-count field is its hot spot), and the entry must hold the whole layout the header implies
// inside the file. PNG, 32-bit, compressed and odd-sized images are refused.
std::optional<SlotRefusal> ReadSlotImage(ByteView file, int index, SlotImage& out);

// The number of images the file's directory declares, or nothing when it is not an icon or
// cursor directory.
std::optional<int> IconFileImageCount(ByteView file);

}  // namespace glora
