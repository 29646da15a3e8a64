#pragma once

#include <string>
#include <string_view>

namespace glora {

// `text` as a JSON string literal, quotes included. Control characters are escaped and bytes
// that do not form valid UTF-8 (file names are raw bytes on Linux) become U+FFFD, so the output
// always parses.
std::string JsonString(std::string_view text);

// A path as one or two members of a JSON object: `"key":"..."`, and when the path's bytes are
// not valid UTF-8 (JsonString then shows U+FFFD in their place) also `,"key_b64":"..."`, the
// bytes themselves in base64 (RFC 4648, with padding), so no path is lost.
std::string JsonPathMembers(std::string_view key, std::string_view path);

// `bytes` in base64 (RFC 4648, with padding).
std::string Base64(std::string_view bytes);

}  // namespace glora
