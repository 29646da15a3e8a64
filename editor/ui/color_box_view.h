#pragma once

#include <QImage>
#include <QWidget>

#include "editor/model/color_box.h"

namespace glora {

// A current-colour box (`PicLeft`, `PicRight`): the colour of one mouse button, or white with a
// corner of the hatch for transparent.
class ColorBoxView : public QWidget {
    Q_OBJECT
  public:
    // The box's picture lies inside a one-pixel border.
    static constexpr int kBorder = 1;

    explicit ColorBoxView(QWidget* parent = nullptr);

    void SetBox(const ColorBox& box);
    const ColorBox& Box() const { return m_box; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ColorBox m_box;
    QImage m_image;
};

// The small mouse picture beside a colour box (`Image1`, `Image2`) with one button marked.
class MousePicture : public QWidget {
    Q_OBJECT
  public:
    MousePicture(bool rightButton, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool m_right;
};

}  // namespace glora
