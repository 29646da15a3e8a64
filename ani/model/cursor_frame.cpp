/*
 * Loads one frame file and decides whether it can go into an animated cursor. The bytes are read
 * with a size cap and parsed as an icon directory with PNG images refused; the directory must be a
 * cursor, and its first image must decode. On success the bytes stay in `out` for the writer, and
 * the first image's size and hot spot go to `shape`.
 */
#include "ani/model/cursor_frame.h"

#include <string>

#include "codec/icon_images.h"
#include "platform/icons/icon_limits.h"
#include "platform/io/byte_view.h"
#include "platform/io/file_bytes.h"

namespace glora {

Status ReadCursorFrame(const std::filesystem::path& path, std::vector<std::uint8_t>& out,
                       CursorShape* shape) {
    if (Status st = ReadFileBytes(path, out, kMaxIconFileBytes); !st) return st;
    IconOpenOptions options;
    options.AcceptPng = false;
    IconFileImages file;
    // A well-formed icon file is still refused here, because only a cursor directory carries hot
    // spots.
    if (OpenIconImages(ByteView(out), file, options) != IconOpenError::kNone || !file.IsCursor()) {
        // Clearing keeps the promise that `out` is empty on every failure, even though the file
        // was read.
        out.clear();
        return Status::Error("not a cursor file");
    }
    // A cursor loader shows the first image at its own size.
    const IconImage& shown = file.Images.front();
    if (!shown.Decoded()) {
        out.clear();
        return Status::Error(std::string("the cursor's image cannot be read: ") +
                             ImageProblemWords(shown.Problem));
    }
    // A null `shape` skips the report, as AddFramePath does when it only checks a file.
    if (shape != nullptr) *shape = {shown.Width, shown.Height, shown.HotSpotX, shown.HotSpotY};
    return Status::Ok();
}

}  // namespace glora
