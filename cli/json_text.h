#pragma once

#include <string>
#include <string_view>

namespace glora {

// `text` as a JSON string literal, quotes included. Control characters are escaped and bytes
// that do not form valid UTF-8 (file names are raw bytes on Linux) become U+FFFD, so the output
// always parses.
std::string JsonString(std::string_view text);

}  // namespace glora
