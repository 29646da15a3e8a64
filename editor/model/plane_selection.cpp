/*
 * Keeps a selection rectangle in canvas pixels on the tool session, and two selection planes in
 * icon pixels, PicSelImage and PicSelMask. A drawn selection is a copy whose pixels are still in
 * the image. Lifting empties that area and makes the selection floating. A commit lays the
 * floating planes back over the image with AND and XOR blits. The flags bDrawnSel and bFloatingSel
 * tell the two states apart, and bWasDrawn carries the drawn state from EraseSelectionFrame to
 * CommitPendingSelection.
 */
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

void ShowFrame(ToolSession& s) {
    s.Band = {RubberBandShape::kFrame, s.SelLeft, s.SelTop, s.SelRight, s.SelBottom};
}

void ResetRectangle(ToolSession& s) {
    // -1 in every edge marks that no rectangle is set.
    s.SelLeft = s.SelTop = s.SelRight = s.SelBottom = -1;
}

// Removes the frame and the selection's state; remembers whether it was a drawn one.
void EraseSelectionFrame(ToolSession& s) {
    s.Band = {};
    s.bWasDrawn = s.bDrawnSel;
    s.bDrawnSel = false;
    s.bFloatingSel = false;
}

bool SelectionContains(const ToolSession& s, int x, int y) {
    return x >= s.SelLeft && x <= s.SelRight && y >= s.SelTop && y <= s.SelBottom;
}

void StoreStep(Editor& editor) {
    editor.ClearRedo();
    editor.PushUndo();
}

}  // namespace

int SelectionCellsWide(const Editor& editor) {
    const ToolSession& s = editor.Session();
    // The edges are multiples of CellSize, so the division is exact: SelLeft 40, SelRight 120 and
    // CellSize 20 give 4.
    return (s.SelRight - s.SelLeft) / editor.View().CellSize;
}

int SelectionCellsHigh(const Editor& editor) {
    const ToolSession& s = editor.Session();
    return (s.SelBottom - s.SelTop) / editor.View().CellSize;
}

void CopySelection(Editor& editor) {
    ToolSession& s = editor.EditSession();
    const DocumentPlanes& planes = editor.Document();
    const int cs = editor.View().CellSize;
    const int w = SelectionCellsWide(editor);
    const int h = SelectionCellsHigh(editor);
    // Fresh planes start transparent, with black colour and a white mask, before the area is
    // copied in.
    s.PicSelImage = Surface(w, h, kBlack);
    s.PicSelMask = Surface(w, h, kWhite, /*monochrome=*/true);
    const int x = s.SelLeft / cs;
    const int y = s.SelTop / cs;
    BitBlt(s.PicSelImage, 0, 0, w, h, planes.PicImage, x, y, RasterOp::kSrcCopy);
    BitBlt(s.PicSelMask, 0, 0, w, h, planes.PicMask, x, y, RasterOp::kSrcCopy);
}

void LiftSelection(Editor& editor) {
    DocumentPlanes& planes = editor.Planes();
    ToolSession& s = editor.EditSession();
    const int cs = editor.View().CellSize;
    const int x0 = s.SelLeft / cs;
    const int y0 = s.SelTop / cs;
    // SelRight is the edge after the last cell and FillBox takes both corners, hence the - 1:
    // SelLeft 40 and SelRight 120 at CellSize 20 empty cells 2 to 5.
    const int x1 = s.SelRight / cs - 1;
    const int y1 = s.SelBottom / cs - 1;
    // Black colour under a white mask is transparent, so the lifted area becomes empty.
    FillBox(planes.PicImage, x0, y0, x1, y1, kBlack);
    FillBox(planes.PicMask, x0, y0, x1, y1, kWhite);
    // The preview shows the hole too: its back is the colour an emptied cell shows.
    editor.RedrawCanvasCopy();
    s.bDrawnSel = false;
    s.bFloatingSel = true;
}

