#pragma once

#include <filesystem>

#include "common/file_dialog.h"

namespace glora {

// "Export as Linux cursor...": the command's text and its save dialog's title.
constexpr int kTextExportLinuxCursor = 307;

// The save dialog of a Linux cursor (an Xcursor file): any name, with or without an ending, since
// a theme names its cursors "left_ptr" or "watch"; asks before replacing a file.
FileDialogOptions LinuxCursorDialogOptions(std::filesystem::path startFolder = {});

}  // namespace glora
