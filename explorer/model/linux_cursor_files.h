#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace glora {

// The explorer's "Linux cursors" kind: the desktop's own cursor files, found by their content
// ("Xcur"), since a theme names them without an ending ("left_ptr", "watch").
inline constexpr const char* kLinuxCursorKind = "xcursor";

// True when `kinds` holds the Linux cursor kind.
bool WantsLinuxCursors(std::span<const std::string> kinds);

// True when the file starts with the Xcursor magic; only its first bytes are read.
bool IsXcursorFile(const std::filesystem::path& file);

// A theme names one cursor many times by symbolic links beside it ("arrow" -> "left_ptr"): true
// for a link whose target is a file in the same folder, listed under its own name already. A
// link to another folder's file is the only name of that cursor here and is kept.
bool IsAliasInFolder(const std::filesystem::path& file);

// A file the Linux cursor kind takes: an Xcursor that is not such an alias.
bool IsListedLinuxCursor(const std::filesystem::path& file);

}  // namespace glora
