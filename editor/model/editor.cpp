#include "editor/model/editor.h"

#include <cstdlib>

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/coordinates.h"
#include "editor/model/canvas.h"
#include "editor/model/plane_ink.h"
#include "editor/model/save_question.h"
#include "editor/model/two_plane_fill.h"
#include "platform/raster/shapes.h"

namespace glora {

namespace {

// Canvas points are rounded to the nearest pixel, halves to the even neighbour.
int RoundPoint(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -32768.0, 32767.0)));
}

bool IsDrawingButton(int button) {
    return button == kLeftButton || button == kRightButton;
}

constexpr int kIconSizes[3] = {16, 32, 48};
constexpr int kCellSizes[3] = {30, 15, 10};

}  // namespace

Editor::Editor() {
    m_state.PicMain = Surface(kCanvasSurfaceSize, kCanvasSurfaceSize, kSystemWindowColor);
    m_state.PicMainCopy = Surface(kCanvasSurfaceSize, kCanvasSurfaceSize, kWhite);
    MnuIconSize_Click(1);
}

void Editor::SetSelectionHandler(SelectionHandler* handler) {
    m_selection = handler != nullptr ? handler : m_builtInSelection.get();
}

Status Editor::StartUp(const std::filesystem::path& programFolder) {
    Status palette = m_palette.LoadPalette(programFolder);
    MnuIconSize_Click(1);
    return palette;
}

void Editor::PressStartSwatch() {
    PressSwatch(0, kLeftButton);
}

bool Editor::MnuIconSize_Click(int sizeIndex, Sizing sizing) {
    if (sizeIndex < 0 || sizeIndex > 2) return false;
    CommitSelection();
    if (m_state.bDirty && m_saveQuestion != nullptr && !m_saveQuestion->QuerySave()) return false;
    EditorState& s = m_state;
    const bool forOpen = sizing == Sizing::kForOpen;
    if (!forOpen) s.Caption = std::string(kEditorTitle) + " - Untitled";
    s.CurFile.clear();
    s.CurTitle.clear();
    s.CurTool = kToolPencil;
    s.LastDrawTool = kToolPencil;
    s.Pointer = kPointerPencil;
    s.bFromTierset = false;
    s.bSoftEdges = false;
    s.bCursorFile = false;
    s.Stroke = {};
    s.Band = {};

    const int n = kIconSizes[sizeIndex];
    s.CellSize = kCellSizes[sizeIndex];
    s.MaxCoord = n - 1;
    s.PicIcon = Surface(n, n, kPreviewBack);
    s.PicMask = Surface(n, n, kWhite, /*monochrome=*/true);
    s.PicImage = Surface(n, n, kBlack);
    s.Pens = SurfacePens{};

    DrawCellBackground(s.PicMainCopy, s.CellSize, s.Pens.canvas);
    ShowCanvas(s.PicMain, s.PicMainCopy, s.CellSize);
    ResetToolColors();
    s.bDirty = false;
    if (!forOpen) {
        ClearUndo();
        PushUndo();
    }
    return true;
}

void Editor::ResetToolColors() {
    m_state.SetToolColor(kLeftButton, 0, ColorBox::Plain(kBlack));
    m_state.SetToolColor(kRightButton, 0xFFFFFF, ColorBox::Plain(kWhite));
}

void Editor::SelectTool(int tool) {
    if (!IsValidTool(tool)) return;
    EditorState& s = m_state;
    if (s.CurTool != kToolSelection && s.CurTool != kToolEraser && s.CurTool != kToolPicker) {
        s.LastDrawTool = s.CurTool;
    }
    s.CurTool = tool;
    CommitSelection();
    s.Pointer = kToolTable[static_cast<std::size_t>(tool)].pointer;
}

void Editor::ChooseShape(int row) {
    if (row < 0 || row > 5) return;
    m_state.CurTool = kToolBox + row;
    m_state.Pointer = kPointerFrame;
}

void Editor::SetDrawColors(std::int32_t v) {
    SurfacePens& p = m_state.Pens;
    if (v == kTransparentColor || m_state.CurTool == kToolEraser) {
        p.icon = kSystemButtonFace;
        p.mask = kWhite;
        p.image = kBlack;
    } else {
        const Color c = static_cast<Color>(v) & 0xFFFFFF;
        p.canvas = p.icon = p.image = c;
        p.mask = kBlack;
    }
}

