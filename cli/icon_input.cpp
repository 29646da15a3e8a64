#include "cli/icon_input.h"

#include <string>
#include <vector>

#include "cli/cli_messages.h"
#include "codec/icon_open.h"
#include "codec/icon_reader.h"
#include "codec/image_list.h"
#include "platform/io/byte_view.h"

namespace glora {
namespace {

Status Fail(const std::filesystem::path& path, const std::string& why) {
    return Status::Error(path.string() + ": " + why);
}

}  // namespace

Status ReadIconInput(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                     int& count) {
    count = 0;
    if (Status opened = ReadIconFile(path, bytes); !opened) {
        switch (opened.Code()) {
            case StatusCode::kEmpty:
                return Status::Error(opened.Code(), CliText(kTextFileEmpty));
            case StatusCode::kNotAnIcon:
                return Status::Error(opened.Code(), CliText(kTextBadIconSize));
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
    std::vector<std::uint8_t> bytes;
    if (Status st = ReadIconInput(path, bytes, out.count); !st) {
        return Status::Error(st.Code(), path.string() + ": " + st.reason);
    }
    const ByteView file(bytes);
    if (number < 0 || number > out.count) {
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
        out.alpha = std::move(loaded.Alpha);
        out.fromTierset = false;
    } else {
        IconImageList list;
        if (!ListIconImages(file, out.count, list)) return Fail(path, CliText(kTextBadIconSize));
        if (number == 0) number = list.Selected + 1;
        if (number == 0) {
            ShowWhyNotEditable(list, 0, messages);
            return Fail(path, "no image can be opened: " + messages.First());
        }
        if (ShowWhyNotEditable(list, number - 1, messages)) {
            return Fail(path, "image " + std::to_string(number) + ": " + messages.First());
        }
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
    }
    return Status::Ok();
}

}  // namespace glora
