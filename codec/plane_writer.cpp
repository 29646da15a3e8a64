#include "codec/plane_writer.h"

#include <array>

#include "codec/color_index.h"

namespace glora {

void Write1BitPlane(const Surface& surface, std::vector<std::uint8_t>& out) {
    const int width = surface.Width();
    for (int y = surface.Height() - 1; y >= 0; --y) {
        const Color* row = surface.Row(y);
        for (int x0 = 0; x0 < width; x0 += 8) {
            std::uint8_t byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = x0 + bit;
                if (x < width && (row[x] & 0xFFFFFF) == kWhite)
                    byte = static_cast<std::uint8_t>(byte | (0x80 >> bit));
            }
            out.push_back(byte);
        }
        if (width != 32) {
            out.push_back(0);
            out.push_back(0);
        }
    }
}

void Write4BitPlane(const Surface& surface, const Std16PaletteTable& Std16Palette,
                    std::vector<std::uint8_t>& out) {
    std::array<Color, 16> colors;
    for (int i = 0; i < 16; ++i) colors[static_cast<std::size_t>(i)] = ColorOfQuad(Std16Palette[i]);
    auto indexOf = [&](Color c) {
        for (int i = 0; i < 16; ++i)
            if (colors[static_cast<std::size_t>(i)] == c) return i;
        return NearestPaletteIndex(Std16Palette.data(), 16, c);
    };
    const int width = surface.Width();
    for (int y = surface.Height() - 1; y >= 0; --y) {
        const Color* row = surface.Row(y);
        for (int x = 0; x < width; x += 2) {
            const int high = indexOf(row[x] & 0xFFFFFF);
            const int low = x + 1 < width ? indexOf(row[x + 1] & 0xFFFFFF) : 0;
            out.push_back(static_cast<std::uint8_t>((high << 4) | low));
        }
    }
}

void Write8BitPlane(const Surface& surface, const Palette256Table& Palette256,
                    std::vector<std::uint8_t>& out) {
    // The first palette entry of each colour, and the nearest entry of colours found missing
    // (remembered while there is room).
    ColorIndexMap indices;
    for (int i = 1; i <= 254; ++i) indices.Insert(ColorOfQuad(Palette256[i]), i);
    auto indexOf = [&](Color c) {
        if (c == kBlack) return 0;
        if (c == kWhite) return 255;
        if (const int i = indices.Find(c); i >= 0) return i;
        const int nearest = NearestPaletteIndex(Palette256.data(), 256, c);
        indices.Insert(c, nearest);
        return nearest;
    };
    const int width = surface.Width();
    for (int y = surface.Height() - 1; y >= 0; --y) {
        const Color* row = surface.Row(y);
        for (int x = 0; x < width; ++x)
            out.push_back(static_cast<std::uint8_t>(indexOf(row[x] & 0xFFFFFF)));
    }
}

void Write24BitPlane(const Surface& surface, std::vector<std::uint8_t>& out) {
    const int width = surface.Width();
    for (int y = surface.Height() - 1; y >= 0; --y) {
        const Color* row = surface.Row(y);
        for (int x = 0; x < width; ++x) {
            out.push_back(BlueOf(row[x]));
            out.push_back(GreenOf(row[x]));
            out.push_back(RedOf(row[x]));
        }
    }
}

}  // namespace glora
