#include "editor/model/file_dialogs.h"

#include <utility>

namespace glora {

FileDialogOptions FileDialogOptionsFor(FileDialogMode mode, std::filesystem::path folder) {
    const FileFilter icon{"Windows Icon (*.ico)", "*.ico", kTextIconFilter};
    const FileFilter cursor{"Windows Cursor (*.cur)", "*.cur", kTextCursorFilter};
    FileDialogOptions options;
    options.StartFolder = std::move(folder);
    switch (mode) {
        case FileDialogMode::kOpenIcon:
            options.TitleText = kTextOpenIconTitle;
            options.Filters = {icon, cursor};
            options.FileMustExist = true;
            break;
        case FileDialogMode::kSaveIcon:
            options.Save = true;
            options.TitleText = kTextSaveIconTitle;
            options.Filters = {icon};
            options.DefaultExtension = ".ico";
            options.PathMustExist = options.AskBeforeOverwrite = true;
            break;
        case FileDialogMode::kExport:
            options.Save = true;
            options.TitleText = kTextExportTitle;
            options.Filters = {{"Windows Bitmap (*.bmp)", "*.bmp", kTextBitmapFilter},
                               {"Compuserve GIF (*.gif)", "*.gif", kTextGifFilter},
                               cursor};
            options.DefaultExtension = ".bmp";
            options.PathMustExist = options.AskBeforeOverwrite = true;
            break;
    }
    return options;
}

}  // namespace glora
