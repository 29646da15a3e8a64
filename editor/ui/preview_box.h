#pragma once

#include <QImage>
#include <QWidget>

#include "platform/raster/surface.h"

namespace glora {

// The preview box `picBack`: the 1:1 picture `PicIcon` centred in it, framed by the white
// `but_prev` two pixels wider on every side.
class PreviewBox : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kWidth = 85;
    static constexpr int kHeight = 60;

    explicit PreviewBox(QWidget* parent = nullptr);

    void SetPreview(const Surface& picIcon);
    // Where `PicIcon` of size n lies in the box: left = 85 \ 2 - n / 2, top = 60 \ 2 - n / 2.
    static QRect IconRect(int n);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_icon;
};

}  // namespace glora
