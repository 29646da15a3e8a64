#include "editor/model/plane_selection.h"

#include <memory>
#include <utility>

#include "editor/model/canvas.h"
#include "editor/model/editor.h"
#include "platform/raster/blit.h"
#include "platform/raster/composite.h"
#include "platform/raster/shapes.h"

namespace glora {

namespace {

void ShowFrame(EditorState& s) {
    s.Band = {RubberBandShape::kFrame, s.SelLeft, s.SelTop, s.SelRight, s.SelBottom};
}

void ResetRectangle(EditorState& s) {
    s.SelLeft = s.SelTop = s.SelRight = s.SelBottom = -1;
}

// Removes the frame and the selection's state; remembers whether it was a drawn one.
void EraseSelectionFrame(EditorState& s) {
    s.Band = {};
    s.bWasDrawn = s.bDrawnSel;
    s.bDrawnSel = false;
    s.bFloatingSel = false;
}

void RebuildCanvasCopy(EditorState& s) {
    DrawCellBackground(s.PicMainCopy, s.CellSize, s.Pens.canvas);
    StretchPlanes(s.PicMainCopy, s.PicMask, s.PicImage);
}

// The canvas and preview: the image planes with the selection planes over them at the rectangle.
void ComposeFloating(EditorState& s) {
    const int cs = s.CellSize;
    s.PicMain = s.PicMainCopy;
    const int w = s.PicSelMask.Width();
    const int h = s.PicSelMask.Height();
    StretchBlt(s.PicMain, s.SelLeft, s.SelTop, w * cs, h * cs, s.PicSelMask, 0, 0, w, h,
               RasterOp::kSrcAnd);
    StretchBlt(s.PicMain, s.SelLeft, s.SelTop, w * cs, h * cs, s.PicSelImage, 0, 0, w, h,
               RasterOp::kSrcInvert);
    DrawGrid(s.PicMain, cs);
    RebuildPreview(s.PicIcon, s.PicMask, s.PicImage);
    DrawComposite(s.PicIcon, s.SelLeft / cs, s.SelTop / cs, s.PicSelMask, s.PicSelImage);
}

void StoreStep(Editor& editor) {
    editor.ClearRedo();
    editor.PushUndo();
}

}  // namespace

int SelectionCellsWide(const EditorState& s) {
    return (s.SelRight - s.SelLeft) / s.CellSize;
}

int SelectionCellsHigh(const EditorState& s) {
    return (s.SelBottom - s.SelTop) / s.CellSize;
}

bool SelectionContains(const EditorState& s, int x, int y) {
    return x >= s.SelLeft && x <= s.SelRight && y >= s.SelTop && y <= s.SelBottom;
}

void CopySelection(EditorState& s) {
    const int w = SelectionCellsWide(s);
    const int h = SelectionCellsHigh(s);
    s.PicSelImage = Surface(w, h, kBlack);
    s.PicSelMask = Surface(w, h, kWhite, /*monochrome=*/true);
    const int x = s.SelLeft / s.CellSize;
    const int y = s.SelTop / s.CellSize;
    BitBlt(s.PicSelImage, 0, 0, w, h, s.PicImage, x, y, RasterOp::kSrcCopy);
    BitBlt(s.PicSelMask, 0, 0, w, h, s.PicMask, x, y, RasterOp::kSrcCopy);
}

void LiftSelection(Editor& editor) {
    EditorState& s = editor.MutableState();
    const int cs = s.CellSize;
    const int x0 = s.SelLeft / cs;
    const int y0 = s.SelTop / cs;
    const int x1 = s.SelRight / cs - 1;
    const int y1 = s.SelBottom / cs - 1;
    FillBox(s.PicImage, x0, y0, x1, y1, kBlack);
    FillBox(s.PicMask, x0, y0, x1, y1, kWhite);
    FillBox(s.PicIcon, x0, y0, x1, y1, kSystemButtonFace);
    RebuildCanvasCopy(s);
    s.bDrawnSel = false;
    s.bFloatingSel = true;
}

void CommitPendingSelection(Editor& editor) {
    EditorState& s = editor.MutableState();
    if (!s.HasSelection()) return;
    EraseSelectionFrame(s);
    if (s.bWasDrawn) {
        // A drawn selection still matches the image below it: deselecting changes no pixel.
        s.bWasDrawn = false;
        ResetRectangle(s);
        ShowCanvas(s.PicMain, s.PicMainCopy, s.CellSize);
        return;
    }
    const int x = s.SelLeft / s.CellSize;
    const int y = s.SelTop / s.CellSize;
    const int w = s.PicSelMask.Width();
    const int h = s.PicSelMask.Height();
    BitBlt(s.PicImage, x, y, w, h, s.PicSelMask, 0, 0, RasterOp::kSrcAnd);
    BitBlt(s.PicImage, x, y, w, h, s.PicSelImage, 0, 0, RasterOp::kSrcInvert);
    BitBlt(s.PicMask, x, y, w, h, s.PicSelMask, 0, 0, RasterOp::kSrcAnd);
    ResetRectangle(s);
    editor.ShowDrawnResults();
    StoreStep(editor);
}

void ClearSelection(Editor& editor, bool erase) {
    EditorState& s = editor.MutableState();
    EraseSelectionFrame(s);
    if (erase) {
        const int cs = s.CellSize;
        FillBox(s.PicMask, s.SelLeft / cs, s.SelTop / cs, s.SelRight / cs - 1, s.SelBottom / cs - 1,
                kWhite);
        FillBox(s.PicImage, s.SelLeft / cs, s.SelTop / cs, s.SelRight / cs - 1,
                s.SelBottom / cs - 1, kBlack);
    }
    s.bWasDrawn = false;
    ResetRectangle(s);
    editor.ShowDrawnResults();
    StoreStep(editor);
}

void SelectAll(Editor& editor) {
    editor.CommitSelection();
    EditorState& s = editor.MutableState();
    s.CurTool = kToolSelection;
    s.SelLeft = s.SelTop = 0;
    s.SelRight = s.SelBottom = kCanvasExtent;
    CopySelection(s);
    s.bDrawnSel = true;
    ShowFrame(s);
}

void ShowFloatingSelection(Editor& editor) {
    EditorState& s = editor.MutableState();
    RebuildCanvasCopy(s);
    ComposeFloating(s);
    ShowFrame(s);
    editor.MarkChanged();
}

void WriteBackSelection(Editor& editor) {
    EditorState& s = editor.MutableState();
    const int x = s.SelLeft / s.CellSize;
    const int y = s.SelTop / s.CellSize;
    const int w = s.PicSelMask.Width();
    const int h = s.PicSelMask.Height();
    BitBlt(s.PicMask, x, y, w, h, s.PicSelMask, 0, 0, RasterOp::kSrcCopy);
    BitBlt(s.PicImage, x, y, w, h, s.PicSelImage, 0, 0, RasterOp::kSrcCopy);
    editor.ShowDrawnResults();
    ShowFrame(s);
}

void PlacePastedSelection(Editor& editor) {
    editor.SelectTool(kToolSelection);
    EditorState& s = editor.MutableState();
    s.SelLeft = s.SelTop = 0;
    s.SelRight = s.PicSelMask.Width() * s.CellSize;
    s.SelBottom = s.PicSelMask.Height() * s.CellSize;
    s.bDrawnSel = false;
    s.bFloatingSel = true;
    ShowFloatingSelection(editor);
}

void NudgeSelection(Editor& editor, int cellsRight, int cellsDown) {
    EditorState& s = editor.MutableState();
    if (!s.HasSelection() || s.bMovingSel) return;
    if (s.bDrawnSel) LiftSelection(editor);
    const int dx = cellsRight * s.CellSize;
    const int dy = cellsDown * s.CellSize;
    s.SelLeft += dx;
    s.SelRight += dx;
    s.SelTop += dy;
    s.SelBottom += dy;
    ShowFloatingSelection(editor);
}

void PlaneSelection::MouseDown(Editor& editor, int, int, int) {
    EditorState& s = editor.MutableState();
    int x0 = s.Stroke.x0;
    int y0 = s.Stroke.y0;
    SnapToCell(x0, y0, s.CellSize);
    if (s.HasSelection() && SelectionContains(s, s.Stroke.x0, s.Stroke.y0)) {
        if (s.bDrawnSel) LiftSelection(editor);
        s.GrabLeft = x0 - s.SelLeft;
        s.GrabTop = y0 - s.SelTop;
        s.GrabRight = s.SelRight - x0;
        s.GrabBottom = s.SelBottom - y0;
        s.bMovingSel = true;
        s.Band = {};
        return;
    }
    editor.CommitSelection();
    s.SelLeft = s.SelRight = x0;
    s.SelTop = s.SelBottom = y0;
    ShowFrame(s);
}

void PlaneSelection::MouseMove(Editor& editor, int, int x, int y) {
    EditorState& s = editor.MutableState();
    SnapToCell(x, y, s.CellSize);
    if (s.bMovingSel) {
        // Lifted but not moved, put down in place, it changes nothing.
        if (x - s.GrabLeft == s.SelLeft && y - s.GrabTop == s.SelTop) return;
        // Not limited to the canvas: the part outside is cut away only at the commit.
        s.SelLeft = x - s.GrabLeft;
        s.SelTop = y - s.GrabTop;
        s.SelRight = x + s.GrabRight;
        s.SelBottom = y + s.GrabBottom;
        ComposeFloating(s);
        editor.MarkChanged();
        return;
    }
    ClampToCanvas(x, y);
    s.SelRight = x;
    s.SelBottom = y;
    ShowFrame(s);
}

void PlaneSelection::MouseUp(Editor& editor, int button) {
    EditorState& s = editor.MutableState();
    if (s.bMovingSel) {
        s.bMovingSel = false;
        ShowFrame(s);
        if (button == kRightButton) s.EditMenuRequested = true;
        return;
    }
    if (button == kRightButton) {
        // A right-button drag makes no selection; it asks for the Edit menu at the mouse.
        s.Band = {};
        ResetRectangle(s);
        s.EditMenuRequested = true;
        return;
    }
    if (s.SelLeft > s.SelRight) std::swap(s.SelLeft, s.SelRight);
    if (s.SelTop > s.SelBottom) std::swap(s.SelTop, s.SelBottom);
    if (s.SelRight > s.SelLeft && s.SelBottom > s.SelTop) {
        CopySelection(s);
        s.bDrawnSel = true;
        ShowFrame(s);
    } else {
        s.Band = {};
        ResetRectangle(s);
    }
}

void PlaneSelection::CommitSelection(Editor& editor) {
    CommitPendingSelection(editor);
}

std::unique_ptr<SelectionHandler> MakePlaneSelection() {
    return std::make_unique<PlaneSelection>();
}

}  // namespace glora
