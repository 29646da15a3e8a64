/*
 * Reduces a surface to an indexed picture of at most 256 palette entries. ConvertTo8Bit first
 * counts the distinct RGB colours. When they fit, each colour gets its own entry. Otherwise it
 * runs median cut: Measure finds a box's widest channel, Split sorts the box's slice of the shared
 * colours vector and cuts it at the weighted median, MeanOf averages each final box, and
 * NearestEntry maps each distinct colour to its closest entry. Boxes are index ranges into that
 * one vector, so a split reorders the vector in place rather than copying colours.
 */
#include "codec/gif_palette.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <unordered_map>

namespace glora {
namespace {

struct ColorCount {
    Color color = 0;
    std::uint64_t count = 0;
};

// Channel 0 is the low byte: for 0x112233, channel 0 gives 0x33 and channel 2 gives 0x11.
int Channel(Color c, int channel) {
    return static_cast<int>((c >> (8 * channel)) & 0xFF);
}

// A range of `colors` (distinct colours) that will become one palette entry.
struct Box {
    std::size_t begin = 0;
    std::size_t end = 0;
    int widestChannel = 0;
    int widestRange = 0;
};

void Measure(Box& box, const std::vector<ColorCount>& colors) {
    int lo[3] = {255, 255, 255};
    int hi[3] = {0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int ch = 0; ch < 3; ++ch) {
            lo[ch] = std::min(lo[ch], Channel(colors[i].color, ch));
            hi[ch] = std::max(hi[ch], Channel(colors[i].color, ch));
        }
    }
    box.widestChannel = 0;
    box.widestRange = hi[0] - lo[0];
    for (int ch = 1; ch < 3; ++ch) {
        // The strict comparison gives ties to the lower channel number.
        if (hi[ch] - lo[ch] > box.widestRange) {
            box.widestRange = hi[ch] - lo[ch];
            box.widestChannel = ch;
        }
    }
}

// Splits `box` at the weighted median of its widest channel; both halves keep at least one colour.
Box Split(Box& box, std::vector<ColorCount>& colors) {
    const int ch = box.widestChannel;
    auto first = colors.begin() + static_cast<std::ptrdiff_t>(box.begin);
    auto last = colors.begin() + static_cast<std::ptrdiff_t>(box.end);
    std::sort(first, last, [ch](const ColorCount& a, const ColorCount& b) {
        const int ca = Channel(a.color, ch);
        const int cb = Channel(b.color, ch);
        // Equal channel values are ordered by the whole colour, so the unstable sort still yields
        // one fixed order and the same palette on every run.
        return ca != cb ? ca < cb : a.color < b.color;
    });
    std::uint64_t total = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) total += colors[i].count;
    std::uint64_t running = 0;
    // The cut stays between begin+1 and end-1, so both halves keep a colour; the caller only
    // splits boxes of two or more. With counts 1, 1, 6 (total 8), the running sums 1 and 2 never
    // reach half, and the cut lands at 2, leaving the heavy colour alone in the upper box.
    std::size_t cut = box.begin + 1;
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
        running += colors[i].count;
        cut = i + 1;
        if (running * 2 >= total) break;
    }
    Box upper{cut, box.end, 0, 0};
    box.end = cut;
    Measure(box, colors);
    Measure(upper, colors);
    return upper;
}

Color MeanOf(const Box& box, const std::vector<ColorCount>& colors) {
    std::uint64_t sum[3] = {0, 0, 0};
    std::uint64_t total = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int ch = 0; ch < 3; ++ch) {
            sum[ch] += static_cast<std::uint64_t>(Channel(colors[i].color, ch)) * colors[i].count;
        }
        total += colors[i].count;
    }
    // Adding total/2 rounds the mean to nearest rather than down. The total is never zero, because
    // every box holds at least one colour seen at least once.
    auto mean = [&](int ch) { return static_cast<std::uint8_t>((sum[ch] + total / 2) / total); };
    return Rgb(mean(0), mean(1), mean(2));
}

// Uses squared RGB distance, at most 3 x 255 x 255, which fits in an int. On a tie the lowest
// index wins.
int NearestEntry(Color c, const std::array<Color, 256>& table, int size) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < size; ++i) {
        int distance = 0;
        for (int ch = 0; ch < 3; ++ch) {
            const int d = Channel(c, ch) - Channel(table[static_cast<std::size_t>(i)], ch);
            distance += d * d;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

}  // namespace

IndexedPicture ConvertTo8Bit(const Surface& picture) {
    IndexedPicture out;
    out.width = picture.Width();
    out.height = picture.Height();
    out.indices.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));

    // Distinct colours in first-seen order, with their pixel counts.
    std::unordered_map<Color, std::size_t> slotOf;
    std::vector<ColorCount> colors;
    for (int y = 0; y < out.height; ++y) {
        const Color* row = picture.Row(y);
        for (int x = 0; x < out.width; ++x) {
            // The top byte is masked off, so colours that differ only there share a palette entry.
            const Color c = row[x] & 0xFFFFFF;
            auto [it, added] = slotOf.try_emplace(c, colors.size());
            if (added) colors.push_back({c, 0});
            ++colors[it->second].count;
        }
    }

    std::unordered_map<Color, std::uint8_t> indexOf;
    // Exact case: entries follow first-seen order, and table entries past tableSize stay black.
    if (colors.size() <= out.table.size()) {
        for (std::size_t i = 0; i < colors.size(); ++i) {
            out.table[i] = colors[i].color;
            indexOf[colors[i].color] = static_cast<std::uint8_t>(i);
        }
        out.tableSize = static_cast<int>(colors.size());
    } else {
        std::vector<Box> boxes{{0, colors.size(), 0, 0}};
        Measure(boxes[0], colors);
        // Each pass splits one box into two, so the loop stops at 256 boxes, or earlier once no
        // box holds two colours.
        while (boxes.size() < out.table.size()) {
            // The box whose colours spread widest; a box of one colour cannot split.
            Box* widest = nullptr;
            for (Box& b : boxes) {
                if (b.end - b.begin < 2) continue;
                // Picks the box with the widest channel range; on a tie the earliest box wins.
                if (!widest || b.widestRange > widest->widestRange) widest = &b;
            }
            if (!widest) break;
            Box upper = Split(*widest, colors);
            boxes.push_back(upper);
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) out.table[i] = MeanOf(boxes[i], colors);
        out.tableSize = static_cast<int>(boxes.size());
        for (const ColorCount& cc : colors) {
            indexOf[cc.color] =
                static_cast<std::uint8_t>(NearestEntry(cc.color, out.table, out.tableSize));
        }
    }

    std::size_t k = 0;
    for (int y = 0; y < out.height; ++y) {
        const Color* row = picture.Row(y);
        // Every masked pixel colour was counted above, so each lookup finds an index set by one of
        // the two branches.
        for (int x = 0; x < out.width; ++x) out.indices[k++] = indexOf[row[x] & 0xFFFFFF];
    }
    return out;
}

}  // namespace glora
