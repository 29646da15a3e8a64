/*
 * Implements the button's mouse states. MouseMove acts only on entering and leaving, MouseDown
 * chooses between the arrow and the main part, and MouseUp raises the click and always ends idle.
 * Each change is followed by a host Redraw, so the host draws from the state as it stands.
 */
#include "common/widgets/tool_button_state.h"

namespace glora {

namespace {
constexpr int kLeft = 1;
constexpr int kRight = 2;

// A press on the arrow part, or up to two pixels left of it, opens the chooser.
bool OnArrow(int x, int partWidth) {
    // With partWidth 27, x = 25 and above count, so two pixels of the main part act as arrow.
    return x > partWidth - 3;
}
}  // namespace

int ToolButtonState::PictureOffset() const {
    if (m_value) return 1;
    // Over is 0 and Pressed is 1, so only a pressed main part shifts the picture; idle (-1) gives
    // 0.
    return m_curButPres == kButOver || m_curButPres == kButPressed ? m_curButPres : 0;
}

void ToolButtonState::MouseMove(ToolButtonHost& host, bool over, int x, bool leftDown,
                                int controlWidth) {
    if (over) {
        // Only entering from idle acts; moves inside the button change nothing.
        if (m_curButPres != kButIdle) return;
        m_curButPres = kButOver;
        host.Capture(true);
        if (!leftDown) {
            m_curButPres = kButOver;
            m_arrowPressed = false;
        } else if (m_dropDown) {
            m_arrowPressed = OnArrow(x, PartWidth(controlWidth));
            // Entering with the left button held over the arrow sinks only the arrow, and the main
            // part stays Over.
            m_curButPres = m_arrowPressed ? kButOver : kButPressed;
        } else {
            m_curButPres = kButPressed;
        }
        host.Redraw();
        return;
    }
    if (m_curButPres < 0) return;
    m_curButPres = kButIdle;
    m_arrowPressed = false;
    host.Capture(false);
    host.Redraw();
}

void ToolButtonState::MouseDown(ToolButtonHost& host, int button, int x, int controlWidth) {
    if (button != kLeft) return;
    // The arrow fires on the press and returns to idle, so the release finds nothing pressed and
    // raises no click.
    if (m_dropDown && OnArrow(x, PartWidth(controlWidth))) {
        m_arrowPressed = true;
        host.Redraw();
        host.FlushPaint();
        // ArrowPressed is still true while the handlers run.
        host.RaiseDropDownClick();
        m_arrowPressed = false;
        m_curButPres = kButIdle;
    } else {
        m_arrowPressed = false;
        m_curButPres = kButPressed;
    }
    host.Redraw();
}

void ToolButtonState::MouseUp(ToolButtonHost& host, int button) {
    if (button == kRight) {
        host.RaiseRightPress();
    } else if (m_curButPres == kButPressed) {
        if (!m_value) {
            // The value is latched before ChangeVal and Click so that their handlers see value()
            // true.
            host.LatchValue();
            host.RaiseChangeVal();
        }
        host.RaiseClick();
        host.FocusParent();
    }
    m_arrowPressed = false;
    m_curButPres = kButIdle;
    host.Redraw();
}

}  // namespace glora
