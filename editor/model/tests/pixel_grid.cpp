/*
 * Converts between the document's mask and image planes and a text grid, and scripts pointer input
 * in cells for tests. PlaneGrid treats a white mask pixel as transparent when the image is black
 * and as inverse otherwise. SetPlanes writes the reverse mapping from the top-left corner. The
 * click and drag helpers turn cell indices into canvas pixel centres and call MouseMove, MouseDown
 * and MouseUp in that order.
 */
#include "editor/model/tests/pixel_grid.h"

#include <sstream>

namespace glora::test {

namespace {

char KeyOf(Color c) {
    switch (c) {
        case kBlack:
            return '#';
        case kWhite:
            return 'W';
        case kRed:
            return 'R';
        case kGreen:
            return 'G';
        case kBlue:
            return 'B';
        default:
            // Any other opaque colour gives '?', which SetPlanes reads back as black.
            return '?';
    }
}

Color ColorOf(char key) {
    switch (key) {
        case 'W':
            return kWhite;
        case 'R':
            return kRed;
        case 'G':
            return kGreen;
        case 'B':
            return kBlue;
        default:
            // Unknown keys, '#' among them, give opaque black.
            return kBlack;
    }
}

}  // namespace

std::string PlaneGrid(const DocumentPlanes& s, int left, int top, int width, int height) {
    std::string out;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const bool maskSet = s.PicMask.GetPixel(x, y) == kWhite;
            const Color c = s.PicImage.GetPixel(x, y);
            if (maskSet) {
                out += c == kBlack ? '.' : '~';
            } else {
                out += KeyOf(c);
            }
        }
        out += '\n';
    }
    return out;
}

std::string PlaneGrid(const DocumentPlanes& s) {
    return PlaneGrid(s, 0, 0, s.PicImage.Width(), s.PicImage.Height());
}

void SetPlanes(DocumentPlanes& s, const std::string& grid) {
    std::istringstream lines(grid);
    std::string line;
    int y = 0;
    while (std::getline(lines, line)) {
        // A blank line does not advance y: "R\n\nB\n" puts B in row 1.
        if (line.empty()) continue;
        for (int x = 0; x < static_cast<int>(line.size()); ++x) {
            const char key = line[static_cast<std::size_t>(x)];
            const bool transparent = key == '.';
            const bool inverse = key == '~';
            s.PicMask.SetPixel(x, y, transparent || inverse ? kWhite : kBlack);
            // '~' always stores red, whatever inverse colour was meant.
            s.PicImage.SetPixel(x, y, transparent ? kBlack : inverse ? kRed : ColorOf(key));
        }
        ++y;
    }
}

double CellCentre(const Editor& e, int c) {
    const int cs = e.View().CellSize;
    // Integer halving: with cs = 30, cell 2 gives 60 + 15 = 75.
    return c * cs + cs / 2;
}

void ClickAt(Editor& e, int button, double x, double y) {
    e.MouseMove(kNoButton, x, y);
    e.MouseDown(button, x, y);
    e.MouseUp(button, x, y);
}

void ClickCell(Editor& e, int button, int cx, int cy) {
    ClickAt(e, button, CellCentre(e, cx), CellCentre(e, cy));
}

void DragCells(Editor& e, int button, int cx0, int cy0, int cx1, int cy1) {
    const double x0 = CellCentre(e, cx0), y0 = CellCentre(e, cy0);
    const double x1 = CellCentre(e, cx1), y1 = CellCentre(e, cy1);
    e.MouseMove(kNoButton, x0, y0);
    e.MouseDown(button, x0, y0);
    // The midpoint gives the editor a move while the button is held, before the end point.
    e.MouseMove(button, (x0 + x1) / 2, (y0 + y1) / 2);
    e.MouseMove(button, x1, y1);
    e.MouseUp(button, x1, y1);
}

}  // namespace glora::test
