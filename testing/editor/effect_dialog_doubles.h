#pragma once

#include <optional>

#include "editor/model/color_adjust.h"
#include "editor/model/effect_dialogs.h"
#include "platform/raster/surface.h"

namespace glora::test {

// Answers every dialog of the Image, Colors and Tools menus, each like a user pressing Ok while
// `answer` holds and Cancel otherwise: the colour bars with blue raised by 100, the gradient as
// a blue picture over the whole image (the request is kept), the text as one pixel at (textX,
// textY) in `textColor` on a transparent square, and the screen as a blue square.
class ScriptedEffectDialogs final : public ColorAdjustDialog,
                                    public GradientDialog,
                                    public TextDialog,
                                    public ScreenGrabber {
  public:
    static constexpr Color kBlue = Rgb(0, 0, 255);

    bool AdjustColors(ColorAdjuster& adjuster, const Surface&) override {
        adjuster.Change(AdjBar::kBlue, 100);
        return answer;
    }
    std::optional<GradientChoice> ChooseGradient(const GradientRequest& r) override {
        request = r;
        if (!answer) return std::nullopt;
        return GradientChoice{Surface(r.iconSize, r.iconSize, kBlue), GradientTarget::kWholeImage};
    }
    std::optional<TextPlanes> ChooseText(int n) override {
        if (!answer) return std::nullopt;
        TextPlanes p{Surface(n, n, kWhite, true), Surface(n, n, kBlack)};
        p.mask.SetPixel(textX, textY, kBlack);
        p.image.SetPixel(textX, textY, textColor);
        return p;
    }
    std::optional<Surface> GrabSquare(int n) override {
        if (!answer) return std::nullopt;
        return Surface(n, n, kBlue);
    }

    bool answer = false;
    int textX = 0, textY = 0;
    Color textColor = kBlue;
    GradientRequest request;
};

}  // namespace glora::test
