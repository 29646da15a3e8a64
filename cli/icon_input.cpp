#include "cli/icon_input.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli_messages.h"
#include "codec/icon_open.h"
#include "codec/icon_reader.h"
#include "codec/image_list.h"
#include "platform/icons/draw_icon.h"
#include "platform/icons/icon_file.h"
#include "platform/icons/png_decoder.h"
#include "platform/io/byte_view.h"
#include "platform/io/file_bytes.h"

namespace glora {
namespace {

Status Fail(const std::filesystem::path& path, const std::string& why) {
    return Status::Error(path.string() + ": " + why);
}

// An image the platform's decoder reads at its own size: beyond the editor's sizes, each way up
// to 256 pixels.
bool IsDecodable(const ListedImage& image) {
    return image.Kind != ListedImageKind::kUnreadable && image.Width >= 1 && image.Height >= 1 &&
           image.Width <= 256 && image.Height <= 256;
}

std::string Describe(const ListedImage& image) {
    return std::to_string(image.Width) + " x " + std::to_string(image.Height) +
           (image.Kind == ListedImageKind::kPng
                ? " (PNG)"
                : " at " + std::to_string(image.BitCount) + " bits");
}

// A PNG file as the one image of an icon: colour, alpha and the mask alpha gives.
Status OpenPngImage(const std::filesystem::path& path, int number, OpenedIcon& out) {
    std::vector<std::uint8_t> bytes;
    if (Status st = ReadFileBytes(path, bytes, kMaxIconFileBytes); !st) {
        return Fail(path, CliText(kTextCannotReadFile) + " (" + st.reason + ")");
    }
    out.count = 1;
    if (number > 1)
        return Fail(path, "there is no image " + std::to_string(number) + " (a PNG holds 1)");
    DecodedImage decoded;
    if (Status st = DecodePngImage(ByteView(bytes), decoded); !st) return Fail(path, st.reason);
    SplitIconPlanes(decoded, out.image, out.mask);
    out.alpha = AlphaImageOf(decoded);
    out.bitCount = 32;
    return Status::Ok();
}

}  // namespace

std::vector<std::uint8_t> ReadFileHead(const std::filesystem::path& path, std::size_t count) {
    std::vector<std::uint8_t> head(count);
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(count));
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return head;
}

Status ReadIconInput(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                     int& count) {
    count = 0;
    if (Status opened = ReadIconFile(path, bytes, IconKinds::kIconsAndCursors); !opened) {
        switch (opened.Code()) {
            case StatusCode::kEmpty:
                return Status::Error(opened.Code(), CliText(kTextFileEmpty));
            case StatusCode::kNotAnIcon:
                return Status::Error(opened.Code(), CliText(kTextNotIconOrCursor));
            default:
                return Status::Error(opened.Code(),
                                     CliText(kTextCannotReadFile) + " (" + opened.reason + ")");
        }
    }
    count = GetIconCount(ByteView(bytes));
    if (count == 0) return Status::Error(StatusCode::kNotAnIcon, CliText(kTextNoIcons));
    return Status::Ok();
}

Status OpenIconImage(CodecState& state, const std::filesystem::path& path, int number,
                     OpenedIcon& out) {
    if (IsPngSignature(ByteView(ReadFileHead(path, 8)))) return OpenPngImage(path, number, out);
    std::vector<std::uint8_t> bytes;
    if (Status st = ReadIconInput(path, bytes, out.count); !st) {
        return Status::Error(st.Code(), path.string() + ": " + st.reason);
    }
    const ByteView file(bytes);
    if (number < 0 || number > out.count) {
        return Fail(path, "there is no image " + std::to_string(number) + " (the file holds " +
                              std::to_string(out.count) + ")");
    }
    IconImageList list;
    if (!ListIconImages(file, out.count, list)) return Fail(path, CliText(kTextCannotReadFile));
    // By default the image the editor's chooser selects first, else the first one readable.
    if (number == 0) {
        number = list.Selected + 1;
        for (std::size_t i = 0; number == 0 && i < list.Images.size(); ++i) {
            if (IsDecodable(list.Images[i])) number = static_cast<int>(i) + 1;
        }
        if (number == 0) return Fail(path, "no image can be read");
    }
    if (static_cast<std::size_t>(number) > list.Images.size()) {
        return Fail(path, "image " + std::to_string(number) + " lies beyond the end of the file");
    }
    const ListedImage& listed = list.Images[static_cast<std::size_t>(number - 1)];
    out.bitCount = listed.BitCount;

    // The hot spot a cursor's entry holds.
    IconGroup group;
    const bool grouped = static_cast<bool>(ReadIconFileInPlace(file, group)) &&
                         static_cast<std::size_t>(number) <= group.entries.size();
    out.cursor = grouped && group.isCursor;
    if (out.cursor) {
        const IconEntry& entry = group.entries[static_cast<std::size_t>(number - 1)];
        out.hotSpotX = entry.hotspotX;
        out.hotSpotY = entry.hotspotY;
    }

    CliMessages messages;
    if (listed.Editable && out.count == 1) {
        // The editor's road for a single image: the picture loader's draws.
        LoadedPicture loaded;
        if (!LoadSingleIcon(file, loaded, messages)) {
            return Fail(path, messages.Empty() ? CliText(kTextCannotReadFile) : messages.First());
        }
        out.mask = std::move(loaded.Mask);
        out.image = std::move(loaded.Image);
        out.alpha = std::move(loaded.Alpha);
        out.fromTierset = false;
        return Status::Ok();
    }
    if (listed.Editable) {
        // The editor's road for an image of a multi-image file.
        state.ChosenFormat = FormatOfListedImage(list, number - 1);
        if (!DecodeIconImage(state, file, messages)) {
            return Fail(path, messages.Empty() ? CliText(kTextCannotReadFile) : messages.First());
        }
        state.LoadedFormat = state.ChosenFormat;
        out.mask = std::move(*state.DecodedMask);
        out.image = std::move(*state.DecodedColor);
        out.alpha = std::move(state.DecodedAlpha);
        ReleaseDecoded(state);
        out.fromTierset = true;
        out.format = state.LoadedFormat;
        return Status::Ok();
    }
    // Any other size, shape or depth is read whole by the platform's decoder.
    const std::string which = "image " + std::to_string(number);
    if (!IsDecodable(listed)) {
        return Fail(path, which + ": " +
                              (listed.Kind == ListedImageKind::kUnreadable
                                   ? CliText(kTextCannotReadFile)
                                   : Describe(listed) + " is larger than 256 pixels"));
    }
    DecodedImage decoded;
    if (!grouped) return Fail(path, which + ": " + CliText(kTextCannotReadFile));
    if (Status st = DecodeIconEntry(group.entries[static_cast<std::size_t>(number - 1)], decoded);
        !st) {
        return Fail(path, which + " (" + Describe(listed) + "): " + st.reason);
    }
    SplitIconPlanes(decoded, out.image, out.mask);
    out.alpha = AlphaImageOf(decoded);
    out.fromTierset = out.count > 1;
    out.format = FormatOfListedImage(list, number - 1);
    return Status::Ok();
}

}  // namespace glora
