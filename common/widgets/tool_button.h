#pragma once

#include <QImage>
#include <QWidget>

#include "common/widgets/image_list.h"
#include "common/widgets/system_colors.h"
#include "common/widgets/tool_button_state.h"

namespace glora {

// A flat picture button of the editor's toolbar: a 16 x 16 picture from the shared list, an
// optional drop-down arrow part with a click of its own, and a latched state (`value`) shown
// sunken, with a checker fill while the mouse is over it. Drawing is kept in a persistent image
// and redrawn after every state change.
class TBut : public QWidget, private ToolButtonHost {
    Q_OBJECT

  public:
    explicit TBut(QWidget* parent = nullptr);

    bool value() const { return m_state.value(); }
    // Latching releases every tool-panel button of the same window that shows another picture.
    void SetValue(bool v);
    bool DropDown() const { return m_state.DropDown(); }
    void SetDropDown(bool on);
    int Ind() const { return m_ind; }
    // Stores the picture number; a redraw follows only for a number other than 0, so 0 leaves
    // the old picture on screen until the next redraw.
    void SetInd(int ni);

    // The shared picture list; the button does not own it.
    void SetImageList(const cVBALImageList* images);
    void SetSystemColors(const SystemColors& colors);

    const ToolButtonState& State() const { return m_state; }
    // The button as drawn last.
    const QImage& Canvas() const { return m_canvas; }
    // The design background behind both button rows (&H00FFC0C0).
    static QColor BackColor() { return SuiteColor(0xFFC0C0); }

  signals:
    // Left click on the main part; `ind` is the button's picture number.
    void Click(int ind);
    // Left press on the arrow part, raised on the press.
    void DropDownClick(int ind);
    void RightPress();
    // A click has just latched a button that was not latched.
    void ChangeVal();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // The tool panel's class answers True; the release on latching looks for it.
    virtual bool IsToolPanelButton() const { return false; }

    void Redraw() override;
    void LatchValue() override { SetValue(true); }
    void FlushPaint() override;
    void Capture(bool) override {}
    void RaiseClick() override { emit Click(m_ind); }
    void RaiseDropDownClick() override { emit DropDownClick(m_ind); }
    void RaiseRightPress() override { emit RightPress(); }
    void RaiseChangeVal() override { emit ChangeVal(); }
    void FocusParent() override;

    ToolButtonState m_state;
    int m_ind = 0;
    const cVBALImageList* m_images = nullptr;
    SystemColors m_colors;
    QImage m_canvas;
    // The focus came from the keyboard: the focus mark shows over the drawing.
    bool m_keyboardFocus = false;
};

// The same button on the tool panel; latching any button releases the tool panel's others.
class UniBut : public TBut {
    Q_OBJECT

  public:
    using TBut::TBut;

  private:
    bool IsToolPanelButton() const override { return true; }
};

}  // namespace glora
