// Runs every reader of the codec on arbitrary bytes: none may crash, hang or read outside them.
#include <cstddef>
#include <cstdint>

#include "codec/codec_state.h"
#include "codec/icon_reader.h"
#include "codec/icon_writer.h"
#include "codec/image_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glora;
    const ByteView file(data, size);
    NullMessageSink quiet;

    IsIconFile(file);
    IsCursorFile(file);
    const std::int32_t count = GetIconCount(file);
    IconImageList list;
    if (ListIconImages(file, count, list)) {
        CodecState state;
        for (int item = 0; item < static_cast<int>(list.Lines.size()) && item < 16; ++item) {
            state.ChosenFormat = FormatOfListedImage(list, item);
            if (DecodeIconImage(state, file, quiet)) ReleaseDecoded(state);
            CursorHotSpot(file, item);
        }
        // Rewrite the file with its first image replaced.
        state.LoadedFormat = {0, 4, 16, 16};
        std::vector<std::uint8_t> out;
        ReplaceIconImage(state, Surface(16, 16, kWhite, true), Surface(16, 16), 16, file, out,
                         quiet);
    }
    LoadedPicture picture;
    LoadSingleIcon(file, picture, quiet);
    return 0;
}
