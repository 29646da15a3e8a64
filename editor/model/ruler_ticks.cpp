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
    // Three-digit numbers (icons over 100 cells) need a few pixels more.
    const int room = iconSize > 100 ? kMinLabelRoom + 10 : kMinLabelRoom;
    const int every = cell >= room ? 1 : (room + cell - 1) / cell;
    for (int i = 0; i <= iconSize; ++i) {
        const bool numbered = i < iconSize && i % every == 0;
        // Cells of a pixel or two would make the marks one black band: only numbered ones.
        if (!numbered && cell < 3 && i != iconSize) continue;
        ticks.push_back({i * cell, numbered ? kRulerLongTick : kRulerShortTick, numbered ? i : -1});
    }
    return ticks;
}

}  // namespace glora
