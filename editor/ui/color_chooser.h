#pragma once

#include <functional>
#include <optional>

#include "platform/raster/surface.h"

class QWidget;

namespace glora {

// Asks for a colour, starting at `current`; nothing when cancelled. Dialogs hold one so that
// tests can answer it.
using ColorChooser = std::function<std::optional<Color>(Color current, QWidget* parent)>;

// Qt's own colour dialog (the same on every desktop), fully open, with its 16 custom colours
// reset to white for each opening.
std::optional<Color> ChooseColorWithDialog(Color current, QWidget* parent);

}  // namespace glora
