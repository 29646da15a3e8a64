/*
 * Ranks a group's entries by how well each fits a requested size and display depth, using sizes
 * and depths read from the payloads rather than the directory. RankIconEntries peeks every entry
 * once, fills in a missing requested side, then sorts entry indexes by a tuple key;
 * ChooseIconEntry takes the first of that order.
 */
#include "platform/icons/icon_choice.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "platform/icons/icon_decoder.h"

namespace glora {

std::vector<int> RankIconEntries(const IconGroup& group, int cx, int cy, int displayBits) {
    const int n = static_cast<int>(group.entries.size());
    std::vector<IconEntryInfo> info;
    info.reserve(group.entries.size());
    for (const IconEntry& e : group.entries) info.push_back(PeekIconEntry(e));
    if (n > 0) {
        // With both sides zero, the first entry's peeked size becomes the target, so that entry
        // starts at distance 0.
        if (cx <= 0 && cy <= 0) {
            cx = info[0].width;
            cy = info[0].height;
        }
        if (cx <= 0) cx = cy;
        if (cy <= 0) cy = cx;
    }

    // Smaller keys are better.
    auto key = [&](int i) {
        const IconEntryInfo& e = info[i];
        // For a 32 x 32 request, a 48 x 48 and a 16 x 16 entry both sit at distance 32; scaledUp
        // then puts the 48 x 48 first.
        const int distance = std::abs(e.width - cx) + std::abs(e.height - cy);
        const int scaledUp = (e.width < cx || e.height < cy) ? 1 : 0;
        // Depths the display shows rank deepest first; deeper ones after them, shallowest first.
        const int depthRank =
            e.bitCount <= displayBits ? displayBits - e.bitCount : displayBits + e.bitCount;
        // The index comes last, so no two keys are equal and std::sort's instability cannot
        // reorder equal fits.
        return std::make_tuple(distance, scaledUp, depthRank, i);
    };
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    return order;
}

int ChooseIconEntry(const IconGroup& group, int cx, int cy, int displayBits) {
    const std::vector<int> order = RankIconEntries(group, cx, cy, displayBits);
    return order.empty() ? -1 : order.front();
}

}  // namespace glora
