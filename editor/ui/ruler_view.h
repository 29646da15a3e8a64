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

    // The icon's side in cells (16, 32 or 48).
    void SetCells(int iconSize);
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
};

}  // namespace glora
