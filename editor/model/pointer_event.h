#pragma once

namespace glora {

enum class PointerPhase { kDown, kMove, kUp };

// A pointer event on the canvas as the window passes it on: the point in canvas pixels (rounded
// by the model, halves to even), and for a press or release the button that changed (1 left,
// 2 right, 4 middle), for a move the buttons held as a bit mask.
struct PointerEvent {
    PointerPhase phase = PointerPhase::kMove;
    double x = 0;
    double y = 0;
    int button = 0;
};

}  // namespace glora
