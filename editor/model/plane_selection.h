#pragma once

#include "editor/model/selection_handler.h"

namespace glora {

class Editor;

// The selection tool: a drag draws a frame of whole cells and selects what it holds (a drawn
// selection, its pixels still in the image); a drag inside a selection lifts it out of the image
// (floating) and moves it in whole cells; a commit puts a floating selection back over the image.
class PlaneSelection : public SelectionHandler {
  public:
    void MouseDown(Editor& editor, int button, int x, int y) override;
    void MouseMove(Editor& editor, int buttons, int x, int y) override;
    void MouseUp(Editor& editor, int button) override;
    void CommitSelection(Editor& editor) override;
};

// The routines the selection, the Edit menu and the effects share. Sizes and places are those of
// the rectangle SelLeft .. SelBottom in canvas pixels (multiples of CellSize).

// Width and height of the rectangle in icon pixels.
int SelectionCellsWide(const Editor& editor);
int SelectionCellsHigh(const Editor& editor);

// Sizes the selection planes to the rectangle and copies that area of the image planes into them.
void CopySelection(Editor& editor);
// Empties a drawn selection's area of the image; the selection becomes floating.
void LiftSelection(Editor& editor);
// Puts a floating selection over the image (transparent pixels leave the image visible) and
// stores an undo step; a drawn selection is only deselected. Nothing when there is none.
void CommitPendingSelection(Editor& editor);
// Removes the selection; with `erase` its area of the image becomes transparent. Stores a step.
void ClearSelection(Editor& editor, bool erase);
// Selects the whole icon with tool 0.
void SelectAll(Editor& editor);
// Shows the image with a floating selection over it, and the frame; marks the document changed.
void ShowFloatingSelection(Editor& editor);
// Copies the selection planes into the image at the rectangle (as they are) and shows the frame.
void WriteBackSelection(Editor& editor);
// Makes the selection planes a floating selection at the top-left corner with tool 0.
void PlacePastedSelection(Editor& editor);
// Moves the selection by whole cells (a drawn one is lifted first).
void NudgeSelection(Editor& editor, int cellsRight, int cellsDown);

}  // namespace glora
