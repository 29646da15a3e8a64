/*
 * Turns typed text into positioned preview lines, breaking at line breaks and wherever the
 * caller's measure finds a line wider than the preview. It also turns a rendered preview back into
 * selection planes.
 */
#include "editor/model/text_layout.h"

#include <cmath>

namespace glora {

namespace {

// Drops the last UTF-8 character.
void DropLastCharacter(std::string& s) {
    while (!s.empty()) {
        const auto byte = static_cast<unsigned char>(s.back());
        s.pop_back();
        // Continuation bytes (10xxxxxx) are popped and the loop goes on; the first lead or ASCII
        // byte popped ends it, so a two-byte character loses both of its bytes.
        if ((byte & 0xC0) != 0x80) break;
    }
}

}  // namespace

std::vector<TextLine> LayoutText(std::string_view text, int width, int x, int y, int pointSize,
                                 const MeasureText& measure) {
    std::vector<TextLine> lines;
    int top = y - 2;
    const int advance = pointSize + 3;
    std::size_t start = 0;
    // The <= runs the loop once more after a trailing break, so "ab\n" adds one empty line's
    // advance below "ab".
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (paragraph.empty()) {
            top += advance;
        }
        while (!paragraph.empty()) {
            std::string line(paragraph);
            while (!line.empty() && measure(line) > width) DropLastCharacter(line);
            if (line.empty()) return lines;
            lines.push_back({line, x, top});
            top += advance;
            paragraph.remove_prefix(line.size());
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

bool IsBlankText(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void PlanesFromTextPreview(const Surface& preview, Color background, Surface& selMask,
                           Surface& selImage) {
    const int w = preview.Width();
    const int h = preview.Height();
    // Every pixel starts transparent, as a white mask over black, and only pixels that differ from
    // the background turn opaque.
    selMask = Surface(w, h, kWhite, /*monochrome=*/true);
    selImage = Surface(w, h, kBlack);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color c = preview.GetPixel(x, y);
            if (c == background) continue;
            selMask.SetPixel(x, y, kBlack);
            selImage.SetPixel(x, y, c);
        }
    }
}

}  // namespace glora
