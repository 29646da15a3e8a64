#pragma once

#include <QImage>
#include <QWidget>

namespace glora {

// One slot of the grid: a box the size of its icon plus a border, showing the icon drawn on the
// window's background, raised when it is the selected slot and flat otherwise. A mouse press is
// reported with its button.
class SlotView : public QWidget {
    Q_OBJECT
  public:
    SlotView(int slot, int iconSize, QWidget* parent = nullptr);

    int Slot() const { return m_slot; }
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return m_picture; }
    void SetRaised(bool raised);
    bool IsRaised() const { return m_raised; }

  signals:
    void Pressed(int slot, Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    int m_slot;
    QImage m_picture;
    bool m_raised = false;
};

}  // namespace glora
