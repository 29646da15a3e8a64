#pragma once

#include <filesystem>

#include "codec/image_list.h"
#include "common/file_dialog.h"
#include "common/hot_spot_dialog.h"
#include "common/question_box.h"
#include "platform/raster/surface.h"

namespace glora {

// The outside world of the editor's file commands: the file dialog, the question box, the image
// chooser and the hot-spot dialog. The window implements them with real dialogs; tests answer
// them with doubles.

// Language texts of the file dialogs' titles.
constexpr int kTextOpenIconTitle = 131;
constexpr int kTextSaveIconTitle = 143;
constexpr int kTextExportTitle = 137;

// The editor's three file dialogs: what each shows and enforces, opening in `folder`.
enum class FileDialogMode { kOpenIcon, kSaveIcon, kExport };
FileDialogOptions FileDialogOptionsFor(FileDialogMode mode, std::filesystem::path folder = {});

// A decoded image of the list, for the chooser's preview.
struct ChooserPreviewPlanes {
    Surface Mask;   // monochrome, white = transparent
    Surface Color;  // the colour plane
};

// Decodes list items for the chooser's preview; a false answer means no preview (the decoder
// has shown why).
class ChooserPreviewSource {
  public:
    virtual ~ChooserPreviewSource() = default;
    virtual bool DecodePreview(int item, ChooserPreviewPlanes& out) = 0;
};

// The image chooser: shown modally with the list of a multi-image file (its first line
// selected). It asks `preview` for each selected line and answers the line the user opened, or
// -1 when nothing was picked.
class ImageChooser {
  public:
    virtual ~ImageChooser() = default;
    virtual int ChooseImage(const IconImageList& list, ChooserPreviewSource& preview) = 0;
};

}  // namespace glora
