/*
 * Keeps the palette editor's working copy of the swatches and writes it to "pal.idx". Select and
 * Change edit one swatch at a time and raise the changed flag. Save turns the colours into text
 * with PaletteFileText and writes that file atomically. AskBeforeClosing asks only when that flag
 * is set, and calls Save on Yes.
 */
#include "editor/model/palette_editor.h"

#include <cstdlib>
#include <span>

#include "platform/io/app_paths.h"
#include "platform/io/atomic_file.h"

namespace glora {

std::string PaletteFileText(const SwatchColors& colors) {
    std::string text;
    for (const std::int32_t v : colors) {
        // The value is widened to 64 bits so that negating -2147483648 cannot overflow; it is
        // written as "-2147483648".
        const std::int64_t wide = v;
        text += wide < 0 ? '-' : ' ';
        text += std::to_string(wide < 0 ? -wide : wide);
        text += " \r\n";
    }
    return text;
}

std::filesystem::path PaletteFolder(const std::filesystem::path& programFolder,
                                    const std::filesystem::path& settingsFolder) {
    // With no settings folder, the program's folder is returned even when it cannot be written, so
    // a path always comes back.
    if (IsWritableFolder(programFolder) || settingsFolder.empty()) return programFolder;
    return settingsFolder;
}

std::filesystem::path PaletteFolders::ReadFolder() const {
    std::error_code ec;
    // An error from exists counts as no file, so reading falls back to the copy beside the
    // program.
    if (!User.empty() && std::filesystem::exists(PaletteFilePath(User), ec)) return User;
    return Program;
}

void PaletteEditor::Select(int index) {
    // Out-of-range indices are ignored, so m_current always indexes m_colors and Change needs no
    // check.
    if (index >= 0 && index < kSwatchCount) m_current = index;
}

void PaletteEditor::Change(std::int32_t color) {
    std::int32_t& swatch = m_colors[static_cast<std::size_t>(m_current)];
    // Setting a swatch to the colour it already holds leaves the flag alone, so no question
    // follows on close.
    if (swatch == color) return;
    swatch = color;
    m_changed = true;
}

Status PaletteEditor::Save(const std::filesystem::path& folder) const {
    const std::string text = PaletteFileText(m_colors);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::error_code ec;
    // A failure to create the folder is not reported here; the write then fails and its status is
    // returned.
    std::filesystem::create_directories(folder, ec);
    return WriteFileAtomically(PaletteFilePath(folder), std::span(bytes, text.size()));
}

PaletteClose PaletteEditor::AskBeforeClosing(QuestionBox& questions,
                                             const std::filesystem::path& folder) const {
    if (!m_changed) return {true, false, {}};
    switch (questions.AskYesNoCancel(kTextSavePaletteQuestion, "")) {
        case QuestionAnswer::kYes: {
            Status saved = Save(folder);
            const bool ok = static_cast<bool>(saved);
            // The dialog closes, and the panel reloads, only when the write worked.
            return {ok, ok, std::move(saved)};
        }
        case QuestionAnswer::kNo:
            return {true, false, {}};
        case QuestionAnswer::kCancel:
            break;
    }
    return {false, false, {}};
}

}  // namespace glora
