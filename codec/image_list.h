#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "codec/icon_images.h"
#include "codec/image_format.h"
#include "codec/message_sink.h"
#include "platform/io/byte_view.h"

namespace glora {

// What a directory entry's payload turned out to be.
enum class ListedImageKind {
    kBitmap,      // a DIB whose header the decoder can read
    kPng,         // a PNG with a readable IHDR
    kUnreadable,  // no header at the entry's offset, or one nobody can read
};

// One entry as the payload describes it, and whether the editor can open it (a readable image
// of 16, 32 or 48 pixels square).
struct ListedImage {
    ListedImageKind Kind = ListedImageKind::kUnreadable;
    int Width = 0;  // the real size: PNG IHDR, or the DIB header with the height halved
    int Height = 0;
    int BitCount = 0;  // the payload's own depth (32 for PNG)
    bool Editable = false;
};

// The words of a list line, English by default; a program shows its lines in its own language.
struct ImageLineWords {
    std::string Monochrome = "Monochrome";
    std::string Colors16 = "16 Color";
    std::string Colors256 = "256 Color";
    std::string TrueColor = "True Color";
    std::string Unreadable = "unreadable";
};

// Line `item` (0-based) of the list: "001: 32 x 32 - 16 Color", "002: 256 x 256 - PNG" or
// "003: unreadable".
std::string ImageLine(int item, const ListedImage& image, const ImageLineWords& words = {});

// The chooser's list of a multi-image file: one line per directory entry, such as
// "001: 32 x 32 - 16 Color", "002: 256 x 256 - PNG" or "003: unreadable", with its bit count
// (1, 4, 8 or 24; 0 when unreadable) as item data.
struct IconImageList {
    std::vector<std::string> Lines;
    std::vector<int> ItemData;
    std::vector<ListedImage> Images;
    int Selected = -1;  // the first editable item; -1 when none is

    bool IsEditable(int item) const {
        return item >= 0 && static_cast<std::size_t>(item) < Images.size() &&
               Images[static_cast<std::size_t>(item)].Editable;
    }
    bool AnyEditable() const { return Selected >= 0; }
};

// The list line's view of an opened image: unreadable without a payload header, else its
// kind, size and depth, editable at 16, 32 or 48 square.
ListedImage ListedImageOf(const IconImage& image);
// The list of the first `count` images of an opened file (OpenIconImages). False, with an empty
// list, when there are none.
bool ListIconImages(const IconFileImages& file, int count, IconImageList& out);

// Opens the file's directory and headers (OpenIconImages, nothing decoded) and lists the
// entries 0..count-1 from their payloads (the directory's own size and depth are not
// used). An entry whose payload cannot be read is listed as unreadable; entries whose directory
// records lie past the end of the file are not listed. False, with an empty list, when not one
// entry could be listed.
bool ListIconImages(ByteView file, int count, IconImageList& out);
bool ListIconImages(const std::filesystem::path& path, int count, IconImageList& out);

// The ImageFormat a list item stands for: its position, item data and the two numbers of its
// line. All zero for an item that does not exist.
ImageFormat FormatOfListedImage(const IconImageList& list, int item);

// Kept for the editor's chooser until it shows the images of OpenIconImages with their
// ImageProblem. Says why the editor cannot open `item`: text 132 with its size ("\n\nW x H pix") for another
// size, text 140 for an unreadable entry. Shows nothing and answers false for an editable item.
bool ShowWhyNotEditable(const IconImageList& list, int item, MessageSink& messages);

}  // namespace glora
