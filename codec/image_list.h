#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "codec/image_format.h"
#include "platform/io/byte_view.h"

namespace glora {

// The chooser's list of a multi-image file: one line per directory entry, such as
// "001: 32 x 32 - 16 Color", with its bit count (1, 4, 8 or 24) as item data.
struct IconImageList {
    std::vector<std::string> Lines;
    std::vector<int> ItemData;
    int Selected = -1;  // the first item after a successful listing
};

// Lists entries 0..count-1 from their bitmap headers (the directory's own size and depth are not
// used). False, with an empty list, when an entry or its header lies outside the file.
bool ListIconImages(ByteView file, int count, IconImageList& out);
bool ListIconImages(const std::filesystem::path& path, int count, IconImageList& out);

// The ImageFormat a list item stands for: its position, item data and the two numbers of its
// line. All zero for an item that does not exist.
ImageFormat FormatOfListedImage(const IconImageList& list, int item);

}  // namespace glora
