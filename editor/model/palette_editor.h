#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "editor/model/palette_file.h"
#include "platform/io/status.h"

namespace glora {

// "pal.idx" as it is written: one line per swatch, a blank or a minus sign, the digits, a blank
// and CR LF (system colours are negative numbers).
std::string PaletteFileText(const SwatchColors& colors);

// The folder "pal.idx" is written to: the program's folder, or the folder of the settings file
// when the program's folder cannot be written.
std::filesystem::path PaletteFolder(const std::filesystem::path& programFolder,
                                    const std::filesystem::path& settingsFolder);

// The palette editor's colours: the panel's swatches, one of them current, changed one by one
// and saved together.
class PaletteEditor {
  public:
    explicit PaletteEditor(const SwatchColors& colors) : m_colors(colors) {}

    const SwatchColors& Colors() const { return m_colors; }
    int Current() const { return m_current; }
    bool IsChanged() const { return m_changed; }

    void Select(int index);
    // The current swatch takes `color` (&H00BBGGRR).
    void Change(std::int32_t color);
    // Writes "pal.idx" in `folder` whole or not at all.
    Status Save(const std::filesystem::path& folder) const;

  private:
    SwatchColors m_colors;
    int m_current = 0;
    bool m_changed = false;
};

}  // namespace glora
