/*
 * Holds the hot-spot window's state: the picker, the two text boxes and the mark. Load or LoadOwn
 * makes a picker for the planes and sets the range. MouseDown turns a view point into a cell by
 * dividing by the zoom factor and writes that cell to the boxes, and Save parses the boxes back.
 * Only the first Load fills the boxes, so typed values carry over to later cursors.
 */
#include "explorer/model/hot_spot_form.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/coordinates.h"
#include "common/mouse_buttons.h"

namespace glora {

void HotSpotForm::Load(const Surface& mask, const Surface& image, int maxCoord, int x, int y) {
    m_picker.emplace(mask, image, maxCoord);
    m_maxCoord = maxCoord;
    m_mark.reset();
    if (!m_loaded) {
        txtXcoord = FormatTwoDigits(x);
        txtYcoord = FormatTwoDigits(y);
        m_loaded = true;
    }
}

void HotSpotForm::LoadOwn(const Surface& mask, const Surface& image, int maxCoord, int x, int y) {
    // Load fills the boxes only on the first call, so they are set again here to show this
    // cursor's own hot spot.
    Load(mask, image, maxCoord, x, y);
    txtXcoord = FormatTwoDigits(x);
    txtYcoord = FormatTwoDigits(y);
    m_mark = std::pair(x, y);
}

const Surface& HotSpotForm::View() const {
    static const Surface kEmpty;
    return m_picker ? m_picker->View() : kEmpty;
}

std::string HotSpotForm::CellUnder(double x, double y) const {
    return m_picker ? m_picker->MouseMove(x, y) : std::string();
}

void HotSpotForm::MouseDown(int button, double x, double y) {
    if (button != kLeftButton || !m_picker || !std::isfinite(x) || !std::isfinite(y)) return;
    const int s = ZoomFactor();
    // Floor rather than truncation: x = -3 gives cell -1, which the check below refuses, instead
    // of cell 0.
    const int cx = static_cast<int>(std::floor(x / s)), cy = static_cast<int>(std::floor(y / s));
    // Presses on the frame around the grid are not on a cell.
    if (cx < 0 || cy < 0 || cx > m_maxCoord || cy > m_maxCoord) return;
    m_mark = std::pair(cx, cy);
    txtXcoord = FormatTwoDigits(cx);
    txtYcoord = FormatTwoDigits(cy);
}

std::optional<int> ParseCoordinate(const std::string& text, int maxCoord) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // Blank text is refused, and four digits at most keep the value within int range before the
    // maxCoord check.
    if (begin == end || end - begin > 4) return std::nullopt;
    int value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    if (value > maxCoord) return std::nullopt;
    return value;
}

bool HotSpotForm::Save(std::int16_t& x, std::int16_t& y) const {
    const std::optional<int> px = ParseCoordinate(txtXcoord, m_maxCoord);
    const std::optional<int> py = ParseCoordinate(txtYcoord, m_maxCoord);
    if (!px || !py) return false;
    x = static_cast<std::int16_t>(*px);
    y = static_cast<std::int16_t>(*py);
    return true;
}

std::string HotSpotForm::RangeSuffix() const {
    return " 0 - " + std::to_string(m_maxCoord) + ".";
}

}  // namespace glora