bool Editor::TakeEditMenuRequest() {
    const bool requested = m_state.EditMenuRequested;
    m_state.EditMenuRequested = false;
    return requested;
}

void Editor::MouseDown(int button, double x, double y) {
    if (!IsDrawingButton(button)) return;
    EditorState& s = m_state;
    const int tool = s.CurTool;
    const ToolParts& parts = kToolTable[static_cast<std::size_t>(tool)];
    if (parts.clearsRedo) ClearRedo();
    const std::int32_t color = s.ToolColor[static_cast<std::size_t>(button - 1)];
    SetDrawColors(color);
    StrokeState& st = s.Stroke;
    st.x0 = RoundPoint(x);
    st.y0 = RoundPoint(y);
    // The pointer is at the press point, as a move just before the press would have said.
    st.x1 = st.x0;
    st.y1 = st.y0;
    st.tool = tool;
    st.button = button;
    switch (parts.kind) {
        case ToolKind::kSelection:
            m_selection->MouseDown(*this, button, st.x0, st.y0);
            break;
        case ToolKind::kCell:
        case ToolKind::kPicker:
            // A click paints or picks one cell.
            MouseMove(button, x, y);
            break;
        case ToolKind::kFill:
            FillTwoPlanes(s.PicMask, s.PicImage, st.x0 / s.CellSize, st.y0 / s.CellSize,
                          color == kTransparentColor, s.Pens.image);
            ShowDrawnResults();
            break;
        case ToolKind::kShape: {
            SnapToCellCentre(st.x0, st.y0, s.CellSize);
            st.xe = st.x0;
            st.ye = st.y0;
            const RubberBandShape band = parts.shape == ShapeKind::kLine ? RubberBandShape::kLine
                                         : parts.shape == ShapeKind::kBox
                                             ? RubberBandShape::kBox
                                             : RubberBandShape::kEllipse;
            s.Band = {band, st.x0, st.y0, st.xe, st.ye};
            break;
        }
    }
}

void Editor::MouseMove(int buttons, double x, double y) {
    EditorState& s = m_state;
    StrokeState& st = s.Stroke;
    const int previousX = st.x1;
    const int previousY = st.y1;
    st.x1 = RoundPoint(x);
    st.y1 = RoundPoint(y);
    s.MarkerX = st.x1;
    s.MarkerY = st.y1;
    ShowCoordinates(st.x1, st.y1, buttons);
    if (s.CurTool == kToolSelection) {
        const bool inside =
            st.x1 >= s.SelLeft && st.x1 <= s.SelRight && st.y1 >= s.SelTop && st.y1 <= s.SelBottom;
        s.Pointer = inside ? kPointerMove : kPointerFrame;
    }
    if ((buttons & (kLeftButton | kRightButton)) == 0 || st.tool < 0) return;
    const ToolParts& parts = kToolTable[static_cast<std::size_t>(st.tool)];
    switch (parts.kind) {
        case ToolKind::kSelection:
            m_selection->MouseMove(*this, buttons, st.x1, st.y1);
            break;
        case ToolKind::kCell:
            PaintCellsAlong(previousX, previousY, st.x1, st.y1);
            break;
        case ToolKind::kPicker:
            PickCell(st.x1, st.y1, st.button);
            break;
        case ToolKind::kShape:
            SnapToCellCentre(st.x1, st.y1, s.CellSize);
            st.xe = st.x1;
            st.ye = st.y1;
            s.Band.x1 = st.xe;
            s.Band.y1 = st.ye;
            break;
        case ToolKind::kFill:
            break;
    }
}

void Editor::MouseUp(int button, double, double) {
    if (!IsDrawingButton(button)) return;
    EditorState& s = m_state;
    StrokeState& st = s.Stroke;
    // A release without a press on the canvas belongs to no stroke.
    if (st.tool < 0) return;
    const int tool = st.tool;
    const ToolParts& parts = kToolTable[static_cast<std::size_t>(tool)];
    switch (parts.kind) {
        case ToolKind::kSelection:
            m_selection->MouseUp(*this, button);
            break;
        case ToolKind::kCell:
            if (PlanesChanged()) s.bDirty = true;
            break;
        case ToolKind::kPicker:
            SelectTool(s.LastDrawTool);
            break;
        case ToolKind::kShape:
            FinishShape(button);
            break;
        case ToolKind::kFill:
            break;
    }
    if (parts.storesUndo) PushUndo();
    s.lblStr.clear();
    st.tool = -1;
    st.button = kNoButton;
}

