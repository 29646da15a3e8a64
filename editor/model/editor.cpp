/*
 * Keeps the editor's document planes, view surfaces, tool session and undo history, and drives
 * them from menu commands and pointer events. Each pointer event is dispatched by the kind of the
 * pressed tool in kToolTable. Selection events go to the selection handler. Cell tools paint
 * straight into both canvas surfaces, the preview and the planes. Fill and shape tools change the
 * planes and then redraw in full. A stroke whose tool stores undo pushes a snapshot on release,
 * and PlanesChanged compares the planes with the last snapshot to set the dirty flag.
 */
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
#include "platform/raster/blit.h"
#include "platform/raster/composite.h"
#include "platform/raster/shapes.h"

namespace glora {

namespace {

// Canvas points are rounded to the nearest pixel, halves to the even neighbour.
int RoundPoint(double v) {
    // Values that are not finite become 0, and others are clamped to the 16-bit range so the cast
    // cannot overflow. Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -32768.0, 32767.0)));
}

bool IsDrawingButton(int button) {
    return button == kLeftButton || button == kRightButton;
}

constexpr int kIconSizes[3] = {16, 32, 48};
// The zoom steps, in canvas pixels per icon pixel.
constexpr int kZoomSteps[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 16, 20, 24, 30, 40, 48, 60};

}  // namespace

Editor::Editor() {
    // An editor starts on a 32 x 32 icon (size index 1).
    MnuIconSize_Click(1);
}

void Editor::SetSelectionHandler(SelectionHandler* handler) {
    // Passing null puts back the built-in handler, so m_selection is never left null.
    m_selection = handler != nullptr ? handler : m_builtInSelection.get();
}

Status Editor::StartUp(const std::filesystem::path& programFolder) {
    Status palette = m_palette.LoadPalette(programFolder);
    // A new icon is created even when the palette failed to load; only the status reports it.
    MnuIconSize_Click(1);
    return palette;
}

void Editor::PressStartSwatch() {
    PressSwatch(0, kLeftButton);
}

bool Editor::MnuIconSize_Click(int sizeIndex, Sizing sizing) {
    // Any index outside 0 .. 2 is refused with false and changes nothing.
    if (sizeIndex < 0 || sizeIndex > 2) return false;
    return NewIcon(kIconSizes[sizeIndex], sizing);
}

bool Editor::NewIcon(int size, Sizing sizing) {
    // Sizes outside 1 .. kMaxIconSize are refused before anything changes.
    if (size < 1 || size > kMaxIconSize) return false;
    CommitSelection();
    // The selection is committed before the save question. Declining that question returns false
    // and leaves the icon in place.
    if (m_document.bDirty && m_saveQuestion != nullptr && !m_saveQuestion->QuerySave())
        return false;
    const bool forOpen = sizing == Sizing::kForOpen;
    // Opening keeps the caption, which SetDocumentFile sets afterwards.
    if (!forOpen) m_document.Caption = std::string(kEditorTitle) + " - Untitled";
    m_document.CurFile.clear();
    m_document.CurTitle.clear();
    m_session.CurTool = kToolPencil;
    m_session.LastDrawTool = kToolPencil;
    m_session.Pointer = kPointerPencil;
    m_document.bFromTierset = false;
    m_document.bSoftEdges = false;
    m_document.bCursorFile = false;
    m_session.Stroke = {};
    m_session.Band = {};

    const int n = size;
    // MaxCoord must be set before SizeCanvas, which reads the icon size from it.
    m_view.MaxCoord = n - 1;
    m_view.PicIcon = Surface(n, n, kPreviewBack);
    // A white mask over a black image is the transparent pixel, so a new icon is all transparent.
    m_document.PicMask = Surface(n, n, kWhite, /*monochrome=*/true);
    m_document.PicImage = Surface(n, n, kBlack);
    m_session.Pens = SurfacePens{};
    SizeCanvas(DefaultCellSize(n));

    DrawCellBackground(m_view.PicMainCopy, m_view.CellSize, m_session.Pens.canvas);
    ShowCanvas(m_view.PicMain, m_view.PicMainCopy, m_view.CellSize);
    ResetToolColors();
    m_document.bDirty = false;
    // A new icon restarts the history with one snapshot of its empty planes, which gives
    // PlanesChanged a base to compare with. Opening leaves the history as it is here.
    if (!forOpen) {
        ClearUndo();
        PushUndo();
    }
    return true;
}

void Editor::SetDocumentFile(DocumentFile file) {
    m_document.CurFile = std::move(file.CurFile);
    m_document.CurTitle = std::move(file.CurTitle);
    m_document.Caption = std::move(file.Caption);
}

void Editor::MarkSaved() {
    m_document.bDirty = false;
    m_statePanelText = kTextSaved;
}

bool Editor::TakeOpenedPlanes(const Surface& mask, const Surface& image) {
    const int n = image.Width();
    // Only square planes of the same size are taken, and anything else returns false before the
    // icon is touched.
    if (n != image.Height() || mask.Width() != n || mask.Height() != n) return false;
    // This can still fail, for instance when the save question is declined.
    if (!NewIcon(n, Sizing::kForOpen)) return false;
    // The planes keep their own kinds: the mask stays monochrome.
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            m_document.PicMask.SetPixel(x, y, mask.GetPixel(x, y));
            m_document.PicImage.SetPixel(x, y, image.GetPixel(x, y));
        }
    }
    DisplayResults();
    // Opening is not a change.
    m_document.bDirty = false;
    return true;
}

