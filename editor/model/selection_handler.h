#pragma once

#include <memory>

namespace glora {

class Editor;

// The selection tool's behaviour on the canvas. The editor hands every press, drag and release of
// tool 0 to it and asks it to commit a pending selection whenever a command needs the planes
// whole. Points are canvas pixels, already rounded; the press point is also in the stroke state.
class SelectionHandler {
  public:
    virtual ~SelectionHandler() = default;
    virtual void MouseDown(Editor& editor, int button, int x, int y) = 0;
    virtual void MouseMove(Editor& editor, int buttons, int x, int y) = 0;
    virtual void MouseUp(Editor& editor, int button) = 0;
    // Puts a drawn or floating selection back into the planes; nothing when there is none.
    virtual void CommitSelection(Editor& editor) = 0;
};

// The built-in selection (`PlaneSelection`), made where it is defined, so that the editor, which
// owns one, knows only this interface.
std::unique_ptr<SelectionHandler> MakePlaneSelection();

}  // namespace glora
