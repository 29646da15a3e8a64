#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/hot_spot.h"
#include "platform/raster/surface.h"

namespace glora {

// Texts of the explorer's hot-spot window (its Cancel is kTextCancelButton).
constexpr int kTextHotSpotCaption = 42;
constexpr int kTextHotSpotX = 45;
constexpr int kTextHotSpotY = 46;
constexpr int kTextHotSpotSave = 44;
// Save with a box that holds no whole number inside the icon: this text, then " 0 - 31.".
constexpr int kTextHotSpotRange = 326;

// The explorer's own hot-spot window as behaviour: the icon zoomed to 384 x 384 on a grid, the
// cell under the pointer as "05, 10", a left click marking a cell in red and putting it in the
// X and Y boxes, and boxes that take typed numbers. One form serves a whole run: the boxes keep
// their values from one cursor to the next; each showing draws the picture afresh, so the mark
// of the last click is gone.
class HotSpotForm {
  public:
    // The load step for the planes (n x n, maxCoord = n - 1). The first load fills the boxes with
    // (x, y); later loads keep what they hold.
    void Load(const Surface& mask, const Surface& image, int maxCoord, int x, int y);
    // The same for a picture that is itself a cursor: its own hot spot goes in the boxes and is
    // marked, so Save keeps it.
    void LoadOwn(const Surface& mask, const Surface& image, int maxCoord, int x, int y);

    int ZoomFactor() const { return m_picker ? m_picker->CellSize() : 24; }
    int MaxCoord() const { return m_maxCoord; }
    // The zoomed picture with its grid (without the mark).
    const Surface& View() const;
    // The cell marked in red, if any.
    std::optional<std::pair<int, int>> Mark() const { return m_mark; }

    // "05, 10" for the pointer at view point (x, y).
    std::string CellUnder(double x, double y) const;
    // A left press marks the cell under it (the previous mark goes) and fills the boxes.
    void MouseDown(int button, double x, double y);

    // What the boxes hold; the window writes typed text here.
    std::string txtXcoord, txtYcoord;

    // Save: the boxes as the hot spot. False, with nothing changed, when either does not hold a
    // whole number from 0 to MaxCoord() (the window then says so, text kTextHotSpotRange).
    bool Save(std::int16_t& x, std::int16_t& y) const;
    // The suffix of that message: " 0 - 31.".
    std::string RangeSuffix() const;

  private:
    std::optional<HotSpotPicker> m_picker;
    int m_maxCoord = 31;
    bool m_loaded = false;
    std::optional<std::pair<int, int>> m_mark;
};

// A box's text as a cell: a whole number (blanks around it allowed) from 0 to maxCoord.
std::optional<int> ParseCoordinate(const std::string& text, int maxCoord);

}  // namespace glora
