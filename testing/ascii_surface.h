#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/raster/surface.h"

namespace glora::test {

// Small surfaces written as text rows: '.' black, '#' white, and letters for the colours of a
// legend, so expected pictures in tests read as pictures. An unknown colour shows as '?'.
using Legend = std::map<char, Color>;

constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kGreen = Rgb(0, 255, 0);
constexpr Color kBlue = Rgb(0, 0, 255);

inline Legend DefaultLegend() {
    return {{'.', kBlack}, {'#', kWhite}, {'r', kRed}, {'g', kGreen}, {'b', kBlue}};
}

inline std::string ToAscii(const Surface& s, const Legend& legend = DefaultLegend()) {
    std::string out;
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            char c = '?';
            for (const auto& [ch, color] : legend)
                if (color == s.GetPixel(x, y)) c = ch;
            out += c;
        }
        out += '\n';
    }
    return out;
}

// Joined rows, to compare with ToAscii.
inline std::string Rows(const std::vector<std::string>& rows) {
    std::string out;
    for (const auto& r : rows) out += r + '\n';
    return out;
}

inline Surface FromAscii(const std::vector<std::string>& rows, bool monochrome = false,
                         const Legend& legend = DefaultLegend()) {
    Surface s(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
              kBlack, monochrome);
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) s.SetPixel(x, y, legend.at(rows[y][x]));
    return s;
}

}  // namespace glora::test