void Editor::FinishShape(int button) {
    EditorState& s = m_state;
    StrokeState& st = s.Stroke;
    const ToolParts& parts = kToolTable[static_cast<std::size_t>(st.tool)];
    s.Band = {};
    if (parts.shape == ShapeKind::kEllipse) {
        if (st.x0 > st.x1) std::swap(st.x0, st.x1);
        if (st.y0 > st.y1) std::swap(st.y0, st.y1);
    }
    const int cs = s.CellSize;
    const std::int32_t own = s.ToolColor[static_cast<std::size_t>(button - 1)];
    const std::int32_t other = s.ToolColor[button == kLeftButton ? 1u : 0u];
    DrawShapeOnPlanes(parts, s.PicMask, s.PicImage, st.x0 / cs, st.y0 / cs, st.x1 / cs, st.y1 / cs,
                      own, other);
    RebuildPreview(s.PicIcon, s.PicMask, s.PicImage);
    DrawCellBackground(s.PicMainCopy, cs, s.Pens.canvas);
    StretchPlanes(s.PicMainCopy, s.PicMask, s.PicImage);
    ShowCanvas(s.PicMain, s.PicMainCopy, cs);
    if (PlanesChanged()) s.bDirty = true;
}

void Editor::PaintCell(int x, int y) {
    if (x < 1 || x > kCanvasExtent - 1 || y < 1 || y > kCanvasExtent - 1) return;
    EditorState& s = m_state;
    const int cs = s.CellSize;
    const int cx = x / cs;
    const int cy = y / cs;
    int sx = x;
    int sy = y;
    SnapToCell(sx, sy, cs);
    const bool transparent = s.Pens.mask == kWhite;
    for (Surface* canvas : {&s.PicMain, &s.PicMainCopy}) {
        if (transparent) {
            // The cell then looks exactly like an empty cell of DrawCellBackground.
            const Color back = canvas == &s.PicMain ? kSystemWindowColor : kWhite;
            CopyHatch(*canvas, sx + 1, sy + 1, cs - 1, cs - 1, s.Pens.canvas, back);
            DrawBox(*canvas, sx + 1, sy + 1, sx + cs - 1, sy + cs - 1, kWhite);
        } else {
            FillBox(*canvas, sx + 1, sy + 1, sx + cs - 1, sy + cs - 1, s.Pens.canvas);
        }
    }
    s.PicIcon.SetPixel(cx, cy, s.Pens.icon);
    s.PicMask.SetPixel(cx, cy, s.Pens.mask);
    s.PicImage.SetPixel(cx, cy, s.Pens.image);
}

void Editor::PaintCellsAlong(int x0, int y0, int x1, int y1) {
    // A fast drag reports positions several cells apart; the cells between are joined by a
    // line so the stroke stays continuous.
    const int cs = m_state.CellSize;
    auto cellOf = [cs](int v) { return v >= 0 ? v / cs : -((-v + cs - 1) / cs); };
    int cx = cellOf(x0), cy = cellOf(y0);
    const int ex = cellOf(x1), ey = cellOf(y1);
    const int dx = std::abs(ex - cx), dy = -std::abs(ey - cy);
    const int sx = cx < ex ? 1 : -1, sy = cy < ey ? 1 : -1;
    int error = dx + dy;
    // The start cell was painted (or refused, on the canvas edge) by the event before; the end
    // cell takes the pointer's own position, so the edge rules hold for it too.
    for (bool first = true;; first = false) {
        if (cx == ex && cy == ey) {
            PaintCell(x1, y1);
            break;
        }
        if (!first) PaintCell(cx * cs + cs / 2, cy * cs + cs / 2);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            cx += sx;
        }
        if (twice <= dx) {
            error += dx;
            cy += sy;
        }
    }
}

