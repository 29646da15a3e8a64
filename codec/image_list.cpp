#include "codec/image_list.h"

#include <array>
#include <cstdio>
#include <memory>

#include "codec/byte_source.h"
#include "codec/icon_records.h"

namespace glora {

namespace {

const char* DepthText(int bitCount) {
    switch (bitCount) {
        case 1:
            return " - Monochrome";
        case 4:
            return " - 16 Color";
        case 8:
            return " - 256 Color";
        default:
            return " - True Color";
    }
}

bool ListIconImagesIn(const ByteSource& source, int count, IconImageList& out) {
    out = {};
    for (int i = 0; i < count; ++i) {
        std::array<std::uint8_t, IconDirEntry::kSize> entryBytes{};
        std::array<std::uint8_t, BitmapInfoHeader::kSize> headerBytes{};
        // Every listed entry must be there with its header; a directory that claims more
        // entries than the file holds is not listed.
        if (!source.Fill(IconDirEntryOffset(static_cast<std::uint64_t>(i)), entryBytes)) {
            out = {};
            return false;
        }
        const auto entry = IconDirEntry::Read(ByteView(entryBytes.data(), entryBytes.size()), 0);
        if (!source.Fill(entry->dwImageOffset, headerBytes)) {
            out = {};
            return false;
        }
        const auto header =
            BitmapInfoHeader::Read(ByteView(headerBytes.data(), headerBytes.size()), 0);
        char number[16];
        std::snprintf(number, sizeof number, "%03d", i + 1);
        out.Lines.push_back(std::string(number) + ": " + std::to_string(header->biWidth) + " x " +
                            std::to_string(header->biHeight / 2) + DepthText(header->biBitCount));
        const int bits = header->biBitCount;
        out.ItemData.push_back(bits == 1 || bits == 4 || bits == 8 ? bits : 24);
    }
    out.Selected = out.Lines.empty() ? -1 : 0;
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
    return ListIconImagesIn(ViewByteSource(file), count, out);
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

}  // namespace glora
