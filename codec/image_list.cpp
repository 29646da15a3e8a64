#include "codec/image_list.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "platform/icons/icon_decoder.h"
#include "platform/icons/icon_records.h"
#include "platform/icons/png_decoder.h"
#include "platform/io/byte_source.h"

namespace glora {

namespace {

// Enough of a payload for the largest DIB header with its colour masks, or a PNG's IHDR.
constexpr std::uint64_t kPayloadHeadBytes = 124 + 16;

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

bool IsEditableSize(int width, int height) {
    return width == height && IsSupportedIconSize(width);
}

// Reads what the payload at `offset` says about itself; only its first bytes are read.
ListedImage DescribePayload(const ByteSource& source, std::uint64_t offset) {
    ListedImage image;
    if (offset >= source.Size()) return image;
    IconEntry head;
    head.data.resize(static_cast<std::size_t>(std::min(kPayloadHeadBytes, source.Size() - offset)));
    source.ReadPadded(offset, head.data);
    const ByteView payload(head.data.data(), head.data.size());
    if (IsPngSignature(payload)) {
        int w = 0, h = 0;
        if (!ReadPngSize(payload, w, h)) return image;
        image.Kind = ListedImageKind::kPng;
        image.Width = w;
        image.Height = h;
        image.BitCount = 32;
    } else {
        if (MeasureDibPayload(payload) == 0) return image;
        const IconEntryInfo info = PeekIconEntry(head);
        image.Kind = ListedImageKind::kBitmap;
        image.Width = info.width;
        image.Height = info.height;
        image.BitCount = info.bitCount;
    }
    image.Editable = IsEditableSize(image.Width, image.Height);
    return image;
}

}  // namespace

std::string ImageLine(int item, const ListedImage& image, const ImageLineWords& words) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d: ", item + 1);
    if (image.Kind == ListedImageKind::kUnreadable) return number + words.Unreadable;
    return std::string(number) + std::to_string(image.Width) + " x " +
           std::to_string(image.Height) + " - " +
           (image.Kind == ListedImageKind::kPng ? std::string("PNG")
                                                : DepthWord(image.BitCount, words));
}

namespace {

bool ListIconImagesIn(const ByteSource& source, int count, IconImageList& out) {
    out = {};
    for (int i = 0; i < count; ++i) {
        std::array<std::uint8_t, IconDirEntry::kSize> entryBytes{};
        // A directory that claims more entries than the file holds ends the list there.
        if (!source.ReadPadded(IconDirEntryOffset(static_cast<std::uint64_t>(i)), entryBytes))
            break;
        const auto entry = IconDirEntry::Read(ByteView(entryBytes.data(), entryBytes.size()), 0);
        const ListedImage image = DescribePayload(source, entry->dwImageOffset);
        out.Lines.push_back(ImageLine(i, image));
        const int bits = image.BitCount;
        out.ItemData.push_back(image.Kind == ListedImageKind::kUnreadable ? 0
                               : bits == 1 || bits == 4 || bits == 8      ? bits
                                                                          : 24);
        out.Images.push_back(image);
        if (out.Selected < 0 && image.Editable) out.Selected = i;
    }
    if (out.Lines.empty()) {
        out = {};
        return false;
    }
    return true;
}

// The number a text starts with, after blanks, as the chooser reads it; 0 when none.
int LeadingNumber(std::string_view text) {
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

bool ListIconImages(ByteView file, int count, IconImageList& out) {
    return ListIconImagesIn(MemoryByteSource(file), count, out);
}

bool ListIconImages(const std::filesystem::path& path, int count, IconImageList& out) {
    Status status;
    auto file = RandomAccessFile::Open(path, status);
    if (!file) {
        out = {};
        return false;
    }
    return ListIconImagesIn(FileByteSource(std::move(file)), count, out);
}

ImageFormat FormatOfListedImage(const IconImageList& list, int item) {
    if (item < 0 || static_cast<std::size_t>(item) >= list.Lines.size() ||
        list.ItemData.size() != list.Lines.size())
        return {};
    const std::string_view line = list.Lines[static_cast<std::size_t>(item)];
    ImageFormat format;
    format.Index = item;
    format.BitCount = list.ItemData[static_cast<std::size_t>(item)];
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos) format.Width = LeadingNumber(line.substr(colon + 1));
    const std::size_t x = line.find('x');
    if (x != std::string_view::npos) format.Height = LeadingNumber(line.substr(x + 1));
    return format;
}

bool ShowWhyNotEditable(const IconImageList& list, int item, MessageSink& messages) {
    if (list.IsEditable(item)) return false;
    if (item < 0 || static_cast<std::size_t>(item) >= list.Images.size()) {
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
