/*
 * Formats the open dialog's preview: three padded label-value lines, in the language's words, and
 * the size a picture is scaled to so it fits a square box.
 */
#include "common/preview_texts.h"

#include <algorithm>
#include <cmath>

#include "common/lang_text.h"

namespace glora {
namespace {

// Pads to two digits only: 0 gives "00", 5 gives "05", 123 stays "123".
std::string AtLeastTwoDigits(std::uint64_t n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

// A number as the preview shows it: a leading blank where a minus sign would stand.
std::string SignedNumber(int n) {
    // The value is negated as a long long so the lowest int does not overflow; -7 gives "-7", 7
    // gives " 7".
    return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -static_cast<long long>(n) : n);
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "Größe" counts 5, not 6.
std::size_t CharacterCount(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// `label` followed by blanks up to `column` characters (at least one blank).
std::string Padded(const std::string& label, std::size_t column) {
    const std::size_t length = CharacterCount(label);
    // A label as long as `column` or longer still gets one blank, so the value never touches it.
    return label + std::string(column > length ? column - length : 1, ' ');
}

}  // namespace

std::array<std::string, 3> PreviewLines(const std::optional<PreviewFacts>& facts) {
    return PreviewLines(facts, PreviewWords{});
}

PreviewWords PreviewWordsOf(const LanguageState& language) {
    PreviewWords words;
    TakeLangText(language, kTextPreviewSize, words.Size);
    TakeLangText(language, kTextPreviewHeight, words.Height);
    TakeLangText(language, kTextPreviewWidth, words.Width);
    TakeLangText(language, kTextPreviewPixels, words.Pixels);
    TakeLangText(language, kTextPreviewKb, words.Kb);
    TakeLangText(language, kTextPreviewNotAvailable, words.NotAvailable);
    return words;
}

std::array<std::string, 3> PreviewLines(const std::optional<PreviewFacts>& facts,
                                        const PreviewWords& words) {
    // With the English words the longest label is "Height :" (8), so the values start at column
    // 11.
    const std::size_t column = std::max({CharacterCount(words.Size), CharacterCount(words.Height),
                                         CharacterCount(words.Width)}) +
                               3;
    // Without facts all three lines get the same value column, with no sign column.
    if (!facts) {
        return {Padded(words.Size, column) + words.NotAvailable,
                Padded(words.Height, column) + words.NotAvailable,
                Padded(words.Width, column) + words.NotAvailable};
    }
    // Rounds to the nearest kilobyte, halves to even in the default rounding mode: 1536 bytes give
    // 2, 2560 bytes also give 2.
    const auto kb =
        static_cast<std::uint64_t>(std::nearbyint(static_cast<double>(facts->FileBytes) / 1024.0));
    // A number keeps a column for its sign in front of the value column.
    return {Padded(words.Size, column) + AtLeastTwoDigits(kb) + " " + words.Kb,
            Padded(words.Height, column - 1) + SignedNumber(facts->Height) + " " + words.Pixels,
            Padded(words.Width, column - 1) + SignedNumber(facts->Width) + " " + words.Pixels};
}

// Scales the longer side to `box` and the shorter one in proportion, rounded to the nearest pixel.
PreviewSize FitPreview(int width, int height, int box) {
    // A picture with no width or height is drawn at 0 x 0, which also keeps the division below off
    // zero.
    if (width <= 0 || height <= 0) return {0, 0};
    // Wide or square pictures take the full width: 64 x 16 in a box of 32 gives 32 x 8, and 16 x
    // 16 gives 32 x 32.
    if (width >= height) {
        return {box, static_cast<int>(std::nearbyint(static_cast<double>(box) * height / width))};
    }
    return {static_cast<int>(std::nearbyint(static_cast<double>(box) * width / height)), box};
}

}  // namespace glora
