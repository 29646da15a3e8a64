/*
 * Tracks the selection rectangle SelLeft .. SelBottom while the pointer is dragged, showing it as
 * a frame band and snapping it to cell corners. It never copies pixels.
 */
#include "editor/model/rubber_band_selection.h"

#include <utility>

#include "editor/model/canvas.h"
#include "editor/model/editor.h"

namespace glora {

void RubberBandSelection::MouseDown(Editor& editor, int, int, int) {
    EditorState& s = editor.MutableState();
    // The stroke's start is snapped in place, so the stored start point changes too.
    SnapToCell(s.Stroke.x0, s.Stroke.y0, s.CellSize);
    s.SelLeft = s.SelRight = s.Stroke.x0;
    s.SelTop = s.SelBottom = s.Stroke.y0;
    s.Band = {RubberBandShape::kFrame, s.SelLeft, s.SelTop, s.SelRight, s.SelBottom};
}

void RubberBandSelection::MouseMove(Editor& editor, int, int x, int y) {
    EditorState& s = editor.MutableState();
    // While a selection is being moved, the frame does not follow the pointer.
    if (s.bMovingSel) return;
    SnapToCell(x, y, s.CellSize);
    ClampToCanvas(x, y);
    s.SelRight = x;
    s.SelBottom = y;
    s.Band = {RubberBandShape::kFrame, s.SelLeft, s.SelTop, s.SelRight, s.SelBottom};
}

void RubberBandSelection::MouseUp(Editor& editor, int button) {
    EditorState& s = editor.MutableState();
    s.Band = {};
    if (button == kRightButton) {
        // A right-button drag makes no selection; it asks for the Edit menu at the mouse.
        s.bMovingSel = false;
        // Before the menu is asked for, a right release clears any move and marks the state dirty.
        s.bDirty = true;
        s.EditMenuRequested = true;
        return;
    }
    // Ordering the corners gives left <= right and top <= bottom even for drags up or left.
    if (s.SelLeft > s.SelRight) std::swap(s.SelLeft, s.SelRight);
    if (s.SelTop > s.SelBottom) std::swap(s.SelTop, s.SelBottom);
}

void RubberBandSelection::CommitSelection(Editor&) {}

}  // namespace glora
