#pragma once

#include <QImage>
#include <QWidget>

namespace glora {

class Editor;

// The grey ramp `PicGreyPal`: pressing it with the left or right button, and dragging along it,
// picks the grey under the mouse as that button's colour. While the button is held every move
// picks, the pointer kept inside the ramp's rows. The keyboard reaches it from the swatches
// (PalettePanelView); it then shows the focus mark and the line the keys pick.
class GreyRampView : public QWidget {
    Q_OBJECT
  public:
    explicit GreyRampView(Editor& editor, QWidget* parent = nullptr);

  signals:
    void ColorPicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void Pick(int button, double y);

    Editor& m_editor;
    QImage m_ramp;
    int m_heldButton = 0;
    bool m_keyboardFocus = false;
};

}  // namespace glora
