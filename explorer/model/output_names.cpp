/*
 * Turns outside names into safe output stems and counts how often each stem is handed out,
 * numbering the repeats.
 */
#include "explorer/model/output_names.h"

namespace glora {
namespace {

// Leaves room for "~NNNN_NNNN.ico" under the usual 255-byte limit of a file name.
constexpr std::size_t kMaxStemBytes = 200;

bool IsSafeByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-' || c == '+';
}

}  // namespace

std::string SafeFileStem(std::string_view name) {
    std::string stem;
    // Cutting before mapping bounds the stem at 200 bytes; each byte maps to one, so a multibyte
    // character becomes several underscores.
    for (const char ch : name.substr(0, kMaxStemBytes)) {
        stem += IsSafeByte(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    if (stem.empty()) return "_";
    // Only the first byte needs changing: "..x" becomes "_.x", which is neither hidden, "." nor
    // "..".
    if (stem.front() == '.') stem.front() = '_';
    return stem;
}

std::string NumberedStem(std::string_view stem, int n) {
    return std::string(stem) + '~' + std::to_string(n);
}

std::string OutputStems::Reserve(std::string_view sourceName) {
    std::string stem = SafeFileStem(sourceName);
    // The first use returns the bare stem; a second "shell32.dll" counts 2 and becomes
    // "shell32.dll~2".
    const int uses = ++m_uses[stem];
    return uses > 1 ? NumberedStem(stem, uses) : stem;
}

}  // namespace glora
