#include "codec/icon_open.h"

#include "codec/icon_reader.h"
#include "platform/io/file_bytes.h"

namespace glora {

Status ReadIconFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
    if (Status read = ReadFileBytes(path, bytes, kMaxIconFileBytes); !read) return read;
    if (bytes.empty()) return Status::Error(StatusCode::kEmpty, "the file is empty");
    if (!IsIconFile(ByteView(bytes))) {
        return Status::Error(StatusCode::kNotAnIcon, "the file is not an icon");
    }
    return Status::Ok();
}

}  // namespace glora
