// Writes the files the interop check hands to independent readers, and dumps what our own reader
// makes of other people's icons.
//
//   interop_files write OUTDIR     icons and cursors at every size and depth, GIFs, and for each
//                                  the pixels a reader must see; OUTDIR/manifest.txt lists them
//   interop_files decode FILE.ico OUTDIR
//                                  every entry of FILE.ico our reader supports, decoded;
//                                  OUTDIR/manifest.txt lists them
//
// Expected pixels are raw RGBA, rows top to bottom; alpha 0 marks a transparent pixel (its
// colour plane is black there).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "codec/codec_state.h"
#include "codec/export_picture.h"
#include "codec/gif_palette.h"
#include "codec/gif_writer.h"
#include "codec/icon_reader.h"
#include "codec/icon_writer.h"
#include "codec/image_list.h"
#include "codec/palettes.h"
#include "platform/io/file_bytes.h"

namespace glora {
namespace {

namespace fs = std::filesystem;

bool WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Colour plane and mask as RGBA; alpha 0 where the mask is white.
std::vector<std::uint8_t> Rgba(const Surface& color, const Surface* mask) {
    std::vector<std::uint8_t> out;
    for (int y = 0; y < color.Height(); ++y) {
        for (int x = 0; x < color.Width(); ++x) {
            const Color c = color.GetPixel(x, y);
            out.insert(
                out.end(),
                {RedOf(c), GreenOf(c), BlueOf(c),
                 static_cast<std::uint8_t>(mask && mask->GetPixel(x, y) == kWhite ? 0 : 255)});
        }
    }
    return out;
}

// A picture that uses every colour its depth offers: black and white at 2; the 16 fixed colours
// at 16; black, white and 254 others at 256 (as many as fit at 16 x 16); at true colour nearly
// every pixel its own colour, none of them from a palette.
Surface TestPicture(int size, int colorCount) {
    Surface s(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int i = y * size + x;
            Color c = kBlack;
            switch (colorCount) {
                case 2:
                    c = ((x / 2 + y) % 3 == 0) ? kBlack : kWhite;
                    break;
                case 16:
                    c = ColorOfQuad(kStd16Palette[static_cast<std::size_t>((x + 5 * y) % 16)]);
                    break;
                case 256: {
                    const int k = (i * 7) % 256;
                    c = k == 0 ? kBlack
                        : k == 255
                            ? kWhite
                            : Rgb(static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(255 - k),
                                  static_cast<std::uint8_t>((k * 3) & 0xFF));
                    break;
                }
                default:
                    c = Rgb(static_cast<std::uint8_t>(x * 5 + 3),
                            static_cast<std::uint8_t>(y * 5 + 1),
                            static_cast<std::uint8_t>((x * y + 17) & 0xFF));
                    break;
            }
            s.SetPixel(x, y, c);
        }
    }
    return s;
}

// Transparent pixels in a pattern that crosses byte edges, and none in the top-left corner.
Surface TestMask(int size) {
    Surface m(size, size, kBlack, true);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if ((x * 3 + y) % 5 == 0 && (x + y) > 0) m.SetPixel(x, y, kWhite);
        }
    }
    return m;
}

int Write(const fs::path& dir) {
    fs::create_directories(dir);
    std::ofstream manifest(dir / "manifest.txt");
    int failures = 0;
    auto put = [&](const std::string& file, const std::vector<std::uint8_t>& bytes) {
        if (bytes.empty() || !WriteBytes(dir / file, bytes)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            ++failures;
        }
    };

    for (int size : {16, 32, 48}) {
        for (int colorCount : {2, 16, 256, -1}) {
            const int bits = BitCountForColorCount(colorCount);
            const Surface mask = TestMask(size);
            Surface color = TestPicture(size, colorCount);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    if (mask.GetPixel(x, y) == kWhite) color.SetPixel(x, y, kBlack);
            const std::string stem = std::to_string(size) + "_" + std::to_string(bits);

            CodecState state;
            put("icon_" + stem + ".ico", EncodeIconFile(state, mask, color, colorCount));
            put("icon_" + stem + ".rgba", Rgba(color, &mask));
            manifest << "icon icon_" << stem << ".ico icon_" << stem << ".rgba " << size << ' '
                     << size << '\n';

            state.HotSpotX = static_cast<std::int16_t>(size / 3);
            state.HotSpotY = static_cast<std::int16_t>(size - 2);
            put("cursor_" + stem + ".cur", EncodeCursorFile(state, mask, color, colorCount));
            manifest << "cursor cursor_" << stem << ".cur icon_" << stem << ".rgba " << size << ' '
                     << size << ' ' << state.HotSpotX << ' ' << state.HotSpotY << '\n';

            // The GIF of the composite over white; a picture of more than 256 colours decodes
            // to its palette's colours.
            const Surface composite = CompositeOverWhite(mask, color);
            const IndexedPicture indexed = ConvertTo8Bit(composite);
            Surface shown(size, size);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    shown.SetPixel(x, y, indexed.table[indexed.At(x, y)]);
            if (colorCount != -1 && !(shown == composite)) {
                std::fprintf(stderr, "gif %s: a picture of at most 256 colours was not kept\n",
                             stem.c_str());
                ++failures;
            }
            put("gif_" + stem + ".gif", EncodeGif(composite));
            put("gif_" + stem + ".rgba", Rgba(shown, nullptr));
            manifest << "gif gif_" << stem << ".gif gif_" << stem << ".rgba " << size << ' ' << size
                     << '\n';
        }
    }

    // Rows long enough to need the extra clear codes that keep every code 9 bits wide (194
    // colours, so the picture is kept exactly).
    Surface wide(600, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 600; ++x)
            wide.SetPixel(x, y,
                          Rgb(static_cast<std::uint8_t>((x * 37 + y) % 97), 40,
                              static_cast<std::uint8_t>(x % 2)));
    put("gif_wide.gif", EncodeGif(wide));
    put("gif_wide.rgba", Rgba(wide, nullptr));
    manifest << "gif gif_wide.gif gif_wide.rgba 600 3\n";
    return failures == 0 ? 0 : 1;
}

int Decode(const fs::path& file, const fs::path& dir) {
    std::vector<std::uint8_t> bytes;
    if (Status st = ReadFileBytes(file, bytes); !st) {
        std::fprintf(stderr, "%s: %s\n", file.string().c_str(), st.reason.c_str());
        return 1;
    }
    fs::create_directories(dir);
    std::ofstream manifest(dir / "manifest.txt");
    const ByteView view(bytes);
    const int count = GetIconCount(view);
    IconImageList list;
    if (count == 0 || !ListIconImages(view, count, list)) return 0;  // nothing we list
    for (int i = 0; i < count; ++i) {
        CodecState state;
        state.ChosenFormat = FormatOfListedImage(list, i);
        const ImageFormat f = state.ChosenFormat;
        NullMessageSink quiet;
        if (!DecodeIconImage(state, view, quiet)) continue;
        const std::string name = "entry_" + std::to_string(i) + ".rgba";
        if (!WriteBytes(dir / name, Rgba(*state.DecodedColor, &*state.DecodedMask))) return 1;
        manifest << i << ' ' << f.Width << ' ' << f.Height << ' ' << f.BitCount << ' ' << name
                 << '\n';
    }
    return 0;
}

}  // namespace
}  // namespace glora

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "write") return glora::Write(args[1]);
    if (args.size() == 3 && args[0] == "decode") return glora::Decode(args[1], args[2]);
    std::fprintf(stderr, "usage: interop_files write OUTDIR | decode FILE.ico OUTDIR\n");
    return 2;
}
