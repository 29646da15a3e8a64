#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/question_box.h"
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

// The user's palette lives in the user's settings folder; a palette beside the program is the
// one every user starts from until they save their own.
struct PaletteFolders {
    std::filesystem::path User;     // written, and read first; empty: use Program
    std::filesystem::path Program;  // read when the user has none

    std::filesystem::path WriteFolder() const { return User.empty() ? Program : User; }
    std::filesystem::path ReadFolder() const;
};

// Asked when the palette editor closes with colours it has not saved.
constexpr int kTextSavePaletteQuestion = 304;

// What closing the palette editor comes to.
struct PaletteClose {
    bool Close = false;  // the dialog may go
    bool Saved = false;  // "pal.idx" was written: the panel reloads it
    Status Failure;      // why the save of a Yes failed (the dialog then stays)
};

// The palette editor's colours: the panel's swatches, one of them current, changed one by one
// and saved together.
class PaletteEditor {
  public:
    explicit PaletteEditor(const SwatchColors& colors) : m_colors(colors) {}

    const SwatchColors& Colors() const { return m_colors; }
    int Current() const { return m_current; }
    bool IsChanged() const { return m_changed; }

    void Select(int index);
    // The current swatch takes `color` (&H00BBGGRR); the same colour again is no change.
    void Change(std::int32_t color);
    // Writes "pal.idx" in `folder` whole or not at all.
    Status Save(const std::filesystem::path& folder) const;
    // Closing: with changes not saved asks Yes / No / Cancel. Yes saves to `folder` and closes
    // only when that worked; No drops the changes; Cancel keeps the dialog open.
    PaletteClose AskBeforeClosing(QuestionBox& questions,
                                  const std::filesystem::path& folder) const;

  private:
    SwatchColors m_colors;
    int m_current = 0;
    bool m_changed = false;
};

}  // namespace glora
