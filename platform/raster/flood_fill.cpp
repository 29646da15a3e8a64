#include "platform/raster/flood_fill.h"

#include <vector>

namespace glora {

void FloodFillSurface(Surface& s, int x, int y, Color fill) {
    if (!s.Contains(x, y)) return;
    const Color target = s.GetPixel(x, y);
    const Color stored = s.Store(fill);
    if (stored == target) return;  // nothing would change, and the scan below would not end

    // Scanline fill with an explicit stack of seeds: memory grows with the region's outline,
    // never with recursion depth.
    struct Seed {
        int x, y;
    };
    std::vector<Seed> stack{{x, y}};
    const int w = s.Width(), h = s.Height();
    while (!stack.empty()) {
        const Seed seed = stack.back();
        stack.pop_back();
        Color* row = s.Row(seed.y);
        if (row[seed.x] != target) continue;
        int lo = seed.x, hi = seed.x;
        while (lo > 0 && row[lo - 1] == target) --lo;
        while (hi + 1 < w && row[hi + 1] == target) ++hi;
        for (int i = lo; i <= hi; ++i) row[i] = stored;
        // One seed per run of target pixels directly above and below the filled run: only side
        // neighbours count, so a diagonal gap never lets the fill through.
        for (int ny : {seed.y - 1, seed.y + 1}) {
            if (ny < 0 || ny >= h) continue;
            const Color* next = s.Row(ny);
            bool inRun = false;
            for (int i = lo; i <= hi; ++i) {
                const bool match = next[i] == target;
                if (match && !inRun) stack.push_back({i, ny});
                inRun = match;
            }
        }
    }
}

}  // namespace glora
