#pragma once

#include <array>
#include <vector>

#include "platform/raster/surface.h"

namespace glora {

// Components of one pixel while colours are adjusted; kAdjTransparent in all three marks a pixel
// that is not opaque and is left alone.
struct AdjPixel {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const AdjPixel&, const AdjPixel&) = default;
};
constexpr int kAdjTransparent = 1000;

// The four bars of the colour adjustment: brightness moves all three components.
enum class AdjBar { kBrightness = 0, kRed = 1, kGreen = 2, kBlue = 3 };
constexpr int kAdjBarMin = -255;
constexpr int kAdjBarMax = 255;
constexpr int kAdjBarStep = 5;

// The colour adjustment of the whole icon, row by row (index y * n + x). Each bar change adds
// its real size to the running components, which are unlimited, and the result is the running
// value kept to 0 .. 255: moving a bar away and back gives the original colours again.
class ColorAdjuster {
  public:
    ColorAdjuster(const Surface& mask, const Surface& image);

    // A bar moved to `value` (kept to -255 .. 255). False when it already had that value.
    bool Change(AdjBar bar, int value);
    // Back to the original colours with every bar at 0.
    void Reset();

    int BarValue(AdjBar bar) const { return m_bars[static_cast<std::size_t>(bar)]; }
    int Size() const { return m_size; }
    const std::vector<AdjPixel>& Original() const { return m_original; }
    const std::vector<AdjPixel>& Result() const { return m_result; }

    // The 1:1 preview: `base` (the icon's preview) with every opaque pixel in its result colour.
    Surface Preview(const Surface& base) const;
    // Writes the result colours of the opaque pixels into the colour plane.
    void ApplyTo(Surface& image) const;

  private:
    int m_size = 0;
    std::vector<AdjPixel> m_original;
    std::vector<AdjPixel> m_running;
    std::vector<AdjPixel> m_result;
    std::array<int, 4> m_bars{};
};

}  // namespace glora
