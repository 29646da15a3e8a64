#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codec/cursor_roles.h"
#include "platform/io/status.h"

namespace glora {

// A Windows cursor set as the desktop's cursor theme: OUT/index.theme names the theme, and
// OUT/cursors holds each role as an Xcursor file under its first desktop name, with the role's
// other names as symbolic links to it.

// One role's Windows cursor (.cur or .ani).
struct ThemeCursorSource {
    CursorRole role;
    std::filesystem::path file;
};

// What became of one role.
struct ThemeCursorResult {
    CursorRole role = CursorRole::kArrow;
    std::filesystem::path source;
    Status status;          // why nothing was written for the role
    int images = 0;         // image chunks written, every size and frame
    std::string sizes;      // "32, 48"
    int frames = 0;         // 1 for a still cursor
    int inversePixels = 0;  // drawn black with a white outline
    int links = 0;          // names linked to the file
};

// Makes `outDir` (with its parents) unless it is a folder already, refusing anything else there,
// and writes the theme's files into it. Each file is written whole or not at all, and nothing is
// ever written through a symbolic link: one at index.theme, at cursors or at a cursor's file name
// is refused; a link the theme makes replaces whatever file or link had its name. A role whose
// cursor cannot be read or converted is reported in its result and the others are still written;
// a role with no desktop name is reported too. The returned status fails only when the folder
// or index.theme cannot be made. `extraSizes` as for XcursorFromCursorBytes.
Status WriteCursorTheme(const std::filesystem::path& outDir, std::string_view themeName,
                        std::span<const ThemeCursorSource> cursors,
                        const std::vector<int>& extraSizes,
                        std::vector<ThemeCursorResult>& results);

// The text of index.theme: the name (line breaks and control characters taken out) and a
// comment.
std::string IndexThemeText(std::string_view themeName);

// The file in `folder` whose name is `name` ignoring ASCII case (the exact name first), or
// nothing.
std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& folder,
                                                      std::string_view name);

}  // namespace glora
