#pragma once

namespace glora {

// The twelve slots of a tierset: one per pair of size (16, 32, 48) and depth (1, 4, 8, 24
// bits). Slot = 3 x depth step + size step, so the columns of the window are the depths.
constexpr int kTierSlotCount = 12;
// A tierset holds at most this many images.
constexpr int kTierMaxImages = 10;

// The slot of a size and bit count, or -1 when the pair has none.
int TierSlotFor(int size, int bitCount);
int TierSlotSize(int slot);      // 16, 32 or 48
int TierSlotBitCount(int slot);  // 1, 4, 8 or 24
// The image data bytes of a slot (header, palette, colour plane and mask): 176 to 7336.
int TierSlotDataSize(int slot);

}  // namespace glora
