#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "common/hot_spot_dialog.h"

namespace glora::test {

// Answers the hot-spot dialog: Ok with the spot given to Answer (or, without one, the spot it
// was shown), or Cancel, which leaves the spot alone. Records what it was shown.
class ScriptedHotSpot final : public HotSpotDialog {
  public:
    bool ChooseHotSpot(const Surface&, const Surface&, int maxCoord, std::int16_t& x,
                       std::int16_t& y) override {
        ++shown;
        shownMax = maxCoord;
        shownX = x;
        shownY = y;
        if (cancel) return false;
        if (m_answer) {
            x = m_answer->first;
            y = m_answer->second;
        }
        return true;
    }

    void Answer(std::int16_t x, std::int16_t y) { m_answer = std::pair(x, y); }
    bool cancel = false;

    int shown = 0;
    int shownMax = -1;  // the largest coordinate the last showing allowed
    std::int16_t shownX = -1, shownY = -1;

  private:
    std::optional<std::pair<std::int16_t, std::int16_t>> m_answer;
};

}  // namespace glora::test
