#pragma once

#include <filesystem>

#include "codec/image_chooser.h"
#include "common/file_dialog.h"
#include "common/hot_spot_dialog.h"
#include "common/question_box.h"

namespace glora {

// The outside world of the editor's file commands: the file dialog, the question box, the image
// chooser and the hot-spot dialog. The window implements them with real dialogs; tests answer
// them with doubles.

// Language texts of the file dialogs' titles.
constexpr int kTextOpenIconTitle = 131;
constexpr int kTextSaveIconTitle = 143;
constexpr int kTextExportTitle = 137;
constexpr int kTextExportPngTitle = 337;

// The editor's file dialogs: what each shows and enforces, opening in `folder`.
enum class FileDialogMode { kOpenIcon, kSaveIcon, kExport, kExportPng };
FileDialogOptions FileDialogOptionsFor(FileDialogMode mode, std::filesystem::path folder = {});

}  // namespace glora
