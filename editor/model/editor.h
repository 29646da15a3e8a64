#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "editor/model/editor_view.h"
#include "editor/model/icon_document.h"
#include "editor/model/palette_panel.h"
#include "editor/model/selection_handler.h"
#include "editor/model/tool_session.h"
#include "editor/model/undo_history.h"
#include "platform/io/status.h"

namespace glora {

class SaveQuestion;

// Language texts of the state panel: after a write, and after every stored change.
constexpr int kTextSaved = 129;
constexpr int kTextChanged = 130;

// The editor's document, canvas, tools, undo and palette, driven by plain calls: the window turns
// its mouse events into MouseDown / MouseMove / MouseUp in canvas pixels, its menu and button
// commands into the methods below, and draws what Document(), Session() and View() hold.
class Editor {
  public:
    // A new untitled 32 x 32 icon with the default palette.
    Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // The document, what the user is doing with it, and how it is shown. The window and the
    // commands read these; they change only through the calls below.
    const IconDocument& Document() const { return m_document; }
    const ToolSession& Session() const { return m_session; }
    const EditorView& View() const { return m_view; }
    // Language text number shown in the state panel of the status bar; 0 = "Saved" as at start.
    int StatePanelText() const { return m_statePanelText; }

    // The planes of the image being edited, for a command that draws into them; the command then
    // shows its result (ShowDrawnResults), which marks the document changed when it is.
    DocumentPlanes& Planes() { return m_document; }
    // The tool session, for the selection tool and the commands that move or fill a selection.
    ToolSession& EditSession() { return m_session; }
    // Sets button b's colour (1 left, 2 right) and what its colour box shows.
    void SetToolColor(int button, std::int32_t value, const ColorBox& box) {
        m_session.SetToolColor(button, value, box);
    }

    // The document's identity after an open or a save, and its marks.
    void SetDocumentFile(DocumentFile file);
    void SetFromTierset(bool fromTierset) { m_document.bFromTierset = fromTierset; }
    void SetSoftEdges(bool softEdges) { m_document.bSoftEdges = softEdges; }
    void SetCursorFile(bool cursor) { m_document.bCursorFile = cursor; }
    // The document was written: unchanged since, and the state panel says "Saved".
    void MarkSaved();
    // The user gave the edits up (No to the save question): the document counts as unchanged.
    void DiscardChanges() { m_document.bDirty = false; }
    // An opened image becomes the document: planes of its size (16, 32 or 48) with its pixels,
    // the canvas drawn, nothing changed. False when its size is not one the editor edits.
    bool TakeOpenedPlanes(const Surface& mask, const Surface& image);

    const UndoHistory& History() const { return m_history; }
    PalettePanel& Palette() { return m_palette; }
    const PalettePanel& Palette() const { return m_palette; }

    // The outside world: the selection behaviour of tool 0 (nullptr = the built-in selection)
    // and the question asked before a changed document is replaced (nullptr = go on).
    void SetSelectionHandler(SelectionHandler* handler);
    void SetSaveQuestion(SaveQuestion* question) { m_saveQuestion = question; }

    // Whether the last pointer event asked for the Edit pop-up; asking clears the request.
    bool TakeEditMenuRequest();

    // Start-up: "pal.idx" from the program's folder and a new 32 x 32 icon. Answers the palette
    // file's status; the editor starts either way.
    Status StartUp(const std::filesystem::path& programFolder);
    // The last step of start-up, after the command line was handled: swatch 0 on the left
    // button, so the colour shown pressed is the one an opened icon paints with.
    void PressStartSwatch();

    // Why the planes are made new: a new icon (a fresh caption and undo history), or the size of
    // an icon being opened (the open sets the caption and history itself).
    enum class Sizing { kNewIcon, kForOpen };
    // New icon of size index 0, 1, 2 (16, 32, 48). False when the index is unknown or the save
    // question said to stay.
    bool MnuIconSize_Click(int sizeIndex, Sizing sizing = Sizing::kNewIcon);
    // New square icon of any size from 1 to kMaxIconSize, shown at its default zoom.
    bool NewIcon(int size, Sizing sizing = Sizing::kNewIcon);

    // Zoom: the canvas pixels per icon pixel, kept to a canvas of at most kMaxCanvasExtent. A
    // pending selection is committed first. False when the zoom stays as it was.
    bool SetCellSize(int cellSize);
    bool ZoomIn();
    bool ZoomOut();
    // Back to the default zoom, which fits the icon into the default canvas.
    bool ZoomToFit();

    // Tool choice: a tool-panel button or the picker's return; commits a pending selection.
    void SelectTool(int tool);
    // The shape chooser's row 0 to 5: tools 6 to 11, set directly.
    void ChooseShape(int row);
    // Prepares the pens of the surfaces for painting with `v` (kTransparentColor for transparent).
    void SetDrawColors(std::int32_t v);

    // Canvas pointer events. Points are canvas pixels; `button` 1 or 2 draws, a move carries the
    // held buttons as a bit mask.
    void MouseDown(int button, double x, double y);
    void MouseMove(int buttons, double x, double y);
    void MouseUp(int button, double x, double y);

    // The full redraw from the planes. Drawing changes nothing in the document.
    void DisplayResults();
    // Parts of the redraw for the selection: the zoomed picture and the preview from the planes
    // (the canvas itself left as it is), the canvas from that picture, and the canvas and preview
    // with the floating selection over the planes.
    void RedrawCanvasCopy();
    void ShowCanvasCopy();
    void ComposeFloating();
    // After a command drew into the planes: the redraw, and the document marked changed when
    // the planes differ from the last undo step (a command that changed nothing leaves the
    // document as it was).
    void ShowDrawnResults();
    // A change that shows at once, before it is stored as a step (a moved selection).
    void MarkChanged();
    // The read-outs for the mouse at (x, y) with `buttons` held.
    void ShowCoordinates(int x, int y, int buttons);
    // The canvas as the window shows it: PicMain with the rubber band inverted over it.
    void ComposeCanvas(Surface& out) const;

    // Undo and redo lists.
    void PushUndo();
    void UndoStep();
    void RedoStep();
    void ClearRedo();
    void ClearUndo();
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    // The Undo and Redo commands: commit a pending selection, then step.
    void Undo();
    void Redo();

    void CommitSelection();

    // Palette panel presses that set a button colour.
    void PressSwatch(int swatch, int button) { m_palette.PressSwatch(swatch, button, m_session); }
    void PickGrey(int button, int y) { m_palette.PickGrey(button, y, m_session); }

  private:
    // True when the planes differ from the last undo step, or there is none.
    bool PlanesChanged() const;
    void PaintCell(int x, int y);
    // Paints the cells of the line from the previous pointer position to this one.
    void PaintCellsAlong(int x0, int y0, int x1, int y1);
    void PickCell(int x, int y, int button);
    void FinishShape(int button);
    void RestoreSnapshot(const PlaneSnapshot& snapshot);
    void ResetToolColors();
    // Sets the zoom (kept within the largest canvas) and sizes the canvas's pictures to it.
    void SizeCanvas(int cellSize);

    IconDocument m_document;
    ToolSession m_session;
    EditorView m_view;
    int m_statePanelText = 0;
    UndoHistory m_history;
    PalettePanel m_palette;
    std::unique_ptr<SelectionHandler> m_builtInSelection = MakePlaneSelection();
    SelectionHandler* m_selection = m_builtInSelection.get();
    SaveQuestion* m_saveQuestion = nullptr;
};

}  // namespace glora
