#pragma once

namespace glora {

// What the toolbar button asks of its window while it handles the mouse. Calls arrive in the
// order the button makes them, so a handler sees the button as it stands at that moment.
class ToolButtonHost {
  public:
    virtual ~ToolButtonHost() = default;
    virtual void Redraw() = 0;
    // The `value` property, with its release of the tool panel's other buttons.
    virtual void LatchValue() = 0;
    // Let pending paints run, so the pressed arrow shows before the chooser opens.
    virtual void FlushPaint() = 0;
    virtual void Capture(bool on) = 0;
    virtual void RaiseClick() = 0;
    virtual void RaiseDropDownClick() = 0;
    virtual void RaiseRightPress() = 0;
    virtual void RaiseChangeVal() = 0;
    virtual void FocusParent() = 0;
};

// Width of the drop-down arrow part at the right edge.
constexpr int kArrowPartWidth = 10;

// Mouse states of the toolbar button (`CurButPres`).
constexpr int kButIdle = -1;
constexpr int kButOver = 0;
constexpr int kButPressed = 1;

// The toolbar and tool-panel button's state and mouse handling, free of any drawing.
class ToolButtonState {
  public:
    bool value() const { return m_value; }
    void SetStoredValue(bool v) { m_value = v; }
    bool DropDown() const { return m_dropDown; }
    void SetDropDown(bool on) { m_dropDown = on; }
    int CurButPres() const { return m_curButPres; }
    bool ArrowPressed() const { return m_arrowPressed; }
    // Back to idle, as when the properties are read.
    void ResetMouse() {
        m_curButPres = kButIdle;
        m_arrowPressed = false;
    }

    // Width of the main part for a control `controlWidth` pixels wide.
    int PartWidth(int controlWidth) const {
        return m_dropDown ? controlWidth - kArrowPartWidth : controlWidth;
    }
    // Offset of the picture: one pixel while pressed or latched.
    int PictureOffset() const;

    // `over`: the pointer is on the button; `x` in pixels of the button.
    void MouseMove(ToolButtonHost& host, bool over, int x, bool leftDown, int controlWidth);
    // Buttons: 1 left, 2 right, 4 middle.
    void MouseDown(ToolButtonHost& host, int button, int x, int controlWidth);
    void MouseUp(ToolButtonHost& host, int button);

  private:
    bool m_value = false;
    bool m_dropDown = false;
    int m_curButPres = kButIdle;
    bool m_arrowPressed = false;
};

}  // namespace glora
