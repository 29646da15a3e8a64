/*
 * Runs the editor's Image and Colors menu commands on the icon or on its selection. OnOperand
 * chooses the target. With no selection, a rule changes the icon planes and EndWholeImage shows
 * the result, marks the change and records an undo step. With a selection, the rule changes the
 * selection's planes; a floating selection is redrawn, and a fixed one is written back and
 * recorded. Commands that only work on the whole icon commit the selection first. Commands that
 * need a dialog do nothing when the dialog is absent or cancelled.
 */
#include "editor/model/image_commands.h"

#include "editor/model/color_adjust.h"
#include "editor/model/editor.h"
#include "editor/model/effect_dialogs.h"
#include "editor/model/paste_picture.h"
#include "editor/model/plane_effects.h"
#include "editor/model/plane_selection.h"
#include "editor/model/screen_capture.h"

namespace glora {

void ImageCommands::EndWholeImage() {
    m_editor.DisplayResults();
    // A command of the Image or Colors menu that ran is a change, even where its pixels come out
    // as they were (a blank icon turned).
    m_editor.MarkChanged();
    m_editor.ClearRedo();
    m_editor.PushUndo();
}

template <typename Rule>
void ImageCommands::OnOperand(Rule rule, bool liftDrawn) {
    ToolSession& s = m_editor.EditSession();
    if (!s.HasSelection()) {
        DocumentPlanes& planes = m_editor.Planes();
        rule(planes.PicMask, planes.PicImage, /*selection=*/false);
        EndWholeImage();
        return;
    }
    // liftDrawn lets a rule lift a drawn selection off the icon first; every call in this file
    // passes false.
    if (liftDrawn && s.bDrawnSel) LiftSelection(m_editor);
    rule(s.PicSelMask, s.PicSelImage, /*selection=*/true);
    // A floating selection is not yet part of the icon, so only its display is refreshed and no
    // undo step is taken. A fixed one is written back into the planes and recorded.
    if (s.bFloatingSel) {
        ShowFloatingSelection(m_editor);
    } else {
        WriteBackSelection(m_editor);
        m_editor.ClearRedo();
        m_editor.PushUndo();
    }
}

std::array<bool, 4> ImageCommands::ReflectEnabled() const {
    const ToolSession& s = m_editor.Session();
    std::array<bool, 4> enabled{true, true, true, true};
    // Without a selection every reflection applies to the whole icon and stays enabled.
    if (!s.HasSelection()) return enabled;
    const int w = s.PicSelMask.Width();
    const int h = s.PicSelMask.Height();
    for (int i = 0; i < 4; ++i) {
        // Entry i is the i-th reflect command counted from kReflectFromRight, as IsEnabled reads
        // it. Each is checked against the selection's size in pixels.
        enabled[static_cast<std::size_t>(i)] = CanReflect(static_cast<ReflectFrom>(6 + i), w, h);
    }
    return enabled;
}

bool ImageCommands::IsEnabled(int imageIndex) const {
    // The range test relies on the four reflect commands having consecutive indexes from
    // kReflectFromRight to kReflectFromTop.
    if (imageIndex >= kReflectFromRight && imageIndex <= kReflectFromTop) {
        return ReflectEnabled()[static_cast<std::size_t>(imageIndex - kReflectFromRight)];
    }
    return true;
}

void ImageCommands::ImageAction(int index) {
    ToolSession& s = m_editor.EditSession();
    DocumentPlanes& planes = m_editor.Planes();
    switch (index) {
        case kFlipHorizontal:
        case kFlipVertical:
            OnOperand(
                [index](Surface& m, Surface& c, bool) { FlipPlanes(m, c, index == kFlipVertical); },
                false);
            break;
        case kRotateLeft:
        case kRotateRight: {
            const bool right = index == kRotateRight;
            if (!s.HasSelection()) {
                RotatePlanes(planes.PicMask, planes.PicImage, right);
                EndWholeImage();
                break;
            }
            // Turning a drawn selection lifts it first, so a turned selection always ends up
            // floating and takes no undo step here.
            if (s.bDrawnSel) LiftSelection(m_editor);
            RotatePlanes(s.PicSelMask, s.PicSelImage, right);
            // The rectangle keeps its top-left corner and swaps its sides.
            s.SelRight = s.SelLeft + s.PicSelMask.Width() * m_editor.View().CellSize;
            s.SelBottom = s.SelTop + s.PicSelMask.Height() * m_editor.View().CellSize;
            ShowFloatingSelection(m_editor);
            break;
        }
        case kReflectFromRight:
        case kReflectFromLeft:
        case kReflectFromBottom:
        case kReflectFromTop:
            // A reflection that the selection's size does not allow is ignored, even when the
            // command arrives.
            if (!IsEnabled(index)) break;
            OnOperand([index](Surface& m, Surface& c,
                              bool) { ReflectPlanes(m, c, static_cast<ReflectFrom>(index)); },
                      false);
            break;
        case kReplaceColor:
            m_editor.CommitSelection();
            // Only a true result ends the command with a change and an undo step; otherwise
            // nothing is recorded.
            if (ReplaceColorInPlanes(planes.PicMask, planes.PicImage, s.ToolColor[0],
                                     s.ToolColor[1])) {
                EndWholeImage();
            }
            break;
        case kShaderEffect:
            m_editor.CommitSelection();
            ShadePlanes(planes.PicMask, planes.PicImage);
            EndWholeImage();
            break;
        case kAddText:
            AddText();
            break;
        case kButtonize:
            m_editor.CommitSelection();
            ButtonizePlanes(planes.PicMask, planes.PicImage);
            EndWholeImage();
            break;
        default:
            break;
    }
}

void ImageCommands::ColorAction(int index) {
    switch (index) {
        case kInvertColors:
            OnOperand([](Surface& m, Surface& c, bool) { InvertPlanes(m, c); }, false);
            break;
        case kGrayScale:
            // Inside a selection the fraction is dropped, on the whole icon it is rounded.
            OnOperand([](Surface& m, Surface& c, bool selection) { GreyPlanes(m, c, selection); },
                      false);
            break;
        case kAdjustColors:
            AdjustColors();
            break;
        case kGradient:
            Gradient();
            break;
        default:
            break;
    }
}

void ImageCommands::AddText() {
    m_editor.CommitSelection();
    if (m_dialogs.text == nullptr) return;
    std::optional<TextPlanes> planes = m_dialogs.text->ChooseText(m_editor.Document().IconSize());
    // A cancelled dialog, or text with an empty mask, adds nothing.
    if (!planes || planes->mask.IsEmpty()) return;
    ToolSession& s = m_editor.EditSession();
    s.PicSelMask = std::move(planes->mask);
    s.PicSelImage = std::move(planes->image);
    // The text's planes become the selection and are placed the way a pasted picture is.
    PlacePastedSelection(m_editor);
}

void ImageCommands::AdjustColors() {
    m_editor.CommitSelection();
    if (m_dialogs.adjust == nullptr) return;
    DocumentPlanes& planes = m_editor.Planes();
    ColorAdjuster adjuster(planes.PicMask, planes.PicImage);
    // The dialog gets the adjuster and the view's icon. Only when it returns true are the adjusted
    // colours written into the colour plane and recorded.
    if (!m_dialogs.adjust->AdjustColors(adjuster, m_editor.View().PicIcon)) return;
    adjuster.ApplyTo(planes.PicImage);
    EndWholeImage();
}

void ImageCommands::Gradient() {
    // No selection is committed here: ApplyGradient commits it for a whole-image target and needs
    // the drawn selection for a selection target.
    if (m_dialogs.gradient == nullptr) return;
    GradientRequest request;
    request.iconSize = m_editor.Document().IconSize();
    request.selectionAvailable = m_editor.Session().bDrawnSel;
    if (request.selectionAvailable) {
        // The dialog is told the drawn selection's size in pixels, so that a selection gradient
        // can be rendered to fit it.
        request.selectionWidth = SelectionCellsWide(m_editor);
        request.selectionHeight = SelectionCellsHigh(m_editor);
    }
    std::optional<GradientChoice> choice = m_dialogs.gradient->ChooseGradient(request);
    if (!choice) return;
    // ApplyGradient returns false and changes nothing when the picture's size does not match its
    // target.
    ApplyGradient(m_editor, choice->picture, choice->target);
}

void ImageCommands::ScreenCapture() {
    m_editor.CommitSelection();
    if (m_dialogs.grabber == nullptr) return;
    // The grabber is asked for a square of the icon's size; when it returns nothing, the icon is
    // left unchanged.
    std::optional<Surface> pixels = m_dialogs.grabber->GrabSquare(m_editor.Document().IconSize());
    if (pixels) ApplyCapture(m_editor, *pixels);
}

Surface ImageCommands::PrintPicture() const {
    const IconDocument& document = m_editor.Document();
    // The planes are composited over white, so transparent pixels come out white.
    return CompositeOverWhite(document.PicMask, document.PicImage);
}

}  // namespace glora
