#pragma once

#include <array>

#include <QCursor>
#include <QImage>
#include <QPoint>

namespace glora {

// The canvas pointers `La(0)` to `La(5)`: frames and shapes, pencil, eraser, colour picker,
// fill, and moving the selection. 32 x 32, hot spot where the tool acts.
constexpr int kCanvasPointerCount = 6;
constexpr int kCanvasPointerSize = 32;

// A null image and (-1, -1) for a number outside 0 to 5.
QImage CanvasPointerImage(int la);
QPoint CanvasPointerHotSpot(int la);
// The pointer as a cursor with its hot spot; the arrow for a number outside 0 to 5.
QCursor CanvasPointer(int la);
// All six, La(0) first.
std::array<QCursor, kCanvasPointerCount> CanvasPointerCursors();

}  // namespace glora
