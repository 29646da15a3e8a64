#pragma once

#include <vector>

namespace glora {

// The two builds of the cool button: the command button of the explorer and the builders, and
// the editor's palette swatch, whose press latches until the panel releases it.
enum class CoolButtonVariant { Standard, Palette };

// Mouse buttons as the control's events number them.
enum CoolMouseButton : int { kCoolLeft = 1, kCoolRight = 2, kCoolMiddle = 4 };

// What the control does in answer to an input, in order. The widget carries them out; tests
// read them without painting.
enum class CoolAction {
    Redraw,                 // clear (unless latched), caption, picture placed and recorded
    DrawUp,                 // raised edge (when borders are on)
    DrawDown,               // sunken edge (when borders are on)
    PressedFace,            // clear; caption and picture one pixel down and right
    RecordPicturePosition,  // remember where the picture is now
    ShowHoverPicture,       // the visible picture becomes the hover picture
    RestorePicture,         // the visible picture becomes the normal one again
    StartLeaveWatch,        // start watching for the pointer to leave
    StopLeaveWatch,
    RaiseClicked,
    RaiseMouseLeave,
    RaiseMouseMove,
    RaiseMouseDown,
    RaiseMouseUp,
};

using CoolActions = std::vector<CoolAction>;

// The cool button's flags and its reactions to the mouse, free of any drawing.
class CoolButtonState {
  public:
    explicit CoolButtonState(CoolButtonVariant variant = CoolButtonVariant::Standard)
        : m_variant(variant) {}

    CoolButtonVariant Variant() const { return m_variant; }
    bool Hover() const { return m_hover; }
    bool Down() const { return m_down; }
    // Palette swatches: set by every press, cleared only by the container.
    bool Pressed() const { return m_pressed; }
    void SetPressed(bool pressed) { m_pressed = pressed; }
    // A redraw wipes the old drawing except on a latched swatch, which keeps its sunken edge.
    bool RedrawClears() const { return m_variant == CoolButtonVariant::Standard || !m_pressed; }

    // `inside`: the pointer lies within the control, right and bottom edges included.
    CoolActions MouseMove(bool inside, bool hasHoverPicture);
    CoolActions MouseDown(int button);
    CoolActions MouseUp(int button, bool inside);
    // The leave watch looks at the pointer again.
    CoolActions LeaveWatchTick(bool inside);
    // Space pressed and released on a focused command button: the same face as a left press,
    // and a click on release.
    CoolActions KeyPress();
    CoolActions KeyRelease();

  private:
    CoolButtonVariant m_variant;
    bool m_hover = false;
    bool m_down = false;
    bool m_keyDown = false;
    bool m_pressed = false;
};

}  // namespace glora
