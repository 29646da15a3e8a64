#pragma once

#include <cstdint>
#include <filesystem>

#include "editor/model/palette_file.h"
#include "platform/io/status.h"

namespace glora {

struct ToolSession;

// The swatch that paints transparent; it is not stored in "pal.idx".
constexpr int kTransparentSwatch = 63;
// The grey ramp where the keyboard walks the swatches: below the bottom row.
constexpr int kGreyRampKey = kTransparentSwatch + 1;
// The grey ramp: 58 lines of which the 57-pixel box shows lines 0 to 56, each 60 pixels wide.
constexpr int kGreyRampWidth = 60;
constexpr int kGreyRampHeight = 57;
// The panel's place and widths at the right edge of the main window.
constexpr int kPanelCollapsedLeft = 672;
constexpr int kPanelCollapsedWidth = 20;
constexpr int kPanelExpandedWidth = 60;
// A swatch is 20 x 20; the three columns hold 21 swatches each.
constexpr int kSwatchExtent = 20;
constexpr int kSwatchesPerColumn = 21;

// The 63 swatch colours as the program ships them (&H00BBGGRR; swatch 48 is the system
// button-face colour).
extern const SwatchColors kDefaultSwatches;

// Grey level of ramp line i: i x 256 / 57 rounded, at most 255.
int GreyLevel(int line);
// Turns a swatch colour into a colour that can be painted: system colours (negative values other
// than transparent) become the plain colour they stand for.
std::int32_t PaintableColor(std::int32_t value);

// The palette panel: swatch colours, the pressed swatch, expansion and scrolling. The button
// colours it sets live in the editor's state.
class PalettePanel {
  public:
    PalettePanel() : m_swatches(kDefaultSwatches) {}

    const SwatchColors& Swatches() const { return m_swatches; }
    int SelSwatch() const { return m_selSwatch; }
    bool IsExpanded() const { return m_expanded; }
    // Left edge and width of the panel in the window.
    int PanelLeft() const { return m_expanded ? kPanelCollapsedLeft - 40 : kPanelCollapsedLeft; }
    int PanelWidth() const { return m_expanded ? kPanelExpandedWidth : kPanelCollapsedWidth; }
    // Horizontal offset of the swatch area: 0, -20 or -40 (the column shown when collapsed).
    int SwatchScroll() const { return m_swatchScroll; }

    // Reads "pal.idx" from the program's folder into the swatches. No file: nothing changes and
    // the status is fine. A short or broken file sets the colours it gave and keeps the rest.
    Status LoadPalette(const std::filesystem::path& programFolder);
    // The same from the file's bytes.
    PaletteFileResult LoadPaletteBytes(ByteView bytes);

    // A press of button 1 (left) or 2 (right) on swatch i (0 to 63); any other button only
    // presses and scrolls.
    void PressSwatch(int i, int button, ToolSession& state);
    // Scrolls the collapsed panel to the column of swatch i without pressing it, so that a
    // swatch reached from the keyboard shows. The transparent swatch shows over every column.
    void ShowSwatch(int i);
    // The swatch an arrow key leads to from swatch i: up and down within a column (up from the
    // top row to the transparent swatch, down from it to the column shown), left and right
    // between columns; i itself at an edge.
    enum class Arrow { kLeft, kRight, kUp, kDown };
    int SwatchNeighbour(int i, Arrow arrow) const;
    // The keyboard's walk over the swatches and on into the grey ramp (kGreyRampKey): down from
    // the bottom row enters the ramp at its line GreyKeyLine(); there up and down move that line
    // and up from its top line goes back to the bottom of the column it came from.
    int KeyNeighbour(int i, Arrow arrow);
    int GreyKeyLine() const { return m_greyKeyLine; }
    // The grey ramp under button 1 or 2 at row y of the ramp (kept inside it); every pixel of a
    // ramp line has the line's grey. Pressing and dragging both pick.
    void PickGrey(int button, int y, ToolSession& state);
    // The expand button: expand showing all columns, or collapse.
    void ToggleExpand();
    // The palette editor button collapses the panel; the window then shows the editor.
    void Collapse();

  private:
    SwatchColors m_swatches;
    int m_selSwatch = 0;
    bool m_expanded = false;
    int m_swatchScroll = 0;
    int m_greyKeyLine = 0;
    int m_greyKeyColumn = 0;
};

}  // namespace glora
