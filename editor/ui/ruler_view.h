#pragma once

#include <QWidget>

namespace glora {

// A ruler beside the canvas (`picH` above it, `picV` left of it): a fixed strip with a long tick
// at every cell edge of a 16 x 16 icon, numbered 1 to 16, whatever the icon size; and a dotted
// marker line (`lineH`, `lineV`) that follows the mouse along the ruler.
class RulerView : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kLength = 481;
    static constexpr int kBreadth = 22;
    static constexpr int kTickStep = 30;

    RulerView(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Moves the marker to `pos` canvas pixels along the ruler.
    void SetMarker(int pos);
    int Marker() const { return m_marker; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Qt::Orientation m_orientation;
    int m_marker = 0;
};

}  // namespace glora
