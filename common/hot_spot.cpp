/*
 * Backs the cursor hot-spot dialog. The constructor renders the enlarged icon and its grid once,
 * MouseMove reports the cell under the pointer, MouseDown picks a cell, and Ok copies the pick out
 * and clears the cancel flag.
 */
#include "common/hot_spot.h"

#include <algorithm>
#include <cmath>

#include "common/coordinates.h"
#include "common/mouse_buttons.h"
#include "platform/raster/blit.h"
#include "platform/raster/shapes.h"

namespace glora {
namespace {

// View points are rounded to the nearest pixel, halves to the even neighbour.
int RoundPoint(double v) {
    // Non-finite points map to 0, and the clamp keeps the int conversion in range.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -32768.0, 32767.0)));
}

int CellSizeFor(int maxCoord) {
    return maxCoord <= 15 ? 24 : maxCoord <= 31 ? 12 : 8;
}

}  // namespace

HotSpotPicker::HotSpotPicker(const Surface& mask, const Surface& image, int maxCoord)
    : m_maxCoord(std::clamp(maxCoord, 15, 47)),
      m_cellSize(CellSizeFor(maxCoord)),
      m_view(kViewExtent + 1, kViewExtent + 1, kViewBack) {
    // Order matters: the AND mask must darken the grey back before the colour plane is XORed over
    // it.
    StretchBlt(m_view, 1, 1, kViewExtent, kViewExtent, mask, 0, 0, mask.Width(), mask.Height(),
               RasterOp::kSrcAnd);
    StretchBlt(m_view, 1, 1, kViewExtent, kViewExtent, image, 0, 0, image.Width(), image.Height(),
               RasterOp::kSrcInvert);
    const int n = m_maxCoord + 1;
    const int s = m_cellSize;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) DrawBox(m_view, i * s, j * s, i * s + s, j * s + s, kGridColor);
    }
}

std::string HotSpotPicker::MouseMove(double x, double y) const {
    return CoordinateText(RoundPoint(x), RoundPoint(y), m_cellSize, m_maxCoord);
}

void HotSpotPicker::MouseDown(int button, double x, double y) {
    if (button != kLeftButton) return;
    // Cells come from the unclamped point, so a press outside the icon still moves the outline.
    // With s = 24, x = 400 puts the outline at 384, while HotX becomes 15.
    m_hotX = RoundPoint(x) / m_cellSize;
    m_hotY = RoundPoint(y) / m_cellSize;
    m_outlineX = m_hotX * m_cellSize;
    m_outlineY = m_hotY * m_cellSize;
    // The outline has moved already; only the values are limited to the icon.
    m_hotX = std::clamp(m_hotX, 0, m_maxCoord);
    m_hotY = std::clamp(m_hotY, 0, m_maxCoord);
}

std::string HotSpotPicker::LblHotX() const {
    return FormatTwoDigits(m_hotX);
}

std::string HotSpotPicker::LblHotY() const {
    return FormatTwoDigits(m_hotY);
}

void HotSpotPicker::Ok(std::int16_t& hotSpotX, std::int16_t& hotSpotY) {
    // After the clamp the values are at most 47, so the narrowing to int16 keeps them.
    hotSpotX = static_cast<std::int16_t>(m_hotX);
    hotSpotY = static_cast<std::int16_t>(m_hotY);
    bDialogCancelled = false;
}

}  // namespace glora
