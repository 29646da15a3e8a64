#pragma once

#include <vector>

namespace glora {

// One mark of a ruler beside the canvas: where it stands (canvas pixels from the canvas edge),
// how far it reaches into the ruler, and the cell number written after it (-1: none).
struct RulerTick {
    int Pos = 0;
    int Length = 0;
    int Number = -1;
    friend bool operator==(const RulerTick&, const RulerTick&) = default;
};

constexpr int kRulerLongTick = 8;
constexpr int kRulerShortTick = 3;

// The marks of a ruler along a canvas of `extent` pixels showing an icon `iconSize` cells wide:
// one at every cell edge, numbered from 0 as the coordinate read-out counts cells. A numbered
// cell gets a long mark; where its digits do not fit in one cell, every n-th cell is numbered,
// and cells narrower than 3 pixels get marks only where numbered (and at the end).
std::vector<RulerTick> RulerTicks(int iconSize, int extent);

}  // namespace glora