void CommitPendingSelection(Editor& editor) {
    DocumentPlanes& planes = editor.Planes();
    ToolSession& s = editor.EditSession();
    if (!s.HasSelection()) return;
    EraseSelectionFrame(s);
    if (s.bWasDrawn) {
        // A drawn selection still matches the image below it: deselecting changes no pixel.
        s.bWasDrawn = false;
        ResetRectangle(s);
        editor.ShowCanvasCopy();
        return;
    }
    const int x = s.SelLeft / editor.View().CellSize;
    const int y = s.SelTop / editor.View().CellSize;
    const int w = s.PicSelMask.Width();
    const int h = s.PicSelMask.Height();
    // An opaque selection pixel (black mask) turns the image pixel black, and the XOR then writes
    // the selection colour. A transparent one (white mask, black colour) leaves the image pixel as
    // it was. The mask AND makes a pixel opaque where either plane was opaque.
    BitBlt(planes.PicImage, x, y, w, h, s.PicSelMask, 0, 0, RasterOp::kSrcAnd);
    BitBlt(planes.PicImage, x, y, w, h, s.PicSelImage, 0, 0, RasterOp::kSrcInvert);
    BitBlt(planes.PicMask, x, y, w, h, s.PicSelMask, 0, 0, RasterOp::kSrcAnd);
    ResetRectangle(s);
    editor.ShowDrawnResults();
    StoreStep(editor);
}

void ClearSelection(Editor& editor, bool erase) {
    DocumentPlanes& planes = editor.Planes();
    ToolSession& s = editor.EditSession();
    EraseSelectionFrame(s);
    if (erase) {
        const int cs = editor.View().CellSize;
        // The same cell range as LiftSelection; the undo step is stored whether or not the area is
        // erased.
        FillBox(planes.PicMask, s.SelLeft / cs, s.SelTop / cs, s.SelRight / cs - 1,
                s.SelBottom / cs - 1, kWhite);
        FillBox(planes.PicImage, s.SelLeft / cs, s.SelTop / cs, s.SelRight / cs - 1,
                s.SelBottom / cs - 1, kBlack);
    }
    s.bWasDrawn = false;
    ResetRectangle(s);
    editor.ShowDrawnResults();
    StoreStep(editor);
}

void SelectAll(Editor& editor) {
    // Any current selection is committed first, so a floating one is laid down before the new
    // rectangle replaces it.
    editor.CommitSelection();
    ToolSession& s = editor.EditSession();
    s.CurTool = kToolSelection;
    s.SelLeft = s.SelTop = 0;
    s.SelRight = s.SelBottom = editor.View().Extent();
    CopySelection(editor);
    s.bDrawnSel = true;
    ShowFrame(s);
}

void ShowFloatingSelection(Editor& editor) {
    ToolSession& s = editor.EditSession();
    editor.RedrawCanvasCopy();
    editor.ComposeFloating();
    ShowFrame(s);
    editor.MarkChanged();
}

void WriteBackSelection(Editor& editor) {
    DocumentPlanes& planes = editor.Planes();
    ToolSession& s = editor.EditSession();
    const int x = s.SelLeft / editor.View().CellSize;
    const int y = s.SelTop / editor.View().CellSize;
    const int w = s.PicSelMask.Width();
    const int h = s.PicSelMask.Height();
    // These are plain copies, unlike the commit's AND and XOR: transparent selection pixels
    // replace the image's pixels too.
    BitBlt(planes.PicMask, x, y, w, h, s.PicSelMask, 0, 0, RasterOp::kSrcCopy);
    BitBlt(planes.PicImage, x, y, w, h, s.PicSelImage, 0, 0, RasterOp::kSrcCopy);
    editor.ShowDrawnResults();
    ShowFrame(s);
}

void PlacePastedSelection(Editor& editor) {
    editor.SelectTool(kToolSelection);
    ToolSession& s = editor.EditSession();
    s.SelLeft = s.SelTop = 0;
    // The rectangle takes the planes' size in cells: 16 by 16 planes at CellSize 20 give 0 to 320.
    s.SelRight = s.PicSelMask.Width() * editor.View().CellSize;
    s.SelBottom = s.PicSelMask.Height() * editor.View().CellSize;
    s.bDrawnSel = false;
    s.bFloatingSel = true;
    ShowFloatingSelection(editor);
}

