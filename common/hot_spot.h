#pragma once

#include <cstdint>
#include <string>

#include "platform/raster/surface.h"

namespace glora {

// The hot-spot windows' words for the two values and for taking them.
inline constexpr int kTextHotSpotX = 45;
inline constexpr int kTextHotSpotY = 46;
inline constexpr int kTextHotSpotOk = 322;

// The cursor hot-spot dialog's behaviour: the icon enlarged to 384 x 384 pixels on a grid, a
// left press choosing the cell that becomes the hot spot, and Ok / Cancel. The dialog window
// draws View() and the outline at (OutlineX, OutlineY), and shows the texts.
class HotSpotPicker {
  public:
    static constexpr int kViewExtent = 384;
    static constexpr Color kViewBack = 0xE0E0E0;
    static constexpr Color kGridColor = 0x808080;
    static constexpr Color kOutlineColor = 0x0000FF;  // red

    // Loads the dialog for the planes (n x n, maxCoord = n - 1): draws the view, hot spot (0, 0),
    // bDialogCancelled set.
    HotSpotPicker(const Surface& mask, const Surface& image, int maxCoord);

    // View pixels per icon pixel: 24, 12 or 8 for 16, 32 or 48.
    int CellSize() const { return m_cellSize; }
    // The enlarged icon: the mask by AND and the colour plane by XOR over the grey background,
    // then the grid.
    const Surface& View() const { return m_view; }

    // The coordinate box for the mouse at view point (x, y): "05, 12", limited to the icon.
    std::string MouseMove(double x, double y) const;
    // A press: the left button chooses the cell under (x, y); other buttons do nothing.
    void MouseDown(int button, double x, double y);

    int HotX() const { return m_hotX; }
    int HotY() const { return m_hotY; }
    // Top-left of the red outline, which marks the cell pressed (s x s).
    int OutlineX() const { return m_outlineX; }
    int OutlineY() const { return m_outlineY; }
    // "Hot X:" / "Hot Y:" values, two digits.
    std::string LblHotX() const;
    std::string LblHotY() const;

    // Ok: the chosen cell becomes the hot spot and the dialog counts as not cancelled. Cancel
    // changes nothing (bDialogCancelled stays set).
    void Ok(std::int16_t& hotSpotX, std::int16_t& hotSpotY);
    bool bDialogCancelled = true;

  private:
    int m_maxCoord;
    int m_cellSize;
    Surface m_view;
    int m_hotX = 0;
    int m_hotY = 0;
    int m_outlineX = 0;
    int m_outlineY = 0;
};

}  // namespace glora
