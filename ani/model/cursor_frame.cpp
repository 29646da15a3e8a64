#include "ani/model/cursor_frame.h"

#include <string>

#include "platform/icons/icon_file.h"
#include "platform/icons/picture_loader.h"
#include "platform/io/byte_view.h"
#include "platform/io/file_bytes.h"

namespace glora {

Status ReadCursorFrame(const std::filesystem::path& path, std::vector<std::uint8_t>& out,
                       CursorShape* shape) {
    if (Status st = ReadFileBytes(path, out, kMaxFrameFileBytes); !st) return st;
    const ByteView bytes(out);
    IconGroup group;
    if (!LooksLikeIconFile(bytes) || !ParseIconFile(bytes, group) || !group.isCursor ||
        group.entries.empty()) {
        out.clear();
        return Status::Error("not a cursor file");
    }
    LoadedIcon picture;
    if (Status st = LoadPictureBytes(bytes, picture); !st || picture.IsEmpty()) {
        out.clear();
        return Status::Error("the cursor's image cannot be read" +
                             (st ? std::string() : ": " + st.reason));
    }
    if (shape != nullptr) {
        const LoadedFrame& shown = picture.frames.front();
        *shape = {picture.Width(), picture.Height(), shown.hotspotX, shown.hotspotY};
    }
    return Status::Ok();
}

}  // namespace glora
