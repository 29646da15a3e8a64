#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace glora {

// Text from outside (file names, names and texts stored in files) made safe to print on a
// terminal: control characters (C0, DEL and the C1 range U+0080..U+009F, which a terminal may
// take for commands) and bytes that are not valid UTF-8 are written as escapes ("\n", "\r",
// "\t", "\e", "\xNN", "\u009b"), and a backslash as "\\", so nothing can move the cursor, set a
// title or fake a line, and every escape reads back unambiguously. Valid UTF-8 stays as it is.
std::string TerminalText(std::string_view text);
std::string TerminalPath(const std::filesystem::path& path);

// The length of the valid UTF-8 sequence starting at text[i], or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

}  // namespace glora
