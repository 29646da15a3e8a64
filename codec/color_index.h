#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/raster/surface.h"

namespace glora {

// Palette indices by colour, for the few hundred colours a palette holds: an open-addressed
// table, so looking a pixel's colour up costs one or two probes instead of a walk of the palette.
class ColorIndexMap {
  public:
    static constexpr std::size_t kCapacity = 512;

    ColorIndexMap() { m_values.fill(-1); }

    // The index stored for c, or -1.
    int Find(Color c) const {
        for (std::size_t slot = SlotOf(c);; slot = (slot + 1) & (kSlots - 1)) {
            if (m_values[slot] < 0) return -1;
            if (m_keys[slot] == c) return m_values[slot];
        }
    }
    // Stores index for c unless c is there already (the first index stays) or the map is full;
    // false when it was not stored.
    bool Insert(Color c, int index) {
        if (m_size == kCapacity) return false;
        std::size_t slot = SlotOf(c);
        for (; m_values[slot] >= 0; slot = (slot + 1) & (kSlots - 1))
            if (m_keys[slot] == c) return false;
        m_keys[slot] = c;
        m_values[slot] = static_cast<std::int16_t>(index);
        ++m_size;
        return true;
    }
    std::size_t Size() const { return m_size; }

  private:
    static constexpr std::size_t kSlots = 2 * kCapacity;  // at most half full
    static std::size_t SlotOf(Color c) { return (c * 0x9E3779B1u) >> (32 - 10); }
    static_assert(kSlots == 1024);

    std::array<Color, kSlots> m_keys{};
    std::array<std::int16_t, kSlots> m_values{};
    std::size_t m_size = 0;
};

}  // namespace glora
