#include "platform/raster/surface.h"

#include <algorithm>

namespace glora {

Surface::Surface(int width, int height, Color fill, bool monochrome) : m_monochrome(monochrome) {
    Resize(width, height, fill);
}

void Surface::Fill(Color c) {
    c = Store(c);
    if (c == 0)
        std::fill(m_pixels.begin(), m_pixels.end(), Color{0});  // a plain memory clear
    else
        std::fill(m_pixels.begin(), m_pixels.end(), c);
}

void Surface::Resize(int width, int height, Color fill) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    // Written once: a surface resized again keeps its memory (decoders resize one per image).
    const std::size_t count = static_cast<std::size_t>(m_width) * m_height;
    const Color c = Store(fill);
    m_pixels.clear();
    m_pixels.resize(count, c);
}

void Surface::ResizeForOverwrite(int width, int height) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_pixels.clear();
    m_pixels.resize(static_cast<std::size_t>(m_width) * m_height);
}

}  // namespace glora
