#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace glora {

// The file kinds' names in the language files, as filters show them ("Windows Icon (*.ico)").
inline constexpr int kTextIconFilter = 207;
inline constexpr int kTextBitmapFilter = 208;
inline constexpr int kTextGifFilter = 209;
inline constexpr int kTextCursorFilter = 210;
inline constexpr int kTextAnimatedCursorFilter = 211;
inline constexpr int kTextAllFilesFilter = 212;

struct FileFilter {
    std::string Description;  // "Windows Icon (*.ico)"
    std::string Pattern;      // "*.ico"
    // The description's language text, shown in its place when the language file has it (its
    // pattern in parentheses, as the description's).
    int Text = 0;
};

// What a file dialog shows and enforces. A program describes each of its dialogs with these and
// keeps its own names for them.
struct FileDialogOptions {
    bool Save = false;                  // a save dialog (else an open dialog)
    int TitleText = 0;                  // language text of the title
    std::vector<FileFilter> Filters;    // the first is selected
    std::string DefaultExtension;       // ".ico", ".bmp", or empty
    std::filesystem::path StartFolder;  // where the dialog opens; empty for the default
    bool FileMustExist = false;
    bool PathMustExist = false;
    bool AskBeforeOverwrite = false;
    bool Folder = false;  // choose a folder: the answer's Path is the folder
    // The endings (".ico") a save writes: a typed name with another ending is refused with a
    // message naming these, and the dialog stays open for another pick. Empty: any name.
    std::vector<std::string> WrittenEndings;
};

// A save dialog for one kind of file: a new name is the usual answer, and an existing file is
// replaced only when the user agrees.
inline FileDialogOptions SaveOneKindOptions(int titleText, FileFilter filter,
                                            std::string defaultExtension) {
    FileDialogOptions options;
    options.Save = true;
    options.TitleText = titleText;
    options.Filters = {std::move(filter)};
    options.DefaultExtension = std::move(defaultExtension);
    options.WrittenEndings = {options.DefaultExtension};
    options.PathMustExist = true;
    options.AskBeforeOverwrite = true;
    return options;
}

struct FileDialogResult {
    bool Ok = false;      // true only when the user confirmed
    std::string Path;     // full path
    std::string Title;    // the file-name part
    int FilterIndex = 0;  // the filter in force when the dialog closed
};

// A file chooser behind an interface, so the commands that ask for a file can be tested.
class FileDialog {
  public:
    virtual ~FileDialog() = default;
    virtual FileDialogResult Show(const FileDialogOptions& options) = 0;
};

}  // namespace glora
