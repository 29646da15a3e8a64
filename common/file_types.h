#pragma once

#include "common/file_dialog.h"

namespace glora {

// The kinds of file the suite's dialogs offer, named in the chosen language ("Windows Icon"),
// the dialog adding the pattern.
inline constexpr int kTextTypeIcon = 306;
inline constexpr int kTextTypeBitmap = 307;
inline constexpr int kTextTypeGif = 308;
inline constexpr int kTextTypeCursor = 309;
inline constexpr int kTextTypeAnimatedCursor = 310;

inline FileFilter IconFilter() {
    return {"Windows Icon (*.ico)", "*.ico", kTextTypeIcon};
}
inline FileFilter BitmapFilter() {
    return {"Windows Bitmap (*.bmp)", "*.bmp", kTextTypeBitmap};
}
inline FileFilter GifFilter() {
    return {"Compuserve GIF (*.gif)", "*.gif", kTextTypeGif};
}
inline FileFilter CursorFilter() {
    return {"Windows Cursor (*.cur)", "*.cur", kTextTypeCursor};
}
inline FileFilter AnimatedCursorFilter() {
    return {"Windows Animated Cursor (*.ani)", "*.ani", kTextTypeAnimatedCursor};
}

}  // namespace glora