void Editor::PickCell(int x, int y, int button) {
    if (x < 1 || x > kCanvasExtent - 1 || y < 1 || y > kCanvasExtent - 1) return;
    EditorState& s = m_state;
    const int cx = x / s.CellSize;
    const int cy = y / s.CellSize;
    const Color m = s.PicMask.GetPixel(cx, cy);
    const Color q = s.PicImage.GetPixel(cx, cy);
    if (m == kInvalidColor || q == kInvalidColor) return;
    if (m == kWhite && q == kBlack) {
        s.SetToolColor(button, kTransparentColor, ColorBox::Transparent(23, 12));
    } else {
        // An inverse pixel gives its colour as an opaque colour.
        s.SetToolColor(button, static_cast<std::int32_t>(q), ColorBox::Plain(q));
    }
}

void Editor::DisplayResults() {
    EditorState& s = m_state;
    DrawCellBackground(s.PicMainCopy, s.CellSize, s.Pens.canvas);
    StretchPlanes(s.PicMainCopy, s.PicMask, s.PicImage);
    ShowCanvas(s.PicMain, s.PicMainCopy, s.CellSize);
    RebuildPreview(s.PicIcon, s.PicMask, s.PicImage);
}

void Editor::ShowDrawnResults() {
    DisplayResults();
    if (PlanesChanged()) m_state.bDirty = true;
}

void Editor::MarkChanged() {
    m_state.bDirty = true;
    m_state.StatePanelText = kTextChanged;
}

bool Editor::PlanesChanged() const {
    const PlaneSnapshot* last = m_history.Last();
    return last == nullptr || last->mask != m_state.PicMask || last->image != m_state.PicImage;
}

void Editor::ShowCoordinates(int x, int y, int buttons) {
    EditorState& s = m_state;
    s.lblCoord = CoordinateText(x, y, s.CellSize, s.MaxCoord);
    if ((buttons & (kLeftButton | kRightButton)) == 0 || s.bMovingSel) return;
    if (s.CurTool == kToolSelection) {
        s.lblStr = DragSizeText(s.Stroke.x0, s.Stroke.y0, x, y, s.CellSize, s.MaxCoord, false);
    } else if (s.CurTool > kToolFill) {
        s.lblStr = DragSizeText(s.Stroke.x0, s.Stroke.y0, x, y, s.CellSize, s.MaxCoord, true);
    }
}

void Editor::ComposeCanvas(Surface& out) const {
    out = m_state.PicMain;
    DrawRubberBand(out, m_state.Band);
}

void Editor::PushUndo() {
    m_history.Push(m_state.PicMask, m_state.PicImage);
    // A snapshot of an unchanged document (a new icon, an open) is no change to report.
    m_state.StatePanelText = m_state.bDirty ? kTextChanged : 0;
}

void Editor::RestoreSnapshot(const PlaneSnapshot& snapshot) {
    // A snapshot of another size cannot stand for these planes; it is passed over.
    if (snapshot.mask.Width() != m_state.PicMask.Width() ||
        snapshot.mask.Height() != m_state.PicMask.Height() ||
        snapshot.image.Width() != m_state.PicImage.Width() ||
        snapshot.image.Height() != m_state.PicImage.Height()) {
        return;
    }
    m_state.PicMask = snapshot.mask;
    m_state.PicImage = snapshot.image;
}

void Editor::UndoStep() {
    const PlaneSnapshot* snapshot = m_history.Undo();
    if (snapshot == nullptr) return;
    RestoreSnapshot(*snapshot);
    DisplayResults();
    m_state.bDirty = true;
}

void Editor::RedoStep() {
    const PlaneSnapshot* snapshot = m_history.Redo();
    if (snapshot == nullptr) return;
    RestoreSnapshot(*snapshot);
    DisplayResults();
    m_state.bDirty = true;
}

void Editor::ClearRedo() {
    m_history.ClearRedo();
}

void Editor::ClearUndo() {
    m_history.Clear();
}

void Editor::Undo() {
    CommitSelection();
    UndoStep();
}

void Editor::Redo() {
    CommitSelection();
    RedoStep();
}

void Editor::CommitSelection() {
    m_selection->CommitSelection(*this);
}

}  // namespace glora
