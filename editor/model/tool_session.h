#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/mouse_buttons.h"
#include "editor/model/color_box.h"
#include "editor/model/rubber_band.h"
#include "editor/model/tool_table.h"
#include "platform/raster/surface.h"

namespace glora {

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

// What the user is doing with the document: the tool and colours chosen, the stroke, the rubber
// band, the selection and the pointer's read-outs. None of it is saved with the icon.
struct ToolSession {
    // Button colours, &H00BBGGRR or kTransparentColor, and the two boxes that show them.
    std::array<std::int32_t, 2> ToolColor = {0, 0xFFFFFF};
    ColorBox PicLeft = ColorBox::Plain(kBlack);
    ColorBox PicRight = ColorBox::Plain(kWhite);

    int CurTool = kToolPencil;
    int LastDrawTool = kToolPencil;
    CanvasPointer Pointer = kPointerPencil;
    SurfacePens Pens;

    StrokeState Stroke;
    RubberBand Band;       // drawn inverted over the canvas while a tool is dragged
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

    bool HasSelection() const { return bDrawnSel || bFloatingSel; }
    // Sets button b's colour (1 left, 2 right) and what its colour box shows.
    void SetToolColor(int button, std::int32_t value, const ColorBox& box) {
        if (button != kLeftButton && button != kRightButton) return;
        ToolColor[static_cast<std::size_t>(button - 1)] = value;
        (button == kLeftButton ? PicLeft : PicRight) = box;
    }
};

}  // namespace glora
