#pragma once

#include <vector>

#include "platform/icons/icon_group.h"

namespace glora {

// The colour depth of the display the suite draws on.
constexpr int kDisplayBitCount = 32;

// The group's entries from the best fit for cx x cy to the worst. Sizes and depths come from the
// payloads (PeekIconEntry), not the directory. The closest size wins (|w - cx| + |h - cy|); at an
// equal distance a larger image, scaled down, beats a smaller one scaled up; then the deepest
// colour up to displayBits (when all are deeper, the shallowest); then the earlier entry.
// A zero cx or cy takes the other; both zero take the first entry's size.
std::vector<int> RankIconEntries(const IconGroup& group, int cx, int cy,
                                 int displayBits = kDisplayBitCount);

// The best entry of RankIconEntries, or -1 for an empty group.
int ChooseIconEntry(const IconGroup& group, int cx, int cy, int displayBits = kDisplayBitCount);

}  // namespace glora
