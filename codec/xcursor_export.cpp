/*
 * Converts a Windows .cur or .ani file's bytes into an Xcursor file and writes it in one piece. A
 * link at the target is refused, the images are built and encoded, and then the bytes are written
 * atomically. ExportXcursorFile wraps this and reports the outcome to a MessageSink.
 */
#include "codec/xcursor_export.h"

#include <string>
#include <system_error>
#include <vector>

#include "codec/cursor_to_xcursor.h"
#include "codec/xcursor.h"
#include "platform/io/atomic_file.h"

namespace glora {

XcursorExport WriteXcursorOfCursor(ByteView cursorBytes, const std::filesystem::path& path) {
    XcursorExport out;
    std::error_code ec;
    // The atomic writer replaces the file a link names; an export is never meant to reach there.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) {
        out.status = Status::Error("the name is a link");
        return out;
    }
    XcursorBuild build;
    // The empty braces take the builder's default options.
    if (Status st = XcursorFromCursorBytes(cursorBytes, {}, build); !st) {
        out.status = st;
        return out;
    }
    const std::vector<std::uint8_t> bytes = EncodeXcursor(build.images);
    // EncodeXcursor returns an empty result when an image does not fit the format or the file
    // would pass 4 GiB.
    if (bytes.empty()) {
        out.status = Status::Error("the images do not fit an Xcursor file");
        return out;
    }
    out.status = WriteFileAtomically(path, bytes);
    // The inverse count is kept only after a successful write, so a failed export never shows the
    // outline notice.
    if (out.status) out.inversePixels = build.inversePixels;
    return out;
}

bool ExportXcursorFile(ByteView cursorBytes, const std::filesystem::path& path,
                       MessageSink& messages) {
    const XcursorExport done = WriteXcursorOfCursor(cursorBytes, path);
    if (!done.status) {
        // The failure text is followed by a blank line, the path and the reason.
        messages.ShowMessage(kTextLinuxCursorNotWritten,
                             "\n\n" + path.string() + ": " + done.status.reason,
                             MessageIcon::kStop);
        return false;
    }
    // The outline notice is shown only when at least one inverse pixel was changed.
    if (done.inversePixels > 0) {
        messages.ShowMessage(kTextInversePixelsOutlined, " " + std::to_string(done.inversePixels),
                             MessageIcon::kInformation);
    }
    return true;
}

}  // namespace glora
