#pragma once

#include <optional>

#include "editor/model/gradient.h"
#include "platform/raster/surface.h"

namespace glora {

class ColorAdjuster;

// The dialogs the Image, Colors and Tools menus open, as the commands see them. Each answers
// nothing (std::nullopt or false) when the user cancelled.

class ColorAdjustDialog {
  public:
    virtual ~ColorAdjustDialog() = default;
    // Lets the user move the bars of `adjuster` over the icon's preview; true on Ok.
    virtual bool AdjustColors(ColorAdjuster& adjuster, const Surface& preview) = 0;
};

// What the gradient dialog is asked for and what it answers.
struct GradientRequest {
    int iconSize = 32;
    // The drawn selection's size, when there is one (the "selected image only" choice).
    bool selectionAvailable = false;
    int selectionWidth = 0;
    int selectionHeight = 0;
};
struct GradientChoice {
    Surface picture;  // the gradient at exactly the target's size
    GradientTarget target = GradientTarget::kWholeImage;
};
class GradientDialog {
  public:
    virtual ~GradientDialog() = default;
    virtual std::optional<GradientChoice> ChooseGradient(const GradientRequest& request) = 0;
};

// The add-text dialog answers the text as selection planes of the icon's size.
struct TextPlanes {
    Surface mask;
    Surface image;
};
class TextDialog {
  public:
    virtual ~TextDialog() = default;
    virtual std::optional<TextPlanes> ChooseText(int iconSize) = 0;
};

// The screen capture: the n x n pixels the user chose on the screen; nothing when cancelled or
// when the screen could not be read (the grabber has told the user why).
class ScreenGrabber {
  public:
    virtual ~ScreenGrabber() = default;
    virtual std::optional<Surface> GrabSquare(int n) = 0;
};

}  // namespace glora
