#pragma once

#include "editor/model/selection_handler.h"

namespace glora {

// The selection tool as far as its rectangle goes: a press starts a frame at the corner of the
// pressed cell, a drag follows the pointer in whole cells inside the canvas, a release orders the
// corners. It never makes a selection, so there is never one to commit.
class RubberBandSelection : public SelectionHandler {
  public:
    void MouseDown(Editor& editor, int button, int x, int y) override;
    void MouseMove(Editor& editor, int buttons, int x, int y) override;
    void MouseUp(Editor& editor, int button) override;
    void CommitSelection(Editor& editor) override;
};

}  // namespace glora
