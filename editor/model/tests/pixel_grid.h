#pragma once

#include <string>

#include "editor/model/editor.h"

namespace glora::test {

constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kGreen = Rgb(0, 255, 0);
constexpr Color kBlue = Rgb(0, 0, 255);

// The planes as text, one line per row: '.' transparent, '#' black, 'W' white, 'R' red, 'G'
// green, 'B' blue, '~' any inverse pixel, '?' any other opaque colour.
std::string PlaneGrid(const DocumentPlanes& s, int left, int top, int width, int height);
std::string PlaneGrid(const DocumentPlanes& s);

// Builds the planes from such text ('.' transparent, '~' red inverse; letters as above), at the
// top-left corner.
void SetPlanes(DocumentPlanes& s, const std::string& grid);

// Canvas pixel of the centre of cell c.
double CellCentre(const Editor& e, int c);

// Scripted pointer input in cells: the pointer first moves there, then presses and releases.
void ClickCell(Editor& e, int button, int cx, int cy);
void DragCells(Editor& e, int button, int cx0, int cy0, int cx1, int cy1);
// The same with canvas pixels.
void ClickAt(Editor& e, int button, double x, double y);

}  // namespace glora::test