void Editor::SizeCanvas(int cellSize) {
    const int n = m_view.MaxCoord + 1;
    // The clamp keeps the canvas within 2048 pixels: a 256 icon gets cells of at most 8, and a 48
    // icon at most 42.
    m_view.CellSize = std::clamp(cellSize, 1, std::max(1, kMaxCanvasExtent / n));
    const int size = m_view.Extent() + 1;
    // The surfaces are rebuilt only when their size changes. Otherwise their old pixels remain,
    // and callers redraw them.
    if (m_view.PicMain.Width() != size) {
        m_view.PicMain = Surface(size, size, kSystemWindowColor);
        m_view.PicMainCopy = Surface(size, size, kWhite);
    }
}

bool Editor::SetCellSize(int cellSize) {
    const int n = m_view.MaxCoord + 1;
    // This applies the same clamp as SizeCanvas, so a request beyond the limit compares equal to
    // the current cell size and returns false.
    const int wanted = std::clamp(cellSize, 1, std::max(1, kMaxCanvasExtent / n));
    if (wanted == m_view.CellSize) return false;
    // The selection and a stroke are held in canvas pixels of the old zoom.
    CommitSelection();
    m_session.Stroke = {};
    m_session.Band = {};
    SizeCanvas(wanted);
    DisplayResults();
    return true;
}

bool Editor::ZoomIn() {
    // Moves to the first step above the current size, so 10 becomes 12. From 60 or more there is
    // nothing, and the result is false.
    for (int step : kZoomSteps) {
        if (step > m_view.CellSize) return SetCellSize(step);
    }
    return false;
}

bool Editor::ZoomOut() {
    // Moves to the last step below the current size, so 10 becomes 8 and 7 becomes 6. At 1 the
    // size stays, and SetCellSize returns false.
    int smaller = m_view.CellSize;
    for (int step : kZoomSteps) {
        if (step < m_view.CellSize) smaller = step;
    }
    return SetCellSize(smaller);
}

bool Editor::ZoomToFit() {
    return SetCellSize(DefaultCellSize(m_view.MaxCoord + 1));
}

void Editor::ResetToolColors() {
    // The left button starts black and the right white, the right taking the value 0xFFFFFF.
    m_session.SetToolColor(kLeftButton, 0, ColorBox::Plain(kBlack));
    m_session.SetToolColor(kRightButton, 0xFFFFFF, ColorBox::Plain(kWhite));
}

void Editor::SelectTool(int tool) {
    if (!IsValidTool(tool)) return;
    // The last drawing tool is not overwritten by the selection, eraser or picker tools. The
    // picker's release returns to LastDrawTool.
    if (m_session.CurTool != kToolSelection && m_session.CurTool != kToolEraser &&
        m_session.CurTool != kToolPicker) {
        m_session.LastDrawTool = m_session.CurTool;
    }
    m_session.CurTool = tool;
    CommitSelection();
    m_session.Pointer = kToolTable[static_cast<std::size_t>(tool)].pointer;
}

