#pragma once

#include <QStringList>
#include <QWidget>

#include "editor/ui/toolbar_layout.h"

namespace glora {

class cVBALImageList;

// A drop-down chooser of the toolbar or the tool panel: a small borderless pop-up listing rows of
// text (with a picture each for some), a frame following the mouse, and a release on a row
// choosing it. It closes itself after a choice and when it loses the focus; a release outside
// its rows chooses nothing. From the keyboard the arrows move the frame, Enter or Space chooses
// its row and Escape closes the chooser.
class ChooserWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kRowHeight = 17;  // 255 twips

    ChooserWindow(ChooserId id, QStringList rows, const cVBALImageList* images, QWidget* owner);

    ChooserId Id() const { return m_id; }
    const QStringList& Rows() const { return m_rows; }
    // Top of the highlight frame for the mouse at client y (y = -1 frames the first row).
    int HighlightTop(int y) const;
    // The client area's origin inside the window's frame.
    static QPoint ClientOrigin() { return {kFrame, kFrame}; }

  signals:
    void RowChosen(int row);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    static constexpr int kFrame = 3;

    ChooserId m_id;
    QStringList m_rows;
    const cVBALImageList* m_images;
    int m_mouseY = -1;
};

}  // namespace glora
