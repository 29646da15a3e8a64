#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace glora {

struct LanguageState;

// The preview's words in the language files.
inline constexpr int kTextPreviewSize = 213;
inline constexpr int kTextPreviewHeight = 214;
inline constexpr int kTextPreviewWidth = 215;
inline constexpr int kTextPreviewPixels = 216;
inline constexpr int kTextPreviewKb = 217;
inline constexpr int kTextPreviewNotAvailable = 218;

// What the open dialog's preview knows of the file under the cursor: its length and the size of
// the picture it holds.
struct PreviewFacts {
    std::uint64_t FileBytes = 0;
    int Width = 0;
    int Height = 0;
};

// The preview's three lines, size, height and width, in a fixed-pitch font: "Size :     01 Kb"
// (kilobytes rounded, halves to even, at least two digits), "Height :   32 Pixels" and
// "Width :    32 Pixels". Without facts (no file, or one that cannot be read) each line ends in
// "N/A".
std::array<std::string, 3> PreviewLines(const std::optional<PreviewFacts>& facts);

// The words of those lines, English by default.
struct PreviewWords {
    std::string Size = "Size :";
    std::string Height = "Height :";
    std::string Width = "Width :";
    std::string Pixels = "Pixels";
    std::string Kb = "Kb";
    std::string NotAvailable = "N/A";
};
// The words of the current language; a word its file lacks stays English.
PreviewWords PreviewWordsOf(const LanguageState& language);
// The lines in other words: the values start one column after the longest label and two blanks,
// as the English ones do.
std::array<std::string, 3> PreviewLines(const std::optional<PreviewFacts>& facts,
                                        const PreviewWords& words);

// The size a width x height picture is drawn at to fit a square of `box` pixels with its
// proportions kept (the longer side becomes `box`).
struct PreviewSize {
    int Width = 0;
    int Height = 0;
};
PreviewSize FitPreview(int width, int height, int box);

}  // namespace glora
