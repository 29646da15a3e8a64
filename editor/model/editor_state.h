#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "codec/codec_state.h"
#include "common/mouse_buttons.h"
#include "editor/model/color_box.h"
#include "editor/model/rubber_band.h"
#include "editor/model/tool_table.h"
#include "platform/raster/surface.h"

namespace glora {

// The editor's name: its window's caption and the title of its message boxes.
inline constexpr std::string_view kEditorTitle = "Pixwright";

// `ToolColor` value that paints transparent; it never appears as a pixel.
constexpr std::int32_t kTransparentColor = -2;

// The points of the stroke in progress, in canvas pixels.
struct StrokeState {
    int x0 = 0, y0 = 0;  // the press (snapped for shapes and the selection)
    int x1 = 0, y1 = 0;  // the last pointer position
    int xe = 0, ye = 0;  // the end of the rubber band last drawn
    int tool = -1;       // the tool at the press; -1 when no stroke is in progress
    int button = kNoButton;
};

// Pen (and fill) colours of the surfaces, as prepared by SetDrawColors. The canvas and its hidden
// copy always share theirs; the transparent hatch takes its dots from it.
struct SurfacePens {
    Color canvas = kBlack;  // PicMain and PicMainCopy
    Color icon = kBlack;    // PicIcon
    Color mask = kBlack;    // PicMask
    Color image = kBlack;   // PicImage
};

// Everything the editor's window shows and its Parts share, under the names the editor's code
// has always used for them. The window reads it; only the model writes it.
struct EditorState {
    // The document: colour plane, mask plane (monochrome; white = transparent bit), the 1:1
    // preview, the zoomed picture without grid and the visible canvas.
    Surface PicImage;
    Surface PicMask;
    Surface PicIcon;
    Surface PicMainCopy;
    Surface PicMain;

    int CellSize = 15;  // canvas pixels per icon pixel: 30, 15, 10 for 16, 32, 48
    int MaxCoord = 31;  // icon size - 1
    bool bDirty = false;

    // Button colours, &H00BBGGRR or kTransparentColor, and the two boxes that show them.
    std::array<std::int32_t, 2> ToolColor = {0, 0xFFFFFF};
    ColorBox PicLeft = ColorBox::Plain(kBlack);
    ColorBox PicRight = ColorBox::Plain(kWhite);

    int CurTool = kToolPencil;
    int LastDrawTool = kToolPencil;
    CanvasPointer Pointer = kPointerPencil;
    SurfacePens Pens;

    StrokeState Stroke;
    RubberBand Band;       // drawn inverted over PicMain while a tool is dragged
    std::string lblCoord;  // cell under the mouse, "07, 15"
    std::string lblStr;    // size being dragged, "03 x 05"; empty when none
    int MarkerX = 0;       // ruler markers: the mouse point on the canvas
    int MarkerY = 0;

    // Selection: the rectangle in canvas pixels (-1 when none) and its state flags.
    int SelLeft = -1, SelTop = -1, SelRight = -1, SelBottom = -1;
    bool bDrawnSel = false;
    bool bMovingSel = false;
    bool bFloatingSel = false;
    bool EditMenuRequested = false;  // a right-button selection drag asks for the Edit pop-up
    // The selected pixels (colour on black, mask on white), whether the frame last removed was a
    // drawn selection's, and the distances from the press to the edges of a selection dragged.
    Surface PicSelImage;
    Surface PicSelMask;
    bool bWasDrawn = false;
    int GrabLeft = 0, GrabTop = 0, GrabRight = 0, GrabBottom = 0;

    // The file the document belongs to and the window's texts.
    std::string CurFile;
    std::string CurTitle;
    std::string Caption = std::string(kEditorTitle) + " - Untitled";
    bool bFromTierset = false;
    // The opened image has soft edges (alpha between 0 and 255), which the planes hold only as
    // opaque or transparent: a write asks first. Cleared by a new document and by a write.
    bool bSoftEdges = false;
    // The document's file is a cursor: saves write a cursor with Codec's hot spot (an in-place
    // rewrite keeps each image's own). Cleared by a new document and by a save to an icon.
    bool bCursorFile = false;
    // Language text number shown in the state panel of the status bar; 0 = "Saved" as at start.
    int StatePanelText = 0;

    // The file commands' state: the file "View Tierset..." lists and its file-name part (the
    // file last opened or saved as), and the result of the last save command.
    std::string OpenPath;
    std::string OpenTitle;
    bool bSaved = false;
    // "View Tierset..." is enabled at start and after a multi-image open.
    bool mnuMultiEnabled = true;
    // The canvas is disabled across an open so that the click closing a dialog does not paint;
    // TmrEnableRunning asks the window to run the 250 ms timer whose tick enables it again.
    bool PicMainEnabled = true;
    bool TmrEnableRunning = false;
    // The codec's state for this program: ChosenFormat, LoadedFormat, the hot spot, palettes.
    CodecState Codec;

    int IconSize() const { return PicImage.Width(); }
    bool HasSelection() const { return bDrawnSel || bFloatingSel; }
    // Sets button b's colour (1 left, 2 right) and what its colour box shows.
    void SetToolColor(int button, std::int32_t value, const ColorBox& box) {
        if (button != kLeftButton && button != kRightButton) return;
        ToolColor[static_cast<std::size_t>(button - 1)] = value;
        (button == kLeftButton ? PicLeft : PicRight) = box;
    }
};

}  // namespace glora
