#include "cli/icon_input.h"

#include <string>
#include <vector>

#include "cli/cli_messages.h"
#include "codec/icon_reader.h"
#include "codec/image_list.h"
#include "codec/normalise_planes.h"
#include "platform/io/byte_view.h"
#include "platform/io/file_bytes.h"

namespace glora {
namespace {

// Icon files of the suite are at most a few hundred KiB; this leaves room for odd large ones
// without reading arbitrary big files whole.
constexpr std::uint64_t kMaxIconFileBytes = 64ull << 20;

// Texts the editor's open shows.
constexpr int kTextNoIcons = 134;

Status Fail(const std::filesystem::path& path, const std::string& why) {
    return Status::Error(path.string() + ": " + why);
}

}  // namespace

Status OpenIconImage(CodecState& state, const std::filesystem::path& path, int number,
                     OpenedIcon& out) {
    std::vector<std::uint8_t> bytes;
    if (Status st = ReadFileBytes(path, bytes, kMaxIconFileBytes); !st) {
        return Fail(path, st.reason);
    }
    const ByteView file(bytes);
    if (!IsIconFile(file)) return Fail(path, CliText(kTextBadIconSize));
    out.count = GetIconCount(file);
    if (out.count == 0) return Fail(path, CliText(kTextNoIcons));
    if (number < 1 || number > out.count) {
        return Fail(path, "there is no image " + std::to_string(number) + " (the file holds " +
                              std::to_string(out.count) + ")");
    }

    CliMessages messages;
    if (out.count == 1) {
        LoadedPicture loaded;
        if (!LoadSingleIcon(file, loaded, messages)) {
            return Fail(path, messages.Empty() ? CliText(kTextCannotReadFile) : messages.First());
        }
        out.mask = std::move(loaded.Mask);
        out.image = std::move(loaded.Image);
        out.fromTierset = false;
    } else {
        IconImageList list;
        if (!ListIconImages(file, out.count, list)) return Fail(path, CliText(kTextBadIconSize));
        state.ChosenFormat = FormatOfListedImage(list, number - 1);
        if (!DecodeIconImage(state, file, messages)) {
            return Fail(path, messages.Empty() ? CliText(kTextCannotReadFile) : messages.First());
        }
        state.LoadedFormat = state.ChosenFormat;
        out.mask = std::move(*state.DecodedMask);
        out.image = std::move(*state.DecodedColor);
        ReleaseDecoded(state);
        out.fromTierset = true;
        out.format = state.LoadedFormat;
    }
    NormalisePlanes(out.mask, out.image);
    return Status::Ok();
}

}  // namespace glora
