/*
 * Reads an icon file whole, up to kMaxIconFileBytes, and checks that its start is an icon
 * directory, or a cursor directory when `kinds` allows it. Each refusal is turned into a Status
 * code.
 */
#include "codec/icon_open.h"

#include "codec/icon_reader.h"
#include "platform/io/file_bytes.h"

namespace glora {

Status ReadIconFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                    IconKinds kinds) {
    if (Status read = ReadFileBytes(path, bytes, kMaxIconFileBytes); !read) return read;
    if (bytes.empty()) return Status::Error(StatusCode::kEmpty, "the file is empty");
    const ByteView file(bytes);
    // The cursor test comes first because IsIconFile accepts only idType 1. On kNotAnIcon, `bytes`
    // still holds the file.
    if (kinds == IconKinds::kIconsAndCursors && IsCursorFile(file)) return Status::Ok();
    if (!IsIconFile(file)) {
        return Status::Error(StatusCode::kNotAnIcon, kinds == IconKinds::kIconsOnly
                                                         ? "the file is not an icon"
                                                         : "the file is not an icon or cursor");
    }
    return Status::Ok();
}

}  // namespace glora
