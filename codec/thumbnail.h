#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "codec/xcursor.h"
#include "platform/icons/icon_group.h"
#include "platform/io/status.h"

namespace glora {

// A file's best image as the small picture a file manager shows: an icon or cursor file's own
// image, an animated cursor's first frame, a program's first icon group (the one its file
// manager and Windows show), or an Xcursor file's first frame.

// The largest thumbnail asked for (the desktop's largest thumbnail size).
inline constexpr int kMaxThumbnailSide = 1024;

// The group's entries from the best for a thumbnail of `size` to the worst: the smallest image
// whose longer side is at least `size` (scaled down, it loses least), else the largest (scaled
// up, it guesses least); between images of one size the deepest colour, then the earlier.
std::vector<int> RankThumbnailEntries(const IconGroup& group, int size);
// The same for Xcursor images by their nominal size: the first image (first frame) of it.
int ChooseThumbnailImage(std::span<const XcursorImage> images, int size);

// The size an image of width x height is drawn at in a thumbnail of `size`: shrunk to fit,
// keeping its shape (by area averaging), or grown by the largest whole multiple that fits, so
// every pixel becomes an equal square (a 32-pixel icon at 128 is 4 x 4 blocks; a 48-pixel one
// is drawn at 96, not smeared over 128).
struct ThumbnailSize {
    int width = 0, height = 0;
};
ThumbnailSize ThumbnailSizeFor(int width, int height, int size);

// What MakeThumbnail made.
struct Thumbnail {
    std::vector<std::uint8_t> png;
    int sourceWidth = 0, sourceHeight = 0;  // the image chosen
    int width = 0, height = 0;              // the picture written
};

// The thumbnail of the file at `path` as PNG bytes (RGBA). Inverse pixels, which a picture
// cannot show, are drawn black with a white outline as in the desktop's cursors. Fails with the
// reader's reason when the file holds no image or cannot be read within its allowance.
Status MakeThumbnail(const std::filesystem::path& path, int size, Thumbnail& out);

}  // namespace glora
