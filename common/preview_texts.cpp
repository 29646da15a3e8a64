#include "common/preview_texts.h"

#include <cmath>

namespace glora {
namespace {

std::string AtLeastTwoDigits(std::uint64_t n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

// A number as the preview shows it: a leading blank where a minus sign would stand.
std::string SignedNumber(int n) {
    return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -static_cast<long long>(n) : n);
}

}  // namespace

std::array<std::string, 3> PreviewLines(const std::optional<PreviewFacts>& facts) {
    if (!facts) return {"Size :     N/A", "Height :   N/A", "Width :    N/A"};
    const auto kb =
        static_cast<std::uint64_t>(std::nearbyint(static_cast<double>(facts->FileBytes) / 1024.0));
    return {"Size :     " + AtLeastTwoDigits(kb) + " Kb",
            "Height :  " + SignedNumber(facts->Height) + " Pixels",
            "Width :   " + SignedNumber(facts->Width) + " Pixels"};
}

PreviewSize FitPreview(int width, int height, int box) {
    if (width <= 0 || height <= 0) return {0, 0};
    if (width >= height) {
        return {box, static_cast<int>(std::nearbyint(static_cast<double>(box) * height / width))};
    }
    return {static_cast<int>(std::nearbyint(static_cast<double>(box) * width / height)), box};
}

}  // namespace glora