void NudgeSelection(Editor& editor, int cellsRight, int cellsDown) {
    ToolSession& s = editor.EditSession();
    // Nothing happens without a selection, or while a drag is moving it.
    if (!s.HasSelection() || s.bMovingSel) return;
    // A drawn selection is lifted first, so its old place in the image is emptied.
    if (s.bDrawnSel) LiftSelection(editor);
    const int dx = cellsRight * editor.View().CellSize;
    const int dy = cellsDown * editor.View().CellSize;
    s.SelLeft += dx;
    s.SelRight += dx;
    s.SelTop += dy;
    s.SelBottom += dy;
    ShowFloatingSelection(editor);
}

void PlaneSelection::MouseDown(Editor& editor, int, int, int) {
    ToolSession& s = editor.EditSession();
    int x0 = s.Stroke.x0;
    int y0 = s.Stroke.y0;
    SnapToCell(x0, y0, editor.View().CellSize);
    // The unsnapped press point decides whether the press falls inside the selection; the snapped
    // point gives the grab distances.
    if (s.HasSelection() && SelectionContains(s, s.Stroke.x0, s.Stroke.y0)) {
        if (s.bDrawnSel) LiftSelection(editor);
        // The distances from the snapped press to each edge let MouseMove shift the rectangle
        // without changing its size.
        s.GrabLeft = x0 - s.SelLeft;
        s.GrabTop = y0 - s.SelTop;
        s.GrabRight = s.SelRight - x0;
        s.GrabBottom = s.SelBottom - y0;
        s.bMovingSel = true;
        s.Band = {};
        return;
    }
    // A press outside the selection commits the old one and starts a zero-size frame at the cell
    // corner.
    editor.CommitSelection();
    s.SelLeft = s.SelRight = x0;
    s.SelTop = s.SelBottom = y0;
    ShowFrame(s);
}

void PlaneSelection::MouseMove(Editor& editor, int, int x, int y) {
    ToolSession& s = editor.EditSession();
    SnapToCell(x, y, editor.View().CellSize);
    if (s.bMovingSel) {
        // Lifted but not moved, put down in place, it changes nothing.
        if (x - s.GrabLeft == s.SelLeft && y - s.GrabTop == s.SelTop) return;
        // Not limited to the canvas: the part outside is cut away only at the commit.
        s.SelLeft = x - s.GrabLeft;
        s.SelTop = y - s.GrabTop;
        s.SelRight = x + s.GrabRight;
        s.SelBottom = y + s.GrabBottom;
        editor.ComposeFloating();
        editor.MarkChanged();
        return;
    }
    // Unlike a move, a newly drawn frame is kept inside the canvas.
    ClampToCanvas(x, y, editor.View().Extent());
    s.SelRight = x;
    s.SelBottom = y;
    ShowFrame(s);
}

void PlaneSelection::MouseUp(Editor& editor, int button) {
    ToolSession& s = editor.EditSession();
    if (s.bMovingSel) {
        s.bMovingSel = false;
        ShowFrame(s);
        // After a move, a right release keeps the selection and also asks for the Edit menu.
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
    // Corners are ordered for drags up or left; a rectangle with no width or no height leaves no
    // selection.
    if (s.SelLeft > s.SelRight) std::swap(s.SelLeft, s.SelRight);
    if (s.SelTop > s.SelBottom) std::swap(s.SelTop, s.SelBottom);
    if (s.SelRight > s.SelLeft && s.SelBottom > s.SelTop) {
        CopySelection(editor);
        s.bDrawnSel = true;
        ShowFrame(s);
    } else {
        s.Band = {};
        ResetRectangle(s);
    }
}

void PlaneSelection::CommitSelection(Editor& editor) {
    // Forwards to CommitPendingSelection, so a commit through the handler also stores an undo
    // step.
    CommitPendingSelection(editor);
}

std::unique_ptr<SelectionHandler> MakePlaneSelection() {
    return std::make_unique<PlaneSelection>();
}

}  // namespace glora
