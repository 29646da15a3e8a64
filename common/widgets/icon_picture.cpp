/*
 * Renders a loaded icon into a QImage by drawing it onto a surface filled with the given
 * background colour and converting that surface.
 */
#include "common/widgets/icon_picture.h"

#include "common/widgets/surface_image.h"
#include "platform/icons/draw_icon.h"

namespace glora {

QImage IconPicture(const LoadedIcon& icon, const QColor& background, int width, int height) {
    // A width or height of 0 or below takes the icon's own, so width 0 on a 32-wide icon gives a
    // 32-pixel surface.
    Surface surface(width > 0 ? width : icon.Width(), height > 0 ? height : icon.Height(),
                    Rgb(static_cast<std::uint8_t>(background.red()),
                        static_cast<std::uint8_t>(background.green()),
                        static_cast<std::uint8_t>(background.blue())));
    DrawIconEx(surface, 0, 0, icon, 0, width, height, kDiNormal);
    return ToQImage(surface);
}

}  // namespace glora
