/*
 * Builds the save dialog for an Xcursor file, opening in `startFolder`.
 */
#include "common/linux_cursor_dialog.h"

#include <utility>

namespace glora {

FileDialogOptions LinuxCursorDialogOptions(std::filesystem::path startFolder) {
    FileDialogOptions options =
        SaveOneKindOptions(kTextExportLinuxCursor, {"Xcursor (*)", "*"}, "");
    options.StartFolder = std::move(startFolder);
    return options;
}

}  // namespace glora
