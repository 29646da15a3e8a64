/*
 * Holds the icon's opaque pixels as integer components for the colour dialog. The constructor
 * takes a snapshot, Change applies each bar's step to a running copy and updates a 0 .. 255
 * result, and Preview or ApplyTo write that result out. Reset returns the running copy, the result
 * and all four bars to their starting state.
 */
#include "editor/model/color_adjust.h"

#include <algorithm>

namespace glora {

// The width sets the row length n, so index i stands for pixel (i % n, i / n).
ColorAdjuster::ColorAdjuster(const Surface& mask, const Surface& image) : m_size(image.Width()) {
    const int n = m_size;
    m_original.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(image.Height()));
    std::size_t i = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < n; ++x, ++i) {
            // Any mask pixel that is not black is marked transparent and is skipped by every later
            // step.
            if (mask.GetPixel(x, y) != kBlack) {
                m_original[i] = {kAdjTransparent, kAdjTransparent, kAdjTransparent};
            } else {
                const Color c = image.GetPixel(x, y);
                m_original[i] = {RedOf(c), GreenOf(c), BlueOf(c)};
            }
        }
    }
    m_running = m_result = m_original;
}

bool ColorAdjuster::Change(AdjBar bar, int value) {
    value = std::clamp(value, kAdjBarMin, kAdjBarMax);
    int& last = m_bars[static_cast<std::size_t>(bar)];
    // Clamping first means that moving past 255 and then further does nothing the second time.
    if (value == last) return false;
    // Only the difference from the bar's last value is applied. Brightness 0 → 250 on a component
    // of 100 makes running 350 and result 255. Moving back to 0 makes running 100 and result 100
    // again.
    const int delta = value - last;
    last = value;
    const bool red = bar == AdjBar::kBrightness || bar == AdjBar::kRed;
    const bool green = bar == AdjBar::kBrightness || bar == AdjBar::kGreen;
    const bool blue = bar == AdjBar::kBrightness || bar == AdjBar::kBlue;
    for (std::size_t i = 0; i < m_running.size(); ++i) {
        // The transparent mark is checked on the original, because the running values may have
        // drifted anywhere.
        if (m_original[i].r == kAdjTransparent) continue;
        AdjPixel& run = m_running[i];
        AdjPixel& out = m_result[i];
        // The running component takes the unclamped sum and the result takes the clamped copy.
        // Only the channels of the moved bar are touched.
        if (red) out.r = std::clamp(run.r += delta, 0, 255);
        if (green) out.g = std::clamp(run.g += delta, 0, 255);
        if (blue) out.b = std::clamp(run.b += delta, 0, 255);
    }
    return true;
}

void ColorAdjuster::Reset() {
    m_running = m_result = m_original;
    m_bars = {};
}

Surface ColorAdjuster::Preview(const Surface& base) const {
    // The base is copied, so the caller's preview is left as it was. Transparent pixels keep the
    // base's colour.
    Surface out = base;
    const int n = m_size;
    for (std::size_t i = 0; i < m_result.size(); ++i) {
        const AdjPixel& p = m_result[i];
        if (p.r == kAdjTransparent) continue;
        out.SetPixel(static_cast<int>(i) % n, static_cast<int>(i) / n,
                     Rgb(static_cast<std::uint8_t>(p.r), static_cast<std::uint8_t>(p.g),
                         static_cast<std::uint8_t>(p.b)));
    }
    return out;
}

void ColorAdjuster::ApplyTo(Surface& image) const {
    const int n = m_size;
    for (std::size_t i = 0; i < m_result.size(); ++i) {
        const AdjPixel& p = m_result[i];
        if (p.r == kAdjTransparent) continue;
        image.SetPixel(static_cast<int>(i) % n, static_cast<int>(i) / n,
                       Rgb(static_cast<std::uint8_t>(p.r), static_cast<std::uint8_t>(p.g),
                           static_cast<std::uint8_t>(p.b)));
    }
}

}  // namespace glora
