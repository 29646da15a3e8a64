#pragma once

#include <QColor>
#include <QRect>

class QFocusEvent;
class QPainter;

namespace glora {

// Whether a hand-drawn control shows its focus mark after `event` (focus in or out), having
// shown it before when `shownBefore`. The mark follows the keyboard: Tab and access keys show it,
// a mouse click does not, and the window going to the back and coming to the front again (or a
// menu opening and closing) keeps what was shown.
bool ShowsFocusMark(const QFocusEvent& event, bool shownBefore);

// The keyboard-focus mark along the inside of `r`: a ring in `accent` (the style's focus colour)
// around a dotted ring of alternating black and white, so the mark shows on every colour.
void DrawFocusMark(QPainter& p, const QRect& r, const QColor& accent);

}  // namespace glora
