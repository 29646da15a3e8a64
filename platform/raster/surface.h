#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/raster/default_init_allocator.h"

namespace glora {

// A colour as the pixel calls return it: 0x00BBGGRR, red in the low byte.
using Color = std::uint32_t;

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
// What GetPixel answers outside the surface.
constexpr Color kInvalidColor = 0xFFFFFFFF;

constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}
constexpr std::uint8_t RedOf(Color c) {
    return static_cast<std::uint8_t>(c & 0xFF);
}
constexpr std::uint8_t GreenOf(Color c) {
    return static_cast<std::uint8_t>((c >> 8) & 0xFF);
}
constexpr std::uint8_t BlueOf(Color c) {
    return static_cast<std::uint8_t>((c >> 16) & 0xFF);
}

// A W x H plane of pixels, the suite's picture surface and memory bitmap.
// A monochrome surface keeps only black and white: a colour becomes white exactly when it is
// white (white is bit 1), as the icon masks need.
class Surface {
  public:
    Surface() = default;
    Surface(int width, int height, Color fill = kBlack, bool monochrome = false);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_width == 0 || m_height == 0; }
    bool IsMonochrome() const { return m_monochrome; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    // kInvalidColor outside the surface.
    Color GetPixel(int x, int y) const {
        return Contains(x, y) ? m_pixels[static_cast<std::size_t>(y) * m_width + x] : kInvalidColor;
    }
    // Clipped: a pixel outside the surface is ignored.
    void SetPixel(int x, int y, Color c) {
        if (Contains(x, y)) m_pixels[static_cast<std::size_t>(y) * m_width + x] = Store(c);
    }
    void Fill(Color c);
    // Discards the content; the new pixels are `fill`.
    void Resize(int width, int height, Color fill = kBlack);
    // Discards the content and leaves the new pixels unset, for a writer that sets every one
    // (a decoder) before anything reads them.
    void ResizeForOverwrite(int width, int height);

    const Color* Row(int y) const {
        return m_pixels.data() + static_cast<std::size_t>(y) * m_width;
    }
    Color* Row(int y) { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }
    // Every pixel, top row first.
    std::span<const Color> Pixels() const { return m_pixels; }

    // The colour a pixel of this surface takes when `c` is drawn on it.
    Color Store(Color c) const {
        c &= 0xFFFFFF;
        return m_monochrome ? (c == kWhite ? kWhite : kBlack) : c;
    }

    friend bool operator==(const Surface& a, const Surface& b) {
        return a.m_width == b.m_width && a.m_height == b.m_height && a.m_pixels == b.m_pixels;
    }

  private:
    int m_width = 0;
    int m_height = 0;
    bool m_monochrome = false;
    std::vector<Color, DefaultInitAllocator<Color>> m_pixels;
};

}  // namespace glora
