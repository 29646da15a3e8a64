#pragma once

#include <array>
#include <optional>

#include <QCursor>
#include <QImage>
#include <QWidget>

class QScrollBar;

#include "platform/raster/surface.h"

namespace glora {

class Editor;

// The zoomed canvas `PicMain`: turns mouse events into the editor's pointer events (in canvas
// pixels, with moves arriving whether or not a button is held) and paints the composed canvas
// with its rubber band. It holds no drawing state of its own. It always takes the default
// canvas's 481 x 481 place; a canvas zoomed larger scrolls inside it (the wheel, Shift+wheel and
// two thin scroll bars over its edges), and Ctrl+wheel zooms about the cell under the mouse. From
// the keyboard a framed cell stands in for the pointer: the arrows move it while nothing is
// selected (with a selection they move the selection), Space clicks it with the left button and
// Shift+Space with the right, as the mouse would with the current tool.
class CanvasView : public QWidget {
    Q_OBJECT
  public:
    explicit CanvasView(Editor& editor, QWidget* parent = nullptr);

    // The six canvas pointers, numbered as the editor's `Pointer` holds them.
    void SetPointerCursors(const std::array<QCursor, 6>& cursors);
    // Re-reads the canvas and the pointer from the editor.
    void Refresh();
    // The cell the keyboard paints at (icon pixels), kept inside the icon.
    QPoint KeyCell() const;
    // How far the canvas is scrolled, in its own pixels (0, 0 when it fits).
    QPoint ScrollOffset() const { return m_scroll; }
    // Zooms one step in (+1) or out (-1), or back to fit (0), keeping the canvas point at
    // `anchor` (widget pixels) where it is; the middle of the view when none is given.
    void Zoom(int direction, std::optional<QPoint> anchor = std::nullopt);

  signals:
    // After every pointer event the editor handled; `pos` is the mouse on the canvas.
    void PointerHandled(QPoint pos);
    // The zoom or the scroll position changed: rulers and read-outs follow.
    void ViewMoved();
    // A right-button selection drag asks for the Edit menu at the mouse (global position).
    void EditMenuRequested(QPoint globalPos);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void AfterEvent(QMouseEvent* event);
    // At a fractional display scale the canvas is drawn with equal cells (CanvasScale), and
    // pointer positions are mapped back through the same layout.
    bool Fractional() const;
    QPointF ToCanvas(QPointF pos) const;
    // The key cell's frame and the canvas's edge, in the painter's pixels (device pixels at a
    // fractional scale).
    void DrawFocusMarks(QPainter& painter) const;
    // The drawn canvas's size in widget pixels, and the scroll bars and offset fitted to it.
    QSize DrawnSize() const;
    void FitScrolling();
    void ScrollTo(QPoint offset);

    Editor& m_editor;
    Surface m_composed;
    QImage m_image;
    std::array<QCursor, 6> m_cursors;
    int m_shownPointer = -1;
    // The focus came from the keyboard: the focus mark runs along the canvas's edge.
    bool m_keyboardFocus = false;
    // The keyboard's cell: the arrows move it while nothing is selected, Space clicks it.
    QPoint m_keyCell{0, 0};
    QPoint m_scroll{0, 0};
    QScrollBar* m_hBar = nullptr;
    QScrollBar* m_vBar = nullptr;
};

}  // namespace glora
