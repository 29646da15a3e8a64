/*
 * Holds the palette panel's state: the 63 swatch colours, the pressed swatch, the column shown
 * when collapsed, and the keyboard's place in the grey ramp. Presses on a swatch or on the ramp
 * turn the value into a paintable colour and pass it to ToolSession as the colour of a button.
 * Arrow keys move through SwatchNeighbour and KeyNeighbour, and ShowSwatch scrolls so the swatch
 * reached stays visible. LoadPalette lays whatever "pal.idx" gives over the default colours.
 */
#include "editor/model/palette_panel.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "editor/model/canvas.h"
#include "editor/model/tool_session.h"
#include "platform/io/file_bytes.h"

namespace glora {

// The colours the swatches start with before any file is read, listed column by column, 21 to a
// column.
const SwatchColors kDefaultSwatches = {
    // column 0
    0x00000000,
    0x00404040,
    0x00808080,
    0x00C0C0C0,
    0x00E0E0E0,
    0x00FFFFFF,
    0x00000040,
    0x00000080,
    0x000000C0,
    0x000000FF,
    0x008080FF,
    0x00C0C0FF,
    0x00404080,
    0x00004080,
    0x000040C0,
    0x000080FF,
    0x0080C0FF,
    0x00C0E0FF,
    0x00004040,
    0x00008080,
    0x0000C0C0,
    // column 1
    0x0000FFFF,
    0x0080FFFF,
    0x00C0FFFF,
    0x00004000,
    0x00008000,
    0x0000C000,
    0x0000FF00,
    0x0080FF80,
    0x00C0FFC0,
    0x00404000,
    0x00808000,
    0x00C0C000,
    0x00FFFF00,
    0x00FFFF80,
    0x00FFFFC0,
    0x00400000,
    0x00800000,
    0x00C00000,
    0x00FF0000,
    0x00FF8080,
    0x00FFC0C0,
    // column 2
    0x00400040,
    0x00800080,
    0x00C000C0,
    0x00FF00FF,
    0x00FF80FF,
    0x00FFC0FF,
    static_cast<std::int32_t>(0x8000000F),
    0x00FA635A,
    0x00D97D67,
    0x00F7DFD6,
    0x00FCB8B8,
    0x002F6FF2,
    0x00294170,
    0x00E5B844,
    0x00FBD5D9,
    0x00B8F8CB,
    0x00E4EAFE,
    0x00FDFBE6,
    0x00FDE3FC,
    0x00D6FAFA,
    0x00868686,
};

int GreyLevel(int line) {
    // round(line x 256 / 57); 57 is odd, so there is never an exact half to settle.
    const int level = (line * 256 * 2 + 57) / 114;
    return std::clamp(level, 0, 255);
}

std::int32_t PaintableColor(std::int32_t value) {
    // Plain colours and transparent pass through unchanged; only the other negative values are
    // read as system colours.
    if (value >= 0 || value == kTransparentColor) return value;
    // System colours are &H80000000 plus the colour's number.
    switch (value & 0xFF) {
        case 5:  // window
            return static_cast<std::int32_t>(kSystemWindowColor);
        case 8:  // window text
            return static_cast<std::int32_t>(kBlack);
        default:  // button face and the rest of the three-dimensional scheme
            return static_cast<std::int32_t>(kSystemButtonFace);
    }
}

Status PalettePanel::LoadPalette(const std::filesystem::path& programFolder) {
    const std::filesystem::path path = PaletteFilePath(programFolder);
    std::error_code ec;
    // A missing file, or an error while checking for it, leaves the current swatches and reports
    // success.
    if (!std::filesystem::exists(path, ec)) return Status::Ok();
    std::vector<std::uint8_t> bytes;
    Status read = ReadFileBytes(path, bytes, kMaxPaletteFileBytes);
    if (!read) return read;
    // The count is dropped, but a short file has still set its leading colours before the error is
    // returned.
    return LoadPaletteBytes(ByteView(bytes.data(), bytes.size())).status;
}

PaletteFileResult PalettePanel::LoadPaletteBytes(ByteView bytes) {
    return ParsePaletteFile(bytes, m_swatches);
}

void PalettePanel::PressSwatch(int i, int button, ToolSession& state) {
    if (i < 0 || i > kTransparentSwatch) return;
    m_selSwatch = i;
    // Bring the swatch's column to the panel's left edge, and collapse.
    m_swatchScroll = -kSwatchExtent * (i < kSwatchCount ? i / kSwatchesPerColumn : 0);
    m_expanded = false;
    if (button != 1 && button != 2) return;
    if (i == kTransparentSwatch) {
        state.SetToolColor(button, kTransparentColor, ColorBox::Transparent(25, 16));
        return;
    }
    // System colours become plain ones before they reach the tool, so the colour box shows the
    // colour that will be painted.
    const std::int32_t v = PaintableColor(m_swatches[static_cast<std::size_t>(i)]);
    state.SetToolColor(button, v, ColorBox::Plain(static_cast<Color>(v)));
}

void PalettePanel::ShowSwatch(int i) {
    // The expanded panel shows every column already.
    if (m_expanded || i < 0 || i >= kSwatchCount) return;
    m_swatchScroll = -kSwatchExtent * (i / kSwatchesPerColumn);
}

int PalettePanel::SwatchNeighbour(int i, Arrow arrow) const {
    if (i == kTransparentSwatch) {
        // Down lands on the top swatch of the column now shown: a scroll of -20 gives 1 x 21 = 21.
        // The other arrows stay on the transparent swatch.
        return arrow == Arrow::kDown ? (-m_swatchScroll / kSwatchExtent) * kSwatchesPerColumn : i;
    }
    if (i < 0 || i >= kSwatchCount) return i;
    const int column = i / kSwatchesPerColumn;
    const int row = i % kSwatchesPerColumn;
    const int columns = kSwatchCount / kSwatchesPerColumn;
    switch (arrow) {
        case Arrow::kUp:
            // Only row 0 leads up to the transparent swatch; swatch 21, the top of column 1, goes
            // to 63.
            return row > 0 ? i - 1 : kTransparentSwatch;
        case Arrow::kDown:
            return row < kSwatchesPerColumn - 1 ? i + 1 : i;
        case Arrow::kLeft:
            return column > 0 ? i - kSwatchesPerColumn : i;
        case Arrow::kRight:
            return column < columns - 1 ? i + kSwatchesPerColumn : i;
    }
    return i;
}

int PalettePanel::KeyNeighbour(int i, Arrow arrow) {
    const int bottomRow = kSwatchesPerColumn - 1;
    if (i != kGreyRampKey) {
        // Only Down from row 20 enters the ramp. For example, 41 % 21 = 20, so swatch 41 enters it
        // and column 1 is remembered.
        const bool onBottomRow = i >= 0 && i < kSwatchCount && i % kSwatchesPerColumn == bottomRow;
        if (!onBottomRow || arrow != Arrow::kDown) return SwatchNeighbour(i, arrow);
        m_greyKeyColumn = i / kSwatchesPerColumn;
        return kGreyRampKey;
    }
    if (arrow == Arrow::kUp) {
        if (m_greyKeyLine == 0) return m_greyKeyColumn * kSwatchesPerColumn + bottomRow;
        --m_greyKeyLine;
    } else if (arrow == Arrow::kDown) {
        m_greyKeyLine = std::min(m_greyKeyLine + 1, kGreyRampHeight - 1);
    }
    return kGreyRampKey;
}

void PalettePanel::PickGrey(int button, int y, ToolSession& state) {
    if (button != 1 && button != 2) return;
    // A y above or below the ramp picks the grey of its end line, so a drag past the edge still
    // picks.
    const int line = std::clamp(y, 0, kGreyRampHeight - 1);
    const auto g = static_cast<std::uint8_t>(GreyLevel(line));
    const Color c = Rgb(g, g, g);
    state.SetToolColor(button, static_cast<std::int32_t>(c), ColorBox::Plain(c));
}

void PalettePanel::ToggleExpand() {
    if (m_expanded) {
        m_expanded = false;
    } else {
        m_expanded = true;
        // Expanding shows all three columns from the left edge, so the scroll goes back to 0.
        // Collapsing leaves the scroll as it was.
        m_swatchScroll = 0;
    }
}

void PalettePanel::Collapse() {
    m_expanded = false;
}

}  // namespace glora
