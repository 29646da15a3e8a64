#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/raster/surface.h"

namespace glora {

// One line of text and where its top-left corner goes, in preview pixels.
struct TextLine {
    std::string text;
    int x = 0;
    int y = 0;
    friend bool operator==(const TextLine&, const TextLine&) = default;
};

// The width in pixels of a piece of text in the chosen font.
using MeasureText = std::function<int(std::string_view)>;

// Lays UTF-8 text out in a preview `width` pixels wide: each typed line break starts a new line,
// and a line that does not fit breaks at the last character that does. The first line's top is
// two pixels above `y`; each line is `pointSize` + 3 pixels below the one before. A character
// wider than the preview ends the text there.
std::vector<TextLine> LayoutText(std::string_view text, int width, int x, int y, int pointSize,
                                 const MeasureText& measure);

// True when the text holds nothing but blanks and line breaks.
bool IsBlankText(std::string_view text);

// The selection planes from a rendered preview: every pixel not of the background colour is an
// opaque pixel of its own colour.
void PlanesFromTextPreview(const Surface& preview, Color background, Surface& selMask,
                           Surface& selImage);

}  // namespace glora
