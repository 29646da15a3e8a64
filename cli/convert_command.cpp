#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "ani/model/ani_writer.h"
#include "cli/arg_parser.h"
#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/icon_input.h"
#include "codec/alpha_icon_writer.h"
#include "codec/codec_state.h"
#include "codec/export_picture.h"
#include "codec/icon_open.h"
#include "codec/icon_writer.h"
#include "codec/image_format.h"
#include "codec/palettes.h"
#include "codec/xcursor.h"
#include "codec/xcursor_to_cursor.h"
#include "common/terminal_text.h"
#include "platform/io/atomic_file.h"
#include "platform/io/file_bytes.h"

namespace glora {
namespace {

enum class OutputKind { kNone, kIcon, kCursor, kGif, kBitmap, kAni };

// By the last four characters of the path in lower case, as the editor's export decides.
OutputKind KindOf(std::string_view path) {
    if (path.size() < 4) return OutputKind::kNone;
    std::string ending(path.substr(path.size() - 4));
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ending == ".ico") return OutputKind::kIcon;
    if (ending == ".cur") return OutputKind::kCursor;
    if (ending == ".gif") return OutputKind::kGif;
    if (ending == ".bmp") return OutputKind::kBitmap;
    if (ending == ".ani") return OutputKind::kAni;
    return OutputKind::kNone;
}

// True when the file starts with the Xcursor magic; only its first bytes are read.
bool IsXcursorPath(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::uint8_t head[4] = {};
    file.read(reinterpret_cast<char*>(head), sizeof head);
    return file.gcount() == sizeof head && LooksLikeXcursor(ByteView(head, sizeof head));
}

// An Xcursor becomes a cursor holding every nominal size (its first frame), an animated cursor
// whose every frame holds every size, or an icon of every size; its images keep their alpha.
int ConvertXcursor(const std::filesystem::path& in, const std::filesystem::path& out,
                   OutputKind kind, std::optional<std::array<int, 2>> hotspot, CliOutput& io) {
    auto fail = [&](const std::string& why) {
        io.err << "glora convert: " << TerminalText(why) << '\n';
        return kExitFailure;
    };
    std::vector<std::uint8_t> bytes;
    if (Status st = ReadFileBytes(in, bytes, kMaxIconFileBytes); !st) {
        return fail(in.string() + ": " + CliText(kTextCannotReadFile) + " " + st.reason);
    }
    std::vector<XcursorImage> images;
    if (Status st = ReadXcursor(ByteView(bytes), images); !st)
        return fail(in.string() + ": " + st.reason);
    CursorFrames frames = CursorFramesOf(images);
    for (auto& frame : frames.frames) {
        for (AlphaEntry& entry : frame) {
            if (entry.image.color.Width() > 256 || entry.image.color.Height() > 256) {
                return fail(in.string() + ": an image of " +
                            std::to_string(entry.image.color.Width()) + " x " +
                            std::to_string(entry.image.color.Height()) +
                            " pixels is larger than a Windows cursor can hold (256 x 256)");
            }
            if (hotspot) {
                entry.hotSpotX = std::min((*hotspot)[0], entry.image.color.Width() - 1);
                entry.hotSpotY = std::min((*hotspot)[1], entry.image.color.Height() - 1);
            }
        }
    }
    std::vector<std::uint8_t> written;
    switch (kind) {
        case OutputKind::kCursor:
        case OutputKind::kIcon:
            written = EncodeAlphaImagesFile(frames.frames.front(), kind == OutputKind::kCursor);
            break;
        case OutputKind::kAni: {
            AniContent ani;
            for (std::size_t k = 0; k < frames.frames.size(); ++k) {
                ani.frames.push_back(EncodeAlphaImagesFile(frames.frames[k], true));
                ani.rates.push_back(JiffiesOfDelay(frames.delays[k]));
            }
            ani.displayRate = static_cast<int>(ani.rates.front());
            ani.title = AniTitleForPath(out.string());
            written = EncodeAniFile(ani);
            break;
        }
        default:
            return fail(in.string() + ": an Xcursor converts to .cur, .ani or .ico");
    }
    if (written.empty()) return fail(out.string() + ": the images do not fit the file");
    if (Status st = WriteFileAtomically(out, written); !st) {
        return fail(out.string() + ": " + st.reason);
    }
    return kExitOk;
}

int Usage(CliOutput& io, std::string_view why) {
    io.err << "glora convert: " << TerminalText(why) << " (usage: " << ConvertCommand().usage
           << ")\n";
    return kExitUsage;
}

int RunConvert(std::span<const std::string_view> args, CliOutput& io) {
    static constexpr std::array<std::string_view, 3> kOptions = {"--image", "--depth", "--hotspot"};
    const ParsedArgs parsed = ParseArgs(args, kOptions);
    if (!parsed.error.empty()) return Usage(io, parsed.error);
    if (parsed.positional.size() != 2) return Usage(io, "expected IN.ico and OUT");
    const std::filesystem::path in(parsed.positional[0]);
    const std::filesystem::path out(parsed.positional[1]);
    const OutputKind kind = KindOf(parsed.positional[1]);
    if (kind == OutputKind::kNone) {
        return Usage(io, "OUT must end in .ico, .cur, .gif or .bmp (or .ani from an Xcursor)");
    }

    int number = 0;  // the first image the editor can open
    if (auto v = parsed.Option("--image")) {
        auto n = ParseInt(*v, 1, 65535);
        if (!n) return Usage(io, "--image takes an image number from 1");
        number = *n;
    }
    std::optional<int> depth;
    if (auto v = parsed.Option("--depth")) {
        depth = ParseDepth(*v);
        if (!depth) return Usage(io, "--depth takes 2, 16, 256 or true");
        if (kind != OutputKind::kIcon && kind != OutputKind::kCursor) {
            return Usage(io, "--depth applies to .ico and .cur output");
        }
    }
    std::optional<std::array<int, 2>> hotspot;
    if (auto v = parsed.Option("--hotspot")) {
        const auto comma = v->find(',');
        std::optional<int> x, y;
        if (comma != std::string_view::npos) {
            x = ParseInt(v->substr(0, comma), 0, 255);
            y = ParseInt(v->substr(comma + 1), 0, 255);
        }
        if (!x || !y) return Usage(io, "--hotspot takes X,Y inside the image");
        if (kind != OutputKind::kCursor) return Usage(io, "--hotspot applies to .cur output");
        hotspot = std::array<int, 2>{*x, *y};
    }

    if (IsXcursorPath(in)) {
        if (depth)
            return Usage(io, "--depth does not apply to an Xcursor, whose images stay 32-bit");
        return ConvertXcursor(in, out, kind, hotspot, io);
    }
    if (kind == OutputKind::kAni) return Usage(io, "OUT.ani is made from an Xcursor IN only");

    auto fail = [&](const std::string& why) {
        io.err << "glora convert: " << TerminalText(why) << '\n';
        return kExitFailure;
    };
    CodecState state;
    OpenedIcon icon;
    if (Status st = OpenIconImage(state, in, number, icon); !st) return fail(st.reason);

    // Soft edges are kept at 32 bits; a depth asked for turns them hard, which is said.
    const bool softEdges = icon.alpha.HasSoftEdges();
    const bool keepAlpha = softEdges && !depth;
    if (softEdges && depth) {
        io.err << "glora convert: " << TerminalText(in.string())
               << SoftEdgesBecomeHard(*parsed.Option("--depth")) << '\n';
    }

    // The editor's sizes go through its writers; any other size is written at its own size.
    const int colorCount = depth.value_or(NeededColorCount(icon.image));
    const bool editorSize =
        icon.image.Width() == icon.image.Height() && IsSupportedIconSize(icon.image.Width());
    Status written;
    switch (kind) {
        case OutputKind::kIcon:
            if (keepAlpha) {
                written = SaveEncodedIcon(EncodeAlphaIconFile(icon.alpha), out);
            } else if (!editorSize) {
                written = SaveEncodedIcon(
                    EncodeAnySizeFile(state, icon.mask, icon.image, colorCount, false), out);
            } else if (!SaveIconFile(state, icon.mask, icon.image, colorCount, out, &written)) {
                written.ok = false;
            }
            break;
        case OutputKind::kCursor:
            // A cursor keeps its own hot spot unless another is given.
            if (!hotspot && icon.cursor) {
                state.HotSpotX = static_cast<std::int16_t>(icon.hotSpotX);
                state.HotSpotY = static_cast<std::int16_t>(icon.hotSpotY);
            }
            if (hotspot) {
                if ((*hotspot)[0] >= icon.image.Width() || (*hotspot)[1] >= icon.image.Height()) {
                    return fail("the hot spot lies outside the " +
                                std::to_string(icon.image.Width()) + " x " +
                                std::to_string(icon.image.Height()) + " image");
                }
                state.HotSpotX = static_cast<std::int16_t>((*hotspot)[0]);
                state.HotSpotY = static_cast<std::int16_t>((*hotspot)[1]);
            }
            if (keepAlpha) {
                written = SaveEncodedIcon(
                    EncodeAlphaCursorFile(icon.alpha, state.HotSpotX, state.HotSpotY), out);
            } else if (!editorSize) {
                written = SaveEncodedIcon(
                    EncodeAnySizeFile(state, icon.mask, icon.image, colorCount, true), out);
            } else if (!SaveCursorFile(state, icon.mask, icon.image, colorCount, out, &written)) {
                written.ok = false;
            }
            break;
        case OutputKind::kGif: {
            GifState gif;
            written = ExportGifFile(gif, icon.mask, icon.image, out);
            break;
        }
        case OutputKind::kBitmap:
            written = ExportBitmapFile(icon.mask, icon.image, out);
            break;
        case OutputKind::kNone:
        case OutputKind::kAni:
            break;
    }
    if (!written) {
        return fail(out.string() + ": " +
                    (written.reason.empty() ? "cannot write the file" : written.reason));
    }
    return kExitOk;
}

}  // namespace