void Editor::ChooseShape(int row) {
    // Rows 0 .. 5 map onto the tools from kToolBox on. Unlike SelectTool, this neither commits the
    // selection nor records LastDrawTool.
    if (row < 0 || row > 5) return;
    m_session.CurTool = kToolBox + row;
    m_session.Pointer = kPointerFrame;
}

void Editor::SetDrawColors(std::int32_t v) {
    SurfacePens& p = m_session.Pens;
    // The transparent colour and the eraser both give a white mask pen over a black image pen. The
    // canvas pen keeps its previous colour, so the hatch dots stay in the last opaque colour.
    if (v == kTransparentColor || m_session.CurTool == kToolEraser) {
        p.icon = kSystemButtonFace;
        p.mask = kWhite;
        p.image = kBlack;
    } else {
        // The top byte is dropped, so only the RGB part of the value reaches the pens.
        const Color c = static_cast<Color>(v) & 0xFFFFFF;
        p.canvas = p.icon = p.image = c;
        p.mask = kBlack;
    }
}

bool Editor::TakeEditMenuRequest() {
    // This is a one-shot flag: reading it clears it.
    const bool requested = m_session.EditMenuRequested;
    m_session.EditMenuRequested = false;
    return requested;
}

void Editor::MouseDown(int button, double x, double y) {
    if (!IsDrawingButton(button)) return;
    const int tool = m_session.CurTool;
    const ToolParts& parts = kToolTable[static_cast<std::size_t>(tool)];
    if (parts.clearsRedo) ClearRedo();
    // ToolColor is indexed by button - 1, and the draw pens are set from that colour before any
    // tool acts.
    const std::int32_t color = m_session.ToolColor[static_cast<std::size_t>(button - 1)];
    SetDrawColors(color);
    StrokeState& st = m_session.Stroke;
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
            // The fill works in icon pixels, so the press point is divided by the cell size: 35
            // with cells of 10 is cell 3.
            FillTwoPlanes(m_document.PicMask, m_document.PicImage, st.x0 / m_view.CellSize,
                          st.y0 / m_view.CellSize, color == kTransparentColor,
                          m_session.Pens.image);
            ShowDrawnResults();
            break;
        case ToolKind::kShape: {
            // Shape corners snap to cell centres, and the band starts as a single point at the
            // press.
            SnapToCellCentre(st.x0, st.y0, m_view.CellSize);
            st.xe = st.x0;
            st.ye = st.y0;
            const RubberBandShape band = parts.shape == ShapeKind::kLine ? RubberBandShape::kLine
                                         : parts.shape == ShapeKind::kBox
                                             ? RubberBandShape::kBox
                                             : RubberBandShape::kEllipse;
            m_session.Band = {band, st.x0, st.y0, st.xe, st.ye};
            break;
        }
    }
}

void Editor::MouseMove(int buttons, double x, double y) {
    StrokeState& st = m_session.Stroke;
    // The previous position is kept before being overwritten, as the start of the segment
    // PaintCellsAlong joins.
    const int previousX = st.x1;
    const int previousY = st.y1;
    st.x1 = RoundPoint(x);
    st.y1 = RoundPoint(y);
    // The marker and coordinate text follow the pointer with or without a button.
    m_session.MarkerX = st.x1;
    m_session.MarkerY = st.y1;
    ShowCoordinates(st.x1, st.y1, buttons);
    if (m_session.CurTool == kToolSelection) {
        const bool inside = st.x1 >= m_session.SelLeft && st.x1 <= m_session.SelRight &&
                            st.y1 >= m_session.SelTop && st.y1 <= m_session.SelBottom;
        m_session.Pointer = inside ? kPointerMove : kPointerFrame;
    }
    // Without a button, or without a press on the canvas (tool -1), the event stops after the
    // coordinates. Dispatch uses the tool pressed with, not CurTool.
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
            // Only the band's end follows the pointer; the planes change at release.
            SnapToCellCentre(st.x1, st.y1, m_view.CellSize);
            st.xe = st.x1;
            st.ye = st.y1;
            m_session.Band.x1 = st.xe;
            m_session.Band.y1 = st.ye;
            break;
        case ToolKind::kFill:
            break;
    }
}

