/*
 * Maps between slot numbers and their size and depth. The slot is 3 x depth step + size step, and
 * % 3 and / 3 invert it. Out-of-range slots give 0.
 */
#include "tierset/model/tier_slots.h"

#include "codec/image_format.h"

namespace glora {
namespace {

constexpr int kSizes[] = {16, 32, 48};
constexpr int kBitCounts[] = {1, 4, 8, 24};

bool ValidSlot(int slot) {
    return slot >= 0 && slot < kTierSlotCount;
}

}  // namespace

int TierSlotFor(int size, int bitCount) {
    const int sizeStep = SizeStep(size);
    int depthStep = -1;
    for (int i = 0; i < 4; ++i) {
        if (kBitCounts[i] == bitCount) depthStep = i;
    }
    if (sizeStep < 0 || depthStep < 0) return -1;
    // For example, 32 pixels at 8 bits gives 3 x 2 + 1 = slot 7.
    return 3 * depthStep + sizeStep;
}

int TierSlotSize(int slot) {
    return ValidSlot(slot) ? kSizes[slot % 3] : 0;
}

int TierSlotBitCount(int slot) {
    return ValidSlot(slot) ? kBitCounts[slot / 3] : 0;
}

int TierSlotDataSize(int slot) {
    if (!ValidSlot(slot)) return 0;
    return PlaneSizesFor(TierSlotSize(slot), TierSlotBitCount(slot)).bytesInRes;
}

}  // namespace glora
