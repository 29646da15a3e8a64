#pragma once

#include <QColor>
#include <QImage>

#include "platform/icons/loaded_icon.h"

namespace glora {

// An icon as a window shows it: its first step drawn at `width` x `height` (0: its own width or
// height) over a solid `background`, so masked and alpha pixels show that colour.
QImage IconPicture(const LoadedIcon& icon, const QColor& background, int width = 0, int height = 0);

}  // namespace glora
