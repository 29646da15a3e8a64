#include "ani/model/cursor_frame.h"

#include "platform/icons/icon_file.h"
#include "platform/icons/picture_loader.h"
#include "platform/io/byte_view.h"
#include "platform/io/file_bytes.h"

namespace glora {

Status ReadCursorFrame(const std::filesystem::path& path, std::vector<std::uint8_t>& out) {
    if (Status st = ReadFileBytes(path, out, kMaxFrameFileBytes); !st) return st;
    const ByteView bytes(out);
    IconGroup group;
    if (!LooksLikeIconFile(bytes) || !ParseIconFile(bytes, group) || !group.isCursor ||
        group.entries.empty()) {
        out.clear();
        return Status::Error("not a cursor file");
    }
    LoadedIcon picture;
    if (Status st = LoadPictureBytes(bytes, picture); !st) {
        out.clear();
        return Status::Error("the cursor's image cannot be read: " + st.reason);
    }
    return Status::Ok();
}

}  // namespace glora
