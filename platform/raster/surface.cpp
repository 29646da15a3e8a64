#include "platform/raster/surface.h"

#include <algorithm>

namespace glora {

Surface::Surface(int width, int height, Color fill, bool monochrome) : m_monochrome(monochrome) {
    Resize(width, height, fill);
}

void Surface::Fill(Color c) {
    std::fill(m_pixels.begin(), m_pixels.end(), Store(c));
}

void Surface::Resize(int width, int height, Color fill) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, Store(fill));
}

}  // namespace glora
