#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/icons/icon_limits.h"
#include "platform/io/status.h"

namespace glora {

// Text numbers the programs show an open's failures with, beside the two the codec shows itself
// (kTextCannotReadFile, kTextBadIconSize): an empty file, and a file that holds no icon.
constexpr int kTextNoIcons = 134;
constexpr int kTextFileEmpty = 135;

// What an open takes: icon files only, or cursor files as well.
enum class IconKinds { kIconsOnly, kIconsAndCursors };

// Kept for the editor's open until it takes OpenIconImagesFile (codec/icon_images.h), which every
// other program uses. Reads an icon file whole into `bytes` for an open, and says why it cannot be opened: the code
// is kNotFound, kUnreadable, kNotRegularFile or kTooLarge when it could not be read (the reason
// is the system's), kEmpty for a file of no bytes, kNotAnIcon when its start is no icon
// directory (IsIconFile; with kIconsAndCursors also no cursor directory). Whether its image has a
// supported size is the loaders' to tell.
Status ReadIconFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                    IconKinds kinds = IconKinds::kIconsOnly);

}  // namespace glora
