#include "codec/palettes.h"

#include <vector>

#include "codec/codec_state.h"
#include "codec/color_index.h"

namespace glora {

namespace {

constexpr RgbQuad Quad(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {b, g, r, 0};
}

// Scan order shared by the depth tests and the palette builder: rows top first.
template <typename Visit>
bool AllPixels(const Surface& surface, int maxX, int maxY, Visit visit) {
    // Whole rows when the span lies inside the surface; pixels outside read as GetPixel says.
    const bool inside = maxX < surface.Width() && maxY < surface.Height();
    for (int y = 0; y <= maxY; ++y) {
        if (inside) {
            const Color* row = surface.Row(y);
            for (int x = 0; x <= maxX; ++x)
                if (!visit(row[x])) return false;
            continue;
        }
        for (int x = 0; x <= maxX; ++x)
            if (!visit(surface.GetPixel(x, y))) return false;
    }
    return true;
}

// Black (0 or less) and white (above 0xFFFFFE) are kept out of the 254 other colours.
bool IsBlackOrWhite(Color c) {
    return static_cast<std::int32_t>(c) <= 0 || c > 0xFFFFFE;
}

}  // namespace

const MonoPaletteTable kMonoPalette = {Quad(0, 0, 0), Quad(255, 255, 255)};

const Std16PaletteTable kStd16Palette = {
    Quad(0, 0, 0),       Quad(128, 0, 0),   Quad(0, 128, 0),   Quad(128, 128, 0),
    Quad(0, 0, 128),     Quad(128, 0, 128), Quad(0, 128, 128), Quad(192, 192, 192),
    Quad(128, 128, 128), Quad(255, 0, 0),   Quad(0, 255, 0),   Quad(255, 255, 0),
    Quad(0, 0, 255),     Quad(255, 0, 255), Quad(0, 255, 255), Quad(255, 255, 255),
};

Color ColorOfQuad(const RgbQuad& quad) {
    return Rgb(quad.rgbRed, quad.rgbGreen, quad.rgbBlue);
}

RgbQuad QuadOfColor(Color color) {
    return Quad(RedOf(color), GreenOf(color), BlueOf(color));
}

void InitPalettes(CodecState& state) {
    state.MonoPalette = kMonoPalette;
    state.Std16Palette = kStd16Palette;
}

void BuildIconPalette256(CodecState& state, const Surface& surface) {
    state.Palette256.fill(RgbQuad{});
    state.Palette256[0] = Quad(0, 0, 0);
    state.Palette256[255] = Quad(255, 255, 255);
    ColorIndexMap seen;
    AllPixels(surface, surface.Width() - 1, surface.Height() - 1, [&](Color c) {
        if (IsBlackOrWhite(c) || seen.Find(c) >= 0) return true;
        if (seen.Size() == 254) return false;
        seen.Insert(c, static_cast<int>(seen.Size()) + 1);
        state.Palette256[seen.Size()] = QuadOfColor(c);
        return true;
    });
}

int NeededColorCount(const Surface& surface) {
    const int maxX = surface.Width() - 1;
    const int maxY = surface.Height() - 1;
    if (IsBlackWhiteOnly(surface, maxX, maxY)) return 2;
    if (IsStd16Only(surface, maxX, maxY)) return 16;
    if (FitsIn254(surface, maxX, maxY)) return 256;
    return -1;
}

bool IsBlackWhiteOnly(const Surface& surface, int maxX, int maxY) {
    return AllPixels(surface, maxX, maxY, [](Color c) { return c == kBlack || c == kWhite; });
}

bool IsStd16Only(const Surface& surface, int maxX, int maxY) {
    return AllPixels(surface, maxX, maxY, [](Color c) {
        for (const RgbQuad& q : kStd16Palette)
            if (ColorOfQuad(q) == c) return true;
        return false;
    });
}

bool FitsIn254(const Surface& surface, int maxX, int maxY) {
    ColorIndexMap seen;
    return AllPixels(surface, maxX, maxY, [&](Color c) {
        if (IsBlackOrWhite(c) || seen.Find(c) >= 0) return true;
        if (seen.Size() == 254) return false;
        seen.Insert(c, static_cast<int>(seen.Size()) + 1);
        return true;
    });
}

int NearestPaletteIndex(const RgbQuad* palette, int count, Color color) {
    int best = 0;
    int bestDistance = -1;
    for (int i = 0; i < count; ++i) {
        const int dr = palette[i].rgbRed - RedOf(color);
        const int dg = palette[i].rgbGreen - GreenOf(color);
        const int db = palette[i].rgbBlue - BlueOf(color);
        const int distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
            if (distance == 0) break;
        }
    }
    return best;
}

}  // namespace glora