// The release position is ignored, so the stroke ends where the last move left it.
void Editor::MouseUp(int button, double, double) {
    if (!IsDrawingButton(button)) return;
    StrokeState& st = m_session.Stroke;
    // A release without a press on the canvas belongs to no stroke.
    if (st.tool < 0) return;
    const int tool = st.tool;
    const ToolParts& parts = kToolTable[static_cast<std::size_t>(tool)];
    switch (parts.kind) {
        case ToolKind::kSelection:
            m_selection->MouseUp(*this, button);
            break;
        case ToolKind::kCell:
            if (PlanesChanged()) m_document.bDirty = true;
            break;
        case ToolKind::kPicker:
            SelectTool(m_session.LastDrawTool);
            break;
        case ToolKind::kShape:
            FinishShape(button);
            break;
        case ToolKind::kFill:
            break;
    }
    // The snapshot is pushed after the tool has finished its change to the planes.
    if (parts.storesUndo) PushUndo();
    m_session.lblStr.clear();
    // Resetting the tool to -1 ends the stroke, so later moves and releases are ignored until the
    // next press.
    st.tool = -1;
    st.button = kNoButton;
}

void Editor::FinishShape(int button) {
    StrokeState& st = m_session.Stroke;
    const ToolParts& parts = kToolTable[static_cast<std::size_t>(st.tool)];
    // Clearing the band first means ComposeCanvas stops drawing it.
    m_session.Band = {};
    if (parts.shape == ShapeKind::kEllipse) {
        // Only the ellipse has its corners ordered; a line keeps its direction.
        if (st.x0 > st.x1) std::swap(st.x0, st.x1);
        if (st.y0 > st.y1) std::swap(st.y0, st.y1);
    }
    const int cs = m_view.CellSize;
    const std::int32_t own = m_session.ToolColor[static_cast<std::size_t>(button - 1)];
    // The other button's colour is taken too: index 1 for the left button, otherwise 0.
    const std::int32_t other = m_session.ToolColor[button == kLeftButton ? 1u : 0u];
    DrawShapeOnPlanes(parts, m_document.PicMask, m_document.PicImage, st.x0 / cs, st.y0 / cs,
                      st.x1 / cs, st.y1 / cs, own, other);
    // The same redraw as DisplayResults follows, with the preview rebuilt first.
    RebuildPreview(m_view.PicIcon, m_document.PicMask, m_document.PicImage);
    DrawCellBackground(m_view.PicMainCopy, cs, m_session.Pens.canvas);
    StretchPlanes(m_view.PicMainCopy, m_document.PicMask, m_document.PicImage);
    ShowCanvas(m_view.PicMain, m_view.PicMainCopy, cs);
    if (PlanesChanged()) m_document.bDirty = true;
}

void Editor::PaintCell(int x, int y) {
    const int cs = m_view.CellSize;
    const int inset = CellInset(cs);
    const int extent = m_view.Extent();
    // Points on the grid line or past the closing line are refused. With cells of 10 and extent
    // 480, x = 0 and x = 480 do nothing, while 1 .. 479 paint.
    if (x < inset || x > extent - 1 || y < inset || y > extent - 1) return;
    const int cx = x / cs;
    const int cy = y / cs;
    int sx = x;
    int sy = y;
    SnapToCell(sx, sy, cs);
    const bool transparent = m_session.Pens.mask == kWhite;
    // Both surfaces are painted, so the visible canvas is up to date without a full redraw.
    for (Surface* canvas : {&m_view.PicMain, &m_view.PicMainCopy}) {
        if (inset == 0) {
            // Cells too small for the grid are all colour, and white where transparent.
            FillBox(*canvas, sx, sy, sx + cs - 1, sy + cs - 1,
                    transparent ? kWhite : m_session.Pens.canvas);
        } else if (transparent) {
            // The cell then looks exactly like an empty cell of DrawCellBackground.
            const Color back = canvas == &m_view.PicMain ? kSystemWindowColor : kWhite;
            // The white outline covers the hatch's outer row and column. With cells of 10, the
            // dots end at the same place as DrawCellBackground's 8 x 8 hatch.
            CopyHatch(*canvas, sx + 1, sy + 1, cs - 1, cs - 1, m_session.Pens.canvas, back);
            DrawBox(*canvas, sx + 1, sy + 1, sx + cs - 1, sy + cs - 1, kWhite);
        } else {
            // The fill starts one pixel in, so the cell's grid line at sx is kept.
            FillBox(*canvas, sx + 1, sy + 1, sx + cs - 1, sy + cs - 1, m_session.Pens.canvas);
        }
    }
    // The preview and both planes take the single icon pixel (cx, cy).
    m_view.PicIcon.SetPixel(cx, cy, m_session.Pens.icon);
    m_document.PicMask.SetPixel(cx, cy, m_session.Pens.mask);
    m_document.PicImage.SetPixel(cx, cy, m_session.Pens.image);
}

