#pragma once

#include <string>
#include <string_view>

#include "platform/raster/surface.h"

namespace glora {

// The editor's name: its window's caption and the title of its message boxes.
inline constexpr std::string_view kEditorTitle = "Pixwright";

// The largest icon the editor makes or opens, pixels each way.
constexpr int kMaxIconSize = 256;

// The two planes of an icon image: the mask (monochrome; white = transparent bit) and the colour
// plane. Drawing commands change these and nothing else of the document.
struct DocumentPlanes {
    Surface PicMask;
    Surface PicImage;
};

// The icon being edited: its planes, the file it belongs to and whether it changed since it was
// opened or saved. The window and the commands read it; only the editor's narrow mutators change
// it, and drawing the canvas never does.
struct IconDocument : DocumentPlanes {
    // The file the document belongs to and the window's caption for it.
    std::string CurFile;
    std::string CurTitle;
    std::string Caption = std::string(kEditorTitle) + " - Untitled";
    // The image is one entry of a multi-image file: saves rewrite that entry in place.
    bool bFromTierset = false;
    // The opened image has soft edges (alpha between 0 and 255), which the planes hold only as
    // opaque or transparent: a write asks first. Cleared by a new document and by a write.
    bool bSoftEdges = false;
    // The document's file is a cursor: saves write a cursor with the file commands' hot spot (an
    // in-place rewrite keeps each image's own). Cleared by a new document and by a save to an icon.
    bool bCursorFile = false;
    bool bDirty = false;

    int IconSize() const { return PicImage.Width(); }
};

// The parts of a document's identity an open or a save sets together.
struct DocumentFile {
    std::string CurFile;
    std::string CurTitle;
    std::string Caption;
};

}  // namespace glora
