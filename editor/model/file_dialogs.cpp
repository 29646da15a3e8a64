/*
 * Turns one of the four file-dialog modes into the options the file dialog shows and enforces:
 * title text, filter list, start folder, default extension, the endings a save may write, and the
 * existence and overwrite checks. Only the open mode requires the file to exist; the three save
 * modes require the folder to exist and ask before overwriting.
 */
#include "editor/model/file_dialogs.h"

#include <utility>

#include "common/file_types.h"

namespace glora {

FileDialogOptions FileDialogOptionsFor(FileDialogMode mode, std::filesystem::path folder) {
    // The icon and cursor filters are built once because two of the cases reuse them.
    const FileFilter icon = IconFilter();
    const FileFilter cursor = CursorFilter();
    FileDialogOptions options;
    options.StartFolder = std::move(folder);
    switch (mode) {
        case FileDialogMode::kOpenIcon:
            options.TitleText = kTextOpenIconTitle;
            // A PNG picture opens as a new document.
            options.Filters = {icon, cursor, PngFilter()};
            options.FileMustExist = true;
            break;
        case FileDialogMode::kSaveIcon:
            options.Save = true;
            options.TitleText = kTextSaveIconTitle;
            options.Filters = {icon};
            options.DefaultExtension = ".ico";
            // A cursor document is saved as one under a name ending in .cur.
            options.WrittenEndings = {".ico", ".cur"};
            // The chained assignment sets both checks to true.
            options.PathMustExist = options.AskBeforeOverwrite = true;
            break;
        case FileDialogMode::kExport:
            options.Save = true;
            options.TitleText = kTextExportTitle;
            // Export offers bitmap, GIF and cursor, starts on .bmp, and lists each of the three
            // endings as one a save may write.
            options.Filters = {BitmapFilter(), GifFilter(), cursor};
            options.DefaultExtension = ".bmp";
            options.WrittenEndings = {".bmp", ".gif", ".cur"};
            options.PathMustExist = options.AskBeforeOverwrite = true;
            break;
        case FileDialogMode::kExportPng:
            options.Save = true;
            options.TitleText = kTextExportPngTitle;
            options.Filters = {PngFilter()};
            options.DefaultExtension = ".png";
            options.WrittenEndings = {".png"};
            options.PathMustExist = options.AskBeforeOverwrite = true;
            break;
    }
    return options;
}

}  // namespace glora
