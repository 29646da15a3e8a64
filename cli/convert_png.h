#pragma once

#include <filesystem>

#include "cli/command.h"

namespace glora {

// `glora convert IN OUT.png`: one image (image `number` from 1, or 0 for the largest) of an icon,
// cursor, PNG or Xcursor file as a PNG with its alpha; with `all`, every image to its own file
// named by NumberedPngPath beside OUT.
int ConvertToPng(const std::filesystem::path& in, const std::filesystem::path& out, int number,
                 bool all, CliOutput& io);

// "name-48x48-32.png" for OUT "name.png": the stem, the image's size and depth; a second image of
// the same size and depth gets "-2" and so on (`repeat` counted from 1).
std::filesystem::path NumberedPngPath(const std::filesystem::path& out, int width, int height,
                                      int bitCount, int repeat);

}  // namespace glora
