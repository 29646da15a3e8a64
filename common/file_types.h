#pragma once

#include "common/file_dialog.h"

namespace glora {

inline constexpr int kTextPngFilter = 330;

// The kinds of file the suite's dialogs offer, named in the chosen language.
inline FileFilter IconFilter() {
    return {"Windows Icon (*.ico)", "*.ico", kTextIconFilter};
}
inline FileFilter BitmapFilter() {
    return {"Windows Bitmap (*.bmp)", "*.bmp", kTextBitmapFilter};
}
inline FileFilter GifFilter() {
    return {"Compuserve GIF (*.gif)", "*.gif", kTextGifFilter};
}
inline FileFilter CursorFilter() {
    return {"Windows Cursor (*.cur)", "*.cur", kTextCursorFilter};
}
inline FileFilter PngFilter() {
    return {"PNG Picture (*.png)", "*.png", kTextPngFilter};
}
inline FileFilter AnimatedCursorFilter() {
    return {"Windows Animated Cursor (*.ani)", "*.ani", kTextAnimatedCursorFilter};
}

}  // namespace glora
