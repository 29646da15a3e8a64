#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/status.h"

namespace glora {

// Private-profile (INI) files: "[section]" lines open a section, "key=value" lines inside it
// hold the values, lines starting with ";" are comments. Section and key names match without
// regard to ASCII case and the first match wins: the first section of that name, and in it the
// first line with that key. Texts are bytes; no code page is applied here.

// The longest value a read returns; longer values are cut (the reader's buffer holds 255
// characters including the terminator).
inline constexpr std::size_t kProfileValueMax = 254;

// The value of `key` in `section` of the profile text `text`, blanks around it removed and one
// pair of matching enclosing quotes (" or ') dropped; not cut. Nothing when the section or the
// key is missing. A UTF-8 byte-order mark at the start of the text is skipped.
std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);

// Reads one value of a profile file, cut to kProfileValueMax bytes. A missing or unreadable
// file, section or key gives `defaultValue` (cut the same way).
std::string ReadIni(const std::filesystem::path& path, std::string_view section,
                    std::string_view key, std::string_view defaultValue);

// The profile text with `key` of `section` set to `value`. Every other line stays byte for byte:
// an existing key keeps its spelling and the text up to its value; a new key goes after the last
// non-blank line of the section; a missing section is appended at the end. New lines use the
// text's first line ending ("\n" when it has none).
std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value);

// Writes one value of a profile file (see SetProfileValue), creating the file when it is
// missing. The file is replaced atomically, so a failed write leaves the old one as it was.
// Fails without touching the file when a name or the value holds a line break or NUL (it would
// make lines of its own), when a name is empty, or when an existing file cannot be read.
Status WriteIni(const std::filesystem::path& path, std::string_view section, std::string_view key,
                std::string_view value);

// The profile text without any `key` line in the sections named `section`, so that no later
// duplicate shows through once the first is gone. Every other line stays byte for byte.
std::string RemoveProfileValue(std::string_view text, std::string_view section,
                               std::string_view key);

// Removes one value of a profile file (see RemoveProfileValue), replacing the file atomically.
// A missing file, section or key leaves everything as it was and is not an error.
Status DeleteIni(const std::filesystem::path& path, std::string_view section, std::string_view key);

}  // namespace glora
