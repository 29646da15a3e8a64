#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "codec/image_list.h"
#include "platform/raster/surface.h"

namespace glora {

// The outside world of the editor's file commands: the file dialog, the question box, the image
// chooser and the hot-spot dialog. The window implements them with real dialogs; tests answer
// them with doubles.

// Language texts of the file dialogs' titles.
constexpr int kTextOpenIconTitle = 131;
constexpr int kTextSaveIconTitle = 143;
constexpr int kTextExportTitle = 137;

enum class FileDialogMode { kOpenIcon, kSaveIcon, kExport };

struct FileFilter {
    std::string Description;  // "Windows Icon (*.ico)"
    std::string Pattern;      // "*.ico"
};

// What a file dialog of one mode shows and enforces.
struct FileDialogOptions {
    bool Save = false;                // a save dialog (else an open dialog)
    int TitleText = 0;                // language text of the title
    std::vector<FileFilter> Filters;  // the first is selected
    std::string DefaultExtension;     // ".ico", ".bmp", or empty
    bool FileMustExist = false;
    bool PathMustExist = false;
    bool AskBeforeOverwrite = false;
};
FileDialogOptions FileDialogOptionsFor(FileDialogMode mode);

struct FileDialogResult {
    bool Ok = false;      // true only when the user confirmed
    std::string Path;     // full path
    std::string Title;    // the file-name part
    int FilterIndex = 0;  // the filter in force when the dialog closed
};

class FileDialog {
  public:
    virtual ~FileDialog() = default;
    // Shows the dialog of `mode` starting in `folder`.
    virtual FileDialogResult Show(FileDialogMode mode, const std::filesystem::path& folder) = 0;
};

enum class QuestionAnswer { kYes, kNo, kCancel };

// A question with Yes, No and Cancel, the question icon and the program's title: text
// `textNumber` followed by `suffix`.
class QuestionBox {
  public:
    virtual ~QuestionBox() = default;
    virtual QuestionAnswer AskYesNoCancel(int textNumber, std::string_view suffix) = 0;
};

// A decoded image of the list, for the chooser's preview.
struct ChooserPreviewPlanes {
    Surface Mask;   // monochrome, white = transparent
    Surface Color;  // the colour plane
};

// Decodes list items for the chooser's preview; a false answer means no preview (an image the
// editor cannot open gives none and says nothing; a failed decode has shown why).
class ChooserPreviewSource {
  public:
    virtual ~ChooserPreviewSource() = default;
    virtual bool DecodePreview(int item, ChooserPreviewPlanes& out) = 0;
    // Asked when the user opens `item`: false, after saying why, for an image the editor cannot
    // open; the chooser then stays.
    virtual bool ConfirmOpen(int item) = 0;
};

// The image chooser: shown modally with the list of a multi-image file (its first editable
// line selected; lines the editor cannot open shown but not opened). It asks `preview` for each
// selected line and answers the line the user opened, or -1 when nothing was picked.
class ImageChooser {
  public:
    virtual ~ImageChooser() = default;
    virtual int ChooseImage(const IconImageList& list, ChooserPreviewSource& preview) = 0;
};

// The cursor hot-spot dialog, shown before a cursor export. Answers false when cancelled;
// otherwise `x` and `y` hold the chosen pixel.
class HotSpotDialog {
  public:
    virtual ~HotSpotDialog() = default;
    virtual bool ChooseHotSpot(const Surface& mask, const Surface& image, int maxCoord,
                               std::int16_t& x, std::int16_t& y) = 0;
};

}  // namespace glora
