#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace glora {

struct FileFilter {
    std::string Description;  // "Windows Icon (*.ico)"
    std::string Pattern;      // "*.ico"
    // The language text that names the kind in place of Description ("Windows Icon"), 0 for
    // none: the dialog shows it with the pattern.
    int DescriptionText = 0;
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
