#pragma once

#include <array>

namespace glora {

// Tool numbers as `CurTool` holds them.
enum ToolNumber : int {
    kToolSelection = 0,
    kToolPencil = 1,
    kToolEraser = 2,
    kToolPicker = 3,
    kToolFill = 4,
    kToolLine = 5,
    kToolBox = 6,
    kToolFilledBox = 7,
    kToolFilledBoxOutlined = 8,
    kToolEllipse = 9,
    kToolFilledEllipse = 10,
    kToolFilledEllipseOutlined = 11,
};
constexpr int kToolCount = 12;

// Canvas pointers, numbered like the six pointer pictures of the canvas.
enum CanvasPointer : int {
    kPointerFrame = 0,  // selection, line and shapes
    kPointerPencil = 1,
    kPointerEraser = 2,
    kPointerPicker = 3,
    kPointerFill = 4,
    kPointerMove = 5,  // over the selection rectangle
};

// How a tool turns pointer input into pixels.
enum class ToolKind {
    kSelection,  // rubber band, then the selection handler
    kCell,       // pencil and eraser: one cell per event
    kPicker,     // reads a cell into a button colour
    kFill,       // two-plane flood fill at the press
    kShape,      // rubber band while dragging, pixels at the release
};
enum class ShapeKind { kNone, kLine, kBox, kEllipse };
enum class ShapeInk {
    kOutline,         // this button's colour
    kFilled,          // filled in this button's colour
    kFilledOutlined,  // filled in the other button's colour, outlined in this one's
};

// One row of the tool table: the twelve tools are combinations of these few parts.
struct ToolParts {
    ToolKind kind;
    ShapeKind shape;
    ShapeInk ink;
    CanvasPointer pointer;
    bool clearsRedo;  // the press empties the redo list
    bool storesUndo;  // the release stores a snapshot
};

constexpr std::array<ToolParts, kToolCount> kToolTable = {{
    {ToolKind::kSelection, ShapeKind::kNone, ShapeInk::kOutline, kPointerFrame, false, false},
    {ToolKind::kCell, ShapeKind::kNone, ShapeInk::kOutline, kPointerPencil, true, true},
    {ToolKind::kCell, ShapeKind::kNone, ShapeInk::kOutline, kPointerEraser, true, true},
    {ToolKind::kPicker, ShapeKind::kNone, ShapeInk::kOutline, kPointerPicker, false, false},
    {ToolKind::kFill, ShapeKind::kNone, ShapeInk::kOutline, kPointerFill, true, true},
    {ToolKind::kShape, ShapeKind::kLine, ShapeInk::kOutline, kPointerFrame, true, true},
    {ToolKind::kShape, ShapeKind::kBox, ShapeInk::kOutline, kPointerFrame, true, true},
    {ToolKind::kShape, ShapeKind::kBox, ShapeInk::kFilled, kPointerFrame, true, true},
    {ToolKind::kShape, ShapeKind::kBox, ShapeInk::kFilledOutlined, kPointerFrame, true, true},
    {ToolKind::kShape, ShapeKind::kEllipse, ShapeInk::kOutline, kPointerFrame, true, true},
    {ToolKind::kShape, ShapeKind::kEllipse, ShapeInk::kFilled, kPointerFrame, true, true},
    {ToolKind::kShape, ShapeKind::kEllipse, ShapeInk::kFilledOutlined, kPointerFrame, true, true},
}};

constexpr bool IsValidTool(int tool) {
    return tool >= 0 && tool < kToolCount;
}

// The tool-panel button that shows a tool: one button each for tools 0 to 5, the shape button
// (6) for every rectangle and ellipse.
constexpr int ToolPanelButton(int tool) {
    return tool > 5 ? 6 : tool;
}

}  // namespace glora
