#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glora {

// Language files are UTF-8; older ones are single-byte Windows-1251 (Cyrillic), the code page
// such files were written in. These helpers tell the two apart and bring both to UTF-8.

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Converts Windows-1251 bytes to UTF-8. The one byte the code page leaves unassigned (0x98)
// becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view bytes);

// The first `maxChars` characters (code points) of valid UTF-8 text.
std::string_view CutUtf8(std::string_view utf8, std::size_t maxChars);

}  // namespace glora
