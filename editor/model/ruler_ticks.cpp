#include "editor/model/ruler_ticks.h"

namespace glora {

namespace {
// Room for two digits of the ruler's small type and a pixel either side.
constexpr int kMinLabelRoom = 12;
}  // namespace

std::vector<RulerTick> RulerTicks(int iconSize, int extent) {
    std::vector<RulerTick> ticks;
    if (iconSize <= 0 || extent < iconSize) return ticks;
    const int cell = extent / iconSize;
    const int every = cell >= kMinLabelRoom ? 1 : (kMinLabelRoom + cell - 1) / cell;
    for (int i = 0; i <= iconSize; ++i) {
        const bool numbered = i < iconSize && i % every == 0;
        ticks.push_back({i * cell, numbered ? kRulerLongTick : kRulerShortTick, numbered ? i : -1});
    }
    return ticks;
}

}  // namespace glora