void Editor::PaintCellsAlong(int x0, int y0, int x1, int y1) {
    // A fast drag reports positions several cells apart; the cells between are joined by a
    // line so the stroke stays continuous.
    const int cs = m_view.CellSize;
    // Division rounds down here, even for negative points: -1 with cells of 10 is cell -1, so a
    // point left of the canvas does not count as cell 0.
    auto cellOf = [cs](int v) { return v >= 0 ? v / cs : -((-v + cs - 1) / cs); };
    int cx = cellOf(x0), cy = cellOf(y0);
    const int ex = cellOf(x1), ey = cellOf(y1);
    const int dx = std::abs(ex - cx), dy = -std::abs(ey - cy);
    const int sx = cx < ex ? 1 : -1, sy = cy < ey ? 1 : -1;
    // This is a Bresenham walk between cells. From cell (0,0) to (3,1) it paints (1,0) and (2,1)
    // at their centres, then the end cell at the pointer's own position.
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
    const int inset = CellInset(m_view.CellSize);
    const int extent = m_view.Extent();
    if (x < inset || x > extent - 1 || y < inset || y > extent - 1) return;
    // The pick uses the same edge rules as PaintCell, then reads the icon pixel under the cell.
    const int cx = x / m_view.CellSize;
    const int cy = y / m_view.CellSize;
    const Color m = m_document.PicMask.GetPixel(cx, cy);
    const Color q = m_document.PicImage.GetPixel(cx, cy);
    // An unreadable pixel in either plane leaves the colours unchanged.
    if (m == kInvalidColor || q == kInvalidColor) return;
    if (m == kWhite && q == kBlack) {
        // A white mask over a black image picks the transparent colour. Its box shows a 23 x 12
        // corner of the hatch.
        m_session.SetToolColor(button, kTransparentColor, ColorBox::Transparent(23, 12));
    } else {
        // An inverse pixel gives its colour as an opaque colour.
        m_session.SetToolColor(button, static_cast<std::int32_t>(q), ColorBox::Plain(q));
    }
}

void Editor::DisplayResults() {
    // A full redraw rebuilds the working copy, lays on the planes, copies the copy to the visible
    // canvas with its grid, and then rebuilds the preview.
    DrawCellBackground(m_view.PicMainCopy, m_view.CellSize, m_session.Pens.canvas);
    StretchPlanes(m_view.PicMainCopy, m_document.PicMask, m_document.PicImage);
    ShowCanvas(m_view.PicMain, m_view.PicMainCopy, m_view.CellSize);
    RebuildPreview(m_view.PicIcon, m_document.PicMask, m_document.PicImage);
}

// Performs the redraw without touching the visible canvas; ShowCanvasCopy finishes the job.
void Editor::RedrawCanvasCopy() {
    DrawCellBackground(m_view.PicMainCopy, m_view.CellSize, m_session.Pens.canvas);
    StretchPlanes(m_view.PicMainCopy, m_document.PicMask, m_document.PicImage);
    RebuildPreview(m_view.PicIcon, m_document.PicMask, m_document.PicImage);
}

void Editor::ShowCanvasCopy() {
    ShowCanvas(m_view.PicMain, m_view.PicMainCopy, m_view.CellSize);
}

