#pragma once

#include <QWidget>

namespace glora {

// A ruler beside the canvas (`picH` above it, `picV` left of it): a mark at every cell edge of
// the icon shown, its cells numbered from 0 as the coordinate read-out counts them
// (RulerTicks); and a dotted marker line (`lineH`, `lineV`) that follows the mouse along it.
class RulerView : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kLength = 481;
    static constexpr int kBreadth = 22;

    RulerView(Qt::Orientation orientation, QWidget* parent = nullptr);

    // The icon's side in cells, the canvas pixels of a cell and how far the canvas is scrolled
    // along the ruler.
    void SetLayout(int iconSize, int cellSize, int offset);
    void SetCells(int iconSize) { SetLayout(iconSize, RulerDefaultCell(iconSize), 0); }
    int Cells() const { return m_cells; }
    // Moves the marker to `pos` canvas pixels along the ruler.
    void SetMarker(int pos);
    int Marker() const { return m_marker; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Qt::Orientation m_orientation;
    int m_marker = 0;
    int m_cells = 16;
    int m_cellSize = 30;
    int m_offset = 0;
    // The canvas's default cell for an icon size, as the editor shows a new icon.
    static int RulerDefaultCell(int iconSize);
};

}  // namespace glora
