#pragma once

#include <array>

#include "platform/raster/surface.h"

namespace glora {

class ColorAdjustDialog;
class Editor;
class GradientDialog;
class ScreenGrabber;
class TextDialog;

// Items of the Image menu (`MnuImageAction`) and the Colors menu (`MnuColorAction`) by index.
enum ImageAction : int {
    kFlipHorizontal = 0,
    kFlipVertical = 1,
    kRotateLeft = 3,
    kRotateRight = 4,
    kReflectFromRight = 6,
    kReflectFromLeft = 7,
    kReflectFromBottom = 8,
    kReflectFromTop = 9,
    kReplaceColor = 11,
    kShaderEffect = 12,
    kAddText = 14,
    kButtonize = 16,
};
enum ColorAction : int {
    kInvertColors = 0,
    kGrayScale = 1,
    kAdjustColors = 2,
    kGradient = 4,
};

// The dialogs the commands open; any may be null (its command then does nothing).
struct EffectDialogs {
    ColorAdjustDialog* adjust = nullptr;
    GradientDialog* gradient = nullptr;
    TextDialog* text = nullptr;
    ScreenGrabber* grabber = nullptr;
};

// The Image and Colors menus and the screen capture. Transforms and the two colour filters act on
// the selection when there is one (a drawn selection is written back and stays drawn, a floating
// one stays floating), else on the whole icon; the other commands commit a selection first.
// Every command that stores an undo step also empties the redo list.
class ImageCommands {
  public:
    explicit ImageCommands(Editor& editor) : m_editor(editor) {}
    void SetDialogs(const EffectDialogs& dialogs) { m_dialogs = dialogs; }

    void ImageAction(int index);
    void ColorAction(int index);
    void ScreenCapture();

    // The four reflect items (6 to 9) as the Image menu shows them: with a selection, left-right
    // needs an even width and top-bottom an even height.
    std::array<bool, 4> ReflectEnabled() const;
    bool IsEnabled(int imageIndex) const;

    // The icon over white, as it is printed.
    Surface PrintPicture() const;

  private:
    // Runs a pixel rule on the selection planes or the image planes and ends as each needs.
    template <typename Rule>
    void OnOperand(Rule rule, bool liftDrawn);
    void EndWholeImage();
    void AddText();
    void AdjustColors();
    void Gradient();

    Editor& m_editor;
    EffectDialogs m_dialogs;
};

}  // namespace glora
