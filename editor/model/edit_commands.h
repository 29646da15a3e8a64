#pragma once

namespace glora {

class Editor;
class PasteOptions;
class PictureClipboard;

// Which Edit menu items (and the toolbar's cut, copy and paste) are enabled now.
struct EditMenuState {
    bool undo = false;
    bool redo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool pasteOpaque = false;
    bool clearSelection = false;
    bool hideSelection = false;
    bool selectAll = true;
};

// The Edit menu's selection and clipboard commands on the editor.
class EditCommands {
  public:
    EditCommands(Editor& editor, PictureClipboard& clipboard, PasteOptions& pasteOptions)
        : m_editor(editor), m_clipboard(clipboard), m_pasteOptions(pasteOptions) {}

    EditMenuState MenuState() const;

    // Each does nothing when its item would be disabled.
    void Cut();
    void Copy();
    // Paste takes white (or low alpha) as transparent; Paste Opaque keeps every pixel.
    void Paste(bool opaque);
    // Clear Selection: a drawn selection's pixels are erased, a floating one is dropped.
    void ClearSelection();
    // Hide Selection: commit.
    void HideSelection();
    void SelectAll();

    // Keys on the canvas: the arrows nudge a selection by a cell, Escape drops a floating
    // selection, Enter commits it.
    void Nudge(int cellsRight, int cellsDown);
    void DropFloating();
    void CommitFloating();

  private:
    Editor& m_editor;
    PictureClipboard& m_clipboard;
    PasteOptions& m_pasteOptions;
};

}  // namespace glora