const Command& ConvertCommand() {
    static const Command command{
        "convert",
        "convert one image of an icon file to .ico, .cur, .gif or .bmp",
        "glora convert IN.ico|IN.cur|IN.xcursor OUT [--image N] [--depth 2|16|256|true] "
        "[--hotspot X,Y]",
        "Reads one image of an icon or cursor file as the editor opens it (an image of another\n"
        "size, up to 256 x 256, whole at its own size) and writes OUT by its extension:\n"
        "  .ico  a one-image icon at --depth, else at the depth the picture needs (32 bits\n"
        "        with its alpha for an image with soft edges)\n"
        "  .cur  a one-image cursor, hot spot --hotspot (default: a cursor's own, else 0,0),\n"
        "        depth as for .ico\n"
        "  .gif  the icon over white as a GIF\n"
        "  .bmp  the icon over white as a 24-bit bitmap\n"
        "An Xcursor (the desktop's cursor file, found by its content) becomes a .cur holding\n"
        "every nominal size with its hot spot, an .ani whose every frame holds every size (its\n"
        "delays rounded to sixtieths of a second), or an .ico of every size, all at 32 bits with\n"
        "alpha.\n"
        "\n"
        "Options:\n"
        "  --image N      image N of a multi-image file, counted from 1 (default: the first\n"
        "                 image of 16, 32 or 48 pixels, which the editor's chooser selects,\n"
        "                 else the first image)\n"
        "  --depth D      2, 16, 256 or true (true colour)\n"
        "  --hotspot X,Y  the cursor's hot spot in pixels from the top-left corner\n",
        RunConvert,
    };
    return command;
}

}  // namespace glora
