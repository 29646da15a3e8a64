/*
 * Builds the chooser's list of a multi-image icon file and reads choices back from it. Entries
 * come from headers opened without decoding; each becomes a text line, a bit count and a
 * ListedImage, and the first editable entry is marked as selected. FormatOfListedImage parses
 * width and height back out of the line text, so the line format and that parser must stay in
 * step. ShowWhyNotEditable explains why a chosen line cannot be opened.
 */
#include "codec/image_list.h"

#include <algorithm>
#include <cstdio>

namespace glora {

namespace {

const std::string& DepthWord(int bitCount, const ImageLineWords& words) {
    switch (bitCount) {
        case 1:
            return words.Monochrome;
        case 4:
            return words.Colors16;
        case 8:
            return words.Colors256;
        default:
            return words.TrueColor;
    }
}

}  // namespace

std::string ImageLine(int item, const ListedImage& image, const ImageLineWords& words) {
    char number[16];
    // Items are numbered from 1 and padded to three digits, so item 0 becomes "001: ".
    std::snprintf(number, sizeof number, "%03d: ", item + 1);
    if (image.Kind == ListedImageKind::kUnreadable) return number + words.Unreadable;
    return std::string(number) + std::to_string(image.Width) + " x " +
           std::to_string(image.Height) + " - " +
           (image.Kind == ListedImageKind::kPng ? std::string("PNG")
                                                : DepthWord(image.BitCount, words));
}

namespace {

// The number a text starts with, after blanks, as the chooser reads it; 0 when none.
int LeadingNumber(std::string_view text) {
    // Only spaces are skipped, then one optional sign and then digits. A value past 0x7FFFFFFF
    // gives 0, so " 32 x 32" yields 32.
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 0x7FFFFFFF) return 0;
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace

ListedImage ListedImageOf(const IconImage& image) {
    ListedImage listed;
    // A bit count of 0 means no header was read, so the default unreadable record is returned.
    if (image.BitCount == 0) return listed;  // no header could be read
    listed.Kind = image.IsPng ? ListedImageKind::kPng : ListedImageKind::kBitmap;
    listed.Width = image.Width;
    listed.Height = image.Height;
    listed.BitCount = image.BitCount;
    listed.Editable = image.Width == image.Height && IsSupportedIconSize(image.Width);
    return listed;
}

bool ListIconImages(const IconFileImages& file, int count, IconImageList& out) {
    out = {};
    // A negative count lists nothing, and a count above the number of opened images is capped
    // there.
    const std::size_t n =
        std::min(file.Images.size(), static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        const ListedImage image = ListedImageOf(file.Images[i]);
        out.Lines.push_back(ImageLine(static_cast<int>(i), image));
        const int bits = image.BitCount;
        // Unreadable entries get 0 and depths of 1, 4 and 8 stay as they are; any other depth,
        // such as 32 or a PNG's, becomes 24.
        out.ItemData.push_back(image.Kind == ListedImageKind::kUnreadable ? 0
                               : bits == 1 || bits == 4 || bits == 8      ? bits
                                                                          : 24);
        out.Images.push_back(image);
        // Only the first editable entry is selected; later ones leave the selection alone.
        if (out.Selected < 0 && image.Editable) out.Selected = static_cast<int>(i);
    }
    return !out.Lines.empty();
}

namespace {

// A list needs the first `count` entries' headers only.
IconOpenOptions ListingOptions(int count) {
    IconOpenOptions options;
    options.Decode = false;
    options.AcceptPng = false;
    options.EntryCount = count;
    return options;
}

}  // namespace

bool ListIconImages(ByteView file, int count, IconImageList& out) {
    IconFileImages images;
    OpenIconImages(file, images, ListingOptions(count));
    return ListIconImages(images, count, out);
}

bool ListIconImages(const std::filesystem::path& path, int count, IconImageList& out) {
    IconFileImages images;
    OpenIconImagesFile(path, images, ListingOptions(count));
    return ListIconImages(images, count, out);
}

ImageFormat FormatOfListedImage(const IconImageList& list, int item) {
    // An item out of range, or lists whose ItemData and Lines differ in length, give the all-zero
    // format.
    if (item < 0 || static_cast<std::size_t>(item) >= list.Lines.size() ||
        list.ItemData.size() != list.Lines.size())
        return {};
    const std::string_view line = list.Lines[static_cast<std::size_t>(item)];
    ImageFormat format;
    format.Index = item;
    format.BitCount = list.ItemData[static_cast<std::size_t>(item)];
    const std::size_t colon = line.find(':');
    // The width is the number after the first colon and the height the number after the first 'x'.
    // For "002: 256 x 256 - PNG" both are 256.
    if (colon != std::string_view::npos) format.Width = LeadingNumber(line.substr(colon + 1));
    const std::size_t x = line.find('x');
    if (x != std::string_view::npos) format.Height = LeadingNumber(line.substr(x + 1));
    return format;
}

bool ShowWhyNotEditable(const IconImageList& list, int item, MessageSink& messages) {
    // An editable item shows nothing and returns false.
    if (list.IsEditable(item)) return false;
    if (item < 0 || static_cast<std::size_t>(item) >= list.Images.size()) {
        // An index outside the list is reported with the same text as an unreadable entry.
        messages.ShowMessage(kTextCannotReadFile, "", MessageIcon::kWarning);
        return true;
    }
    const ListedImage& image = list.Images[static_cast<std::size_t>(item)];
    if (image.Kind == ListedImageKind::kUnreadable) {
        messages.ShowMessage(kTextCannotReadFile, "", MessageIcon::kWarning);
    } else {
        messages.ShowMessage(
            kTextBadIconSize,
            "\n\n" + std::to_string(image.Width) + " x " + std::to_string(image.Height) + " pix",
            MessageIcon::kWarning);
    }
    return true;
}

}  // namespace glora
