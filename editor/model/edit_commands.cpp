/*
 * Carries out the Edit menu on the editor's selection and a picture clipboard. MenuState enables
 * undo and redo from the history, the four selection items from the selection, and both pastes
 * from the clipboard. Paste asks PasteOptions how to fit a picture larger than the icon, commits
 * the present selection, and builds the pasted selection planes.
 */
#include "editor/model/edit_commands.h"

#include <tuple>

#include "editor/model/editor.h"
#include "editor/model/picture_clipboard.h"
#include "editor/model/plane_selection.h"

namespace glora {

EditMenuState EditCommands::MenuState() const {
    EditMenuState m;
    m.undo = m_editor.CanUndo();
    m.redo = m_editor.CanRedo();
    const bool selection = m_editor.Session().HasSelection();
    m.cut = m.copy = m.clearSelection = m.hideSelection = selection;
    m.paste = m.pasteOpaque = m_clipboard.HasPicture();
    return m;
}

void EditCommands::Cut() {
    const ToolSession& s = m_editor.Session();
    if (!s.HasSelection()) return;
    // The selection's kind is passed on, since a drawn selection and a floating one are cleared
    // differently.
    glora::ClearSelection(m_editor, s.bDrawnSel);
    // The selection planes still hold the pixels.
    m_clipboard.WritePicture(s.PicSelMask, s.PicSelImage);
}

void EditCommands::Copy() {
    const ToolSession& s = m_editor.Session();
    if (!s.HasSelection()) return;
    m_clipboard.WritePicture(s.PicSelMask, s.PicSelImage);
}

void EditCommands::Paste(bool opaque) {
    std::optional<ClipboardPicture> picture = m_clipboard.ReadPicture();
    // An empty or unreadable clipboard picture does nothing, and the current selection stays as it
    // was.
    if (!picture || picture->image.IsEmpty()) return;
    const int n = m_editor.Document().IconSize();
    int w = picture->Width();
    int h = picture->Height();
    // The fit question comes only when a side exceeds the icon size. Shrink-to-fit makes the
    // picture square at the icon size, and any other answer keeps its proportions through
    // FitKeepAspect.
    if (w > n || h > n) {
        const PasteFit fit = m_pasteOptions.AskPasteFit();
        if (fit == PasteFit::kCancelled) return;
        if (fit == PasteFit::kShrinkToFit) {
            w = h = n;
        } else {
            std::tie(w, h) = FitKeepAspect(w, h, n);
        }
    }
    // The current selection is committed before its planes are overwritten by the pasted picture.
    m_editor.CommitSelection();
    ToolSession& s = m_editor.EditSession();
    BuildPasteSelection(*picture, w, h, opaque, s.PicSelMask, s.PicSelImage);
    PlacePastedSelection(m_editor);
}

void EditCommands::ClearSelection() {
    const ToolSession& s = m_editor.Session();
    if (!s.HasSelection()) return;
    glora::ClearSelection(m_editor, s.bDrawnSel);
}

void EditCommands::HideSelection() {
    m_editor.CommitSelection();
}

void EditCommands::SelectAll() {
    glora::SelectAll(m_editor);
}

void EditCommands::Nudge(int cellsRight, int cellsDown) {
    NudgeSelection(m_editor, cellsRight, cellsDown);
}

void EditCommands::DropFloating() {
    // Escape acts only on a floating selection, and a drawn one is left alone.
    if (m_editor.Session().bFloatingSel) glora::ClearSelection(m_editor, false);
}

void EditCommands::CommitFloating() {
    if (m_editor.Session().bFloatingSel) m_editor.CommitSelection();
}

}  // namespace glora