void Editor::ComposeFloating() {
    const ToolSession& s = m_session;
    const int cs = m_view.CellSize;
    // The visible canvas is replaced by the working copy, so only the selection drawn next differs
    // from the planes.
    m_view.PicMain = m_view.PicMainCopy;
    const int w = s.PicSelMask.Width();
    const int h = s.PicSelMask.Height();
    // Each selection pixel is stretched to a whole cell at the selection's canvas corner. The grid
    // is then drawn again over it.
    StretchBlt(m_view.PicMain, s.SelLeft, s.SelTop, w * cs, h * cs, s.PicSelMask, 0, 0, w, h,
               RasterOp::kSrcAnd);
    StretchBlt(m_view.PicMain, s.SelLeft, s.SelTop, w * cs, h * cs, s.PicSelImage, 0, 0, w, h,
               RasterOp::kSrcInvert);
    DrawGrid(m_view.PicMain, cs);
    RebuildPreview(m_view.PicIcon, m_document.PicMask, m_document.PicImage);
    // The preview shows the planes with the selection laid on at its cell position, though the
    // planes themselves do not yet hold the selection.
    DrawComposite(m_view.PicIcon, s.SelLeft / cs, s.SelTop / cs, s.PicSelMask, s.PicSelImage);
}

void Editor::ShowDrawnResults() {
    DisplayResults();
    // The icon is marked dirty only when the planes differ from the last snapshot.
    if (PlanesChanged()) m_document.bDirty = true;
}

void Editor::MarkChanged() {
    m_document.bDirty = true;
    m_statePanelText = kTextChanged;
}

bool Editor::PlanesChanged() const {
    const PlaneSnapshot* last = m_history.Last();
    // With no snapshot at all, the planes always count as changed.
    return last == nullptr || last->mask != m_document.PicMask ||
           last->image != m_document.PicImage;
}

void Editor::ShowCoordinates(int x, int y, int buttons) {
    m_session.lblCoord = CoordinateText(x, y, m_view.CellSize, m_view.MaxCoord);
    // The drag size is shown only while a button is held and no selection is being moved. The last
    // argument is false for the selection tool and true for tools numbered above kToolFill.
    if ((buttons & (kLeftButton | kRightButton)) == 0 || m_session.bMovingSel) return;
    if (m_session.CurTool == kToolSelection) {
        m_session.lblStr = DragSizeText(m_session.Stroke.x0, m_session.Stroke.y0, x, y,
                                        m_view.CellSize, m_view.MaxCoord, false);
    } else if (m_session.CurTool > kToolFill) {
        m_session.lblStr = DragSizeText(m_session.Stroke.x0, m_session.Stroke.y0, x, y,
                                        m_view.CellSize, m_view.MaxCoord, true);
    }
}

void Editor::ComposeCanvas(Surface& out) const {
    // The band is drawn on a copy, so PicMain never holds it, and the next compose drops an old
    // band.
    out = m_view.PicMain;
    DrawRubberBand(out, m_session.Band);
}

void Editor::PushUndo() {
    m_history.Push(m_document.PicMask, m_document.PicImage);
    // A snapshot of an unchanged document (a new icon, an open) is no change to report.
    m_statePanelText = m_document.bDirty ? kTextChanged : 0;
}

void Editor::RestoreSnapshot(const PlaneSnapshot& snapshot) {
    // A snapshot of another size cannot stand for these planes; it is passed over.
    if (snapshot.mask.Width() != m_document.PicMask.Width() ||
        snapshot.mask.Height() != m_document.PicMask.Height() ||
        snapshot.image.Width() != m_document.PicImage.Width() ||
        snapshot.image.Height() != m_document.PicImage.Height()) {
        return;
    }
    m_document.PicMask = snapshot.mask;
    m_document.PicImage = snapshot.image;
}

void Editor::UndoStep() {
    const PlaneSnapshot* snapshot = m_history.Undo();
    // A null snapshot means there is nothing to undo, and the planes stay as they are.
    if (snapshot == nullptr) return;
    RestoreSnapshot(*snapshot);
    DisplayResults();
    // Any undo step marks the icon dirty, even one that returns it to its saved state.
    m_document.bDirty = true;
}

void Editor::RedoStep() {
    const PlaneSnapshot* snapshot = m_history.Redo();
    if (snapshot == nullptr) return;
    RestoreSnapshot(*snapshot);
    DisplayResults();
    m_document.bDirty = true;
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
    // This always goes through m_selection, the built-in handler unless SetSelectionHandler
    // replaced it.
    m_selection->CommitSelection(*this);
}

}  // namespace glora
