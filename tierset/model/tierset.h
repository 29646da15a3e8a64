#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tierset/model/slot_image.h"
#include "tierset/model/tier_slots.h"

namespace glora {

// The twelve slots of a tierset and the file they make.
class Tierset {
  public:
    bool IsUsed(int slot) const;
    const SlotImage* Slot(int slot) const;
    int UsedCount() const;
    bool IsFull() const { return UsedCount() >= kTierMaxImages; }

    // Puts the image into its slot, replacing what was there.
    void Put(SlotImage image);
    void Clear(int slot);

    // The icon file: the directory with the used slots from 11 down to 0, then their data in the
    // same order, packed behind it.
    std::vector<std::uint8_t> Encode() const;
    // A one-image icon file of one slot, for drawing it.
    std::vector<std::uint8_t> EncodeSlot(int slot) const;

  private:
    std::array<std::optional<SlotImage>, kTierSlotCount> m_slots;
};

// Icon files of the given images, in the given order, with their offsets laid out.
std::vector<std::uint8_t> EncodeIconImages(const std::vector<const SlotImage*>& images);

}  // namespace glora
