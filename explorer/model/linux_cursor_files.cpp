/*
 * Decides which files the Linux cursor kind takes: a file counts when its first four bytes pass
 * the Xcursor check and it is not a symbolic link to a file in its own folder.
 */
#include "explorer/model/linux_cursor_files.h"

#include <algorithm>
#include <fstream>

#include "platform/icons/xcursor_file.h"

namespace glora {

bool WantsLinuxCursors(std::span<const std::string> kinds) {
    return std::find(kinds.begin(), kinds.end(), kLinuxCursorKind) != kinds.end();
}

bool IsXcursorFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::uint8_t head[4] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    // A file that cannot be opened, or holds fewer than four bytes, reads short and is never taken
    // as an Xcursor.
    return in.gcount() == sizeof head && LooksLikeXcursor(ByteView(head, sizeof head));
}

bool IsAliasInFolder(const std::filesystem::path& file) {
    std::error_code ec;
    // Any error from symlink_status or canonical makes the file count as no alias, so it stays
    // listed.
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) return false;
    const std::filesystem::path target = std::filesystem::canonical(file, ec);
    if (ec) return false;
    // Both sides are made canonical so that relative links and links through other links compare
    // by their real folder.
    const std::filesystem::path folder = std::filesystem::canonical(file.parent_path(), ec);
    return !ec && target.parent_path() == folder;
}

bool IsListedLinuxCursor(const std::filesystem::path& file) {
    return !IsAliasInFolder(file) && IsXcursorFile(file);
}

}  // namespace glora
