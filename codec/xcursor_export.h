#pragma once

#include <filesystem>

#include "codec/message_sink.h"
#include "platform/io/byte_view.h"
#include "platform/io/status.h"

namespace glora {

// Text numbers of the programs' "Export as Linux cursor": the notice that inverse pixels were
// drawn with an outline (followed by their count) and the failure (followed by the file and the
// reason).
constexpr int kTextInversePixelsOutlined = 308;
constexpr int kTextLinuxCursorNotWritten = 309;

// What one export came to.
struct XcursorExport {
    Status status;
    int inversePixels = 0;  // drawn black with a white outline, which Xcursor cannot show
};

// The Xcursor of a .cur or .ani file's bytes (XcursorFromCursorBytes, the bytes `glora xcursor`
// writes of that file) written to `path` in one piece. A symbolic link at `path` is refused,
// never followed; read-only targets are refused by the atomic writer.
XcursorExport WriteXcursorOfCursor(ByteView cursorBytes, const std::filesystem::path& path);

// The same, telling `messages` the outcome: the failure with the file and its reason, or, once
// written, the outline notice when inverse pixels were changed. True when written.
bool ExportXcursorFile(ByteView cursorBytes, const std::filesystem::path& path,
                       MessageSink& messages);

}  // namespace glora
