/*
 * Turns the cool button's mouse and key inputs into ordered lists of actions for the widget to
 * carry out, keeping the hover, mouse-down, key-down and latched flags between calls. The leave
 * watch started on entry is what later clears hover through LeaveWatchTick, and MouseUp only
 * answers while hover is still set.
 */
#include "common/widgets/cool_button_state.h"

namespace glora {

CoolActions CoolButtonState::MouseMove(bool inside, bool hasHoverPicture) {
    // One MouseMove event per entry: nothing while already hovering.
    if (!inside || m_hover) return {};
    CoolActions out;
    m_hover = true;
    if (hasHoverPicture) {
        out.push_back(CoolAction::ShowHoverPicture);
        out.push_back(CoolAction::Redraw);
    }
    if (m_down) {
        out.push_back(CoolAction::PressedFace);
        out.push_back(CoolAction::DrawDown);
    } else if (m_variant == CoolButtonVariant::Standard || !m_pressed) {
        out.push_back(CoolAction::DrawUp);
    }
    out.push_back(CoolAction::StartLeaveWatch);
    out.push_back(CoolAction::RaiseMouseMove);
    return out;
}

CoolActions CoolButtonState::MouseDown(int button) {
    CoolActions out;
    // A swatch takes any mouse button, while a standard button is pressed only by the left one.
    // Every button still raises the event.
    if (m_variant == CoolButtonVariant::Palette || button == kCoolLeft) {
        out = {CoolAction::RecordPicturePosition, CoolAction::PressedFace, CoolAction::DrawDown};
        m_down = true;
    }
    out.push_back(CoolAction::RaiseMouseDown);
    if (m_variant == CoolButtonVariant::Palette) m_pressed = true;
    return out;
}

CoolActions CoolButtonState::MouseUp(int button, bool inside) {
    // Cleared first, so a release outside the control still ends the press.
    m_down = false;
    if (m_variant == CoolButtonVariant::Palette) return {};
    if (!inside || !m_hover) return {};
    CoolActions out;
    if (button == kCoolLeft) {
        out = {CoolAction::Redraw, CoolAction::DrawUp, CoolAction::RaiseClicked};
    }
    out.push_back(CoolAction::RaiseMouseUp);
    return out;
}

CoolActions CoolButtonState::LeaveWatchTick(bool inside) {
    if (inside || !m_hover) return {};
    m_hover = false;
    return {CoolAction::RestorePicture, CoolAction::RaiseMouseLeave, CoolAction::Redraw,
            CoolAction::StopLeaveWatch};
}

CoolActions CoolButtonState::KeyPress() {
    if (m_keyDown || m_down) return {};
    m_keyDown = true;
    return {CoolAction::RecordPicturePosition, CoolAction::PressedFace, CoolAction::DrawDown};
}

CoolActions CoolButtonState::KeyRelease() {
    if (!m_keyDown) return {};
    m_keyDown = false;
    CoolActions out{CoolAction::Redraw};
    if (m_hover) out.push_back(CoolAction::DrawUp);
    out.push_back(CoolAction::RaiseClicked);
    return out;
}

}  // namespace glora
