/*
 * Implements `glora convert`. `RunConvert` picks the output kind from OUT's extension and checks
 * every option against that kind before doing any work. It then takes one of three paths: PNG
 * output through `ConvertToPng`, Xcursor input (found by content) through `ConvertXcursor`, or one
 * image opened from an icon-like file and written as .ico, .cur, .gif or .bmp. Usage mistakes end
 * with `kExitUsage` and the usage line, while read, encode and write failures end with
 * `kExitFailure` and one line on the error stream. `ConvertCommand` holds the command's texts and
 * `RunConvert` for the command table.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "cli/arg_parser.h"
#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/convert_png.h"
#include "cli/flag_args.h"
#include "cli/icon_input.h"
#include "codec/ani_writer.h"
#include "codec/export_picture.h"
#include "codec/icon_images_writer.h"
#include "codec/icon_open.h"
#include "codec/image_format.h"
#include "codec/palettes.h"
#include "codec/xcursor.h"
#include "codec/xcursor_to_cursor.h"
#include "common/terminal_text.h"
#include "platform/io/ascii_case.h"
#include "platform/io/atomic_file.h"
#include "platform/io/file_bytes.h"

namespace glora {
namespace {

// `kNone` means OUT's extension is none of the others; `RunConvert` rejects it before anything is
// read.
enum class OutputKind { kNone, kIcon, kCursor, kGif, kBitmap, kAni, kPng };

// By the last four characters of the path in lower case, as the editor's export decides.
OutputKind KindOf(std::string_view path) {
    // A path shorter than four characters cannot end in an extension. Case is ignored, so "A.ICO"
    // is an icon, and a bare ".ico" (exactly four characters) also counts.
    if (path.size() < 4) return OutputKind::kNone;
    std::string ending = AsciiLowerCase(path.substr(path.size() - 4));
    if (ending == ".ico") return OutputKind::kIcon;
    if (ending == ".cur") return OutputKind::kCursor;
    if (ending == ".gif") return OutputKind::kGif;
    if (ending == ".bmp") return OutputKind::kBitmap;
    if (ending == ".ani") return OutputKind::kAni;
    if (ending == ".png") return OutputKind::kPng;
    return OutputKind::kNone;
}

// True when the file starts with the Xcursor magic; only its first bytes are read.
bool IsXcursorPath(const std::filesystem::path& path) {
    // Only this head is inspected, so the whole file is read only on the path that needs it.
    return LooksLikeXcursor(ByteView(ReadFileHead(path, 4)));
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
    // Reading is capped at `kMaxIconFileBytes`, and a failure names the input with the reader's
    // reason.
    if (Status st = ReadFileBytes(in, bytes, kMaxIconFileBytes); !st) {
        return fail(in.string() + ": " + CliText(kTextCannotReadFile) + " " + st.reason);
    }
    std::vector<XcursorImage> images;
    if (Status st = ReadXcursor(ByteView(bytes), images); !st)
        return fail(in.string() + ": " + st.reason);
    // The output kind is checked only after the input is read and parsed, so a bad Xcursor is
    // reported before an unsupported OUT.
    if (kind != OutputKind::kCursor && kind != OutputKind::kIcon && kind != OutputKind::kAni)
        return fail(in.string() + ": an Xcursor converts to .cur, .ani or .ico");
    // Maps .ani to an animated cursor, .cur to a cursor and .ico to an icon; only these three
    // kinds get past the check above.
    const WindowsCursorKind target = kind == OutputKind::kAni      ? WindowsCursorKind::kAnimated
                                     : kind == OutputKind::kCursor ? WindowsCursorKind::kCursor
                                                                   : WindowsCursorKind::kIcon;
    std::vector<std::uint8_t> written;
    if (Status st =
            EncodeXcursorAsWindows(images, target, AniTitleForPath(out.string()), hotspot, written);
        !st) {
        // An unsupported size is blamed on the input's images, and any other encoding failure
        // names the output path.
        return fail((st.code == StatusCode::kUnsupportedSize ? in : out).string() + ": " +
                    st.reason);
    }
    // Nothing is written unless the encoding succeeded, so a failed encoding leaves any existing
    // OUT as it was.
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
    static constexpr std::array<std::string_view, 1> kFlags = {"--all"};
    std::set<std::string, std::less<>> flags;
    // `--all` is taken out first, so `ParseArgs` sees only the three value options and the
    // positional words.
    const std::vector<std::string_view> words = TakeFlags(args, kFlags, flags);
    const ParsedArgs parsed = ParseArgs(words, kOptions);
    const bool all = flags.contains("--all");
    // The order of these checks decides which single error the user sees: parse error, then the
    // word count, then the extension, then `--all`.
    if (!parsed.error.empty()) return Usage(io, parsed.error);
    if (parsed.positional.size() != 2) return Usage(io, "expected IN.ico and OUT");
    const std::filesystem::path in(parsed.positional[0]);
    const std::filesystem::path out(parsed.positional[1]);
    const OutputKind kind = KindOf(parsed.positional[1]);
    if (kind == OutputKind::kNone) {
        return Usage(io,
                     "OUT must end in .ico, .cur, .gif, .bmp or .png (or .ani from an Xcursor)");
    }
    if (all && kind != OutputKind::kPng) return Usage(io, "--all applies to .png output");

    // A 0 is passed on as "no image asked for", and `--image` accepts 1 to 65535.
    int number = 0;  // the first image the editor can open
    if (auto v = parsed.Option("--image")) {
        auto n = ParseInt(*v, 1, 65535);
        if (!n) return Usage(io, "--image takes an image number from 1");
        number = *n;
    }
    std::optional<int> depth;
    if (auto v = parsed.Option("--depth")) {
        depth = ParseDepth(*v);
        // A depth given with .gif, .bmp or .png output is refused here rather than ignored.
        if (!depth) return Usage(io, "--depth takes 2, 16, 256 or true");
        if (kind != OutputKind::kIcon && kind != OutputKind::kCursor) {
            return Usage(io, "--depth applies to .ico and .cur output");
        }
    }
    std::optional<std::array<int, 2>> hotspot;
    if (auto v = parsed.Option("--hotspot")) {
        // Needs a comma with a whole number from 0 to 255 on each side: "3,4" gives x 3 and y 4,
        // while "3" or "3," fails. Whether the point lies inside the image is checked only once
        // the image is open.
        const auto comma = v->find(',');
        std::optional<int> x, y;
        if (comma != std::string_view::npos) {
            x = ParseInt(v->substr(0, comma), 0, 255);
            y = ParseInt(v->substr(comma + 1), 0, 255);
        }
        if (!x || !y) return Usage(io, "--hotspot takes X,Y inside the image");
        // Only .cur output accepts a hot spot, so an Xcursor converted to .ani or .ico always gets
        // none.
        if (kind != OutputKind::kCursor) return Usage(io, "--hotspot applies to .cur output");
        hotspot = std::array<int, 2>{*x, *y};
    }

    // Checked after the options are parsed, so a malformed `--image` value is reported first.
    if (all && parsed.Option("--image")) return Usage(io, "--all and --image exclude each other");
    // PNG output is handled before the Xcursor test, so an Xcursor converted to .png also goes
    // through `ConvertToPng`.
    if (kind == OutputKind::kPng) return ConvertToPng(in, out, number, all, io);
    if (IsXcursorPath(in)) {
        if (depth)
            return Usage(io, "--depth does not apply to an Xcursor, whose images stay 32-bit");
        return ConvertXcursor(in, out, kind, hotspot, io);
    }
    // Reached only for input that is not an Xcursor, which cannot produce an .ani.
    if (kind == OutputKind::kAni) return Usage(io, "OUT.ani is made from an Xcursor IN only");

    auto fail = [&](const std::string& why) {
        io.err << "glora convert: " << TerminalText(why) << '\n';
        return kExitFailure;
    };
    OpenedIcon icon;
    if (Status st = OpenIconImage(in, number, icon); !st) return fail(st.reason);

    // Soft edges are kept at 32 bits; a depth asked for turns them hard, which is said.
    const bool softEdges = icon.alpha.HasSoftEdges();
    // Alpha is kept only when the image has soft edges and no depth was asked for. With a depth,
    // the warning is printed and the conversion still goes on to exit 0.
    const bool keepAlpha = softEdges && !depth;
    if (softEdges && depth) {
        // `depth` is set only when the option was present, so the option's value exists here.
        io.err << "glora convert: " << TerminalText(in.string())
               << SoftEdgesBecomeHard(*parsed.Option("--depth")) << '\n';
    }

    // With no `--depth`, the image gets the colour count its own pixels need.
    const int colorCount = depth.value_or(NeededColorCount(icon.image));
    Status written;
    switch (kind) {
        case OutputKind::kIcon:
        case OutputKind::kCursor: {
            const bool cursor = kind == OutputKind::kCursor;
            // A 256 x 256 image with alpha goes into an icon as PNG, as the suite's pack stores it.
            const bool pngEntry = !cursor && !depth && !icon.alpha.Empty() &&
                                  icon.image.Width() == 256 && icon.image.Height() == 256;
            // The true argument to `FromArgb` selects a PNG entry, so a `keepAlpha` image that is
            // not 256 x 256 goes in as 32-bit ARGB. Every other image is written from its mask and
            // colour planes at the bit count for `colorCount`.
            ImageToWrite image = keepAlpha || pngEntry
                                     ? ImageToWrite::FromArgb(icon.alpha, pngEntry)
                                     : ImageToWrite::FromPlanes({icon.mask, icon.image},
                                                                BitCountForColorCount(colorCount));
            // A cursor keeps its own hot spot unless another is given.
            if (cursor && !hotspot && icon.cursor) {
                image.HotSpotX = icon.hotSpotX;
                image.HotSpotY = icon.hotSpotY;
            }
            if (cursor && hotspot) {
                // X and Y must each be below the image's size: in a 32 x 32 image, 31,31 is
                // accepted and 32,0 fails.
                if ((*hotspot)[0] >= icon.image.Width() || (*hotspot)[1] >= icon.image.Height()) {
                    return fail("the hot spot lies outside the " +
                                std::to_string(icon.image.Width()) + " x " +
                                std::to_string(icon.image.Height()) + " image");
                }
                image.HotSpotX = (*hotspot)[0];
                image.HotSpotY = (*hotspot)[1];
            }
            const IconWriteResult result = SaveIconImages({image}, cursor, out);
            if (!result) {
                // The system's reason is preferred; without one, the words for the writer's error
                // code are used.
                written = Status::Error(result.SystemReason.empty()
                                            ? std::string(IconWriteErrorWords(result.Error))
                                            : result.SystemReason);
            }
            break;
        }
        case OutputKind::kGif: {
            GifState gif;
            written = ExportGifFile(gif, icon.mask, icon.image, out);
            break;
        }
        case OutputKind::kBitmap:
            written = ExportBitmapFile(icon.mask, icon.image, out);
            break;
        // These kinds have already returned or been refused above, and are listed only so the
        // switch names every kind.
        case OutputKind::kNone:
        case OutputKind::kAni:
        case OutputKind::kPng:
            break;
    }
    if (!written) {
        // An empty reason falls back to a generic message, so the line always says something after
        // the path.
        return fail(out.string() + ": " +
                    (written.reason.empty() ? "cannot write the file" : written.reason));
    }
    return kExitOk;
}

}  // namespace

// Built on first call and returned by reference, so the command table's pointer stays valid for
// the rest of the run.
const Command& ConvertCommand() {
    static const Command command{
        "convert",
        "convert one image of an icon file to .ico, .cur, .gif, .bmp or .png",
        "glora convert IN.ico|IN.cur|IN.png|IN.xcursor OUT [--image N] [--depth 2|16|256|true] "
        "[--hotspot X,Y] [--all]",
        "Reads one image of an icon or cursor file as the editor opens it (an image of another\n"
        "size, up to 256 x 256, whole at its own size) and writes OUT by its extension:\n"
        "  .ico  a one-image icon at --depth, else at the depth the picture needs (32 bits\n"
        "        with its alpha for an image with soft edges)\n"
        "  .cur  a one-image cursor, hot spot --hotspot (default: a cursor's own, else 0,0),\n"
        "        depth as for .ico\n"
        "  .gif  the icon over white as a GIF\n"
        "  .bmp  the icon over white as a 24-bit bitmap\n"
        "  .png  the image with its alpha (RGBA); by default the largest image, with --all every\n"
        "        image as NAME-WxH-D.png beside OUT.png (D its bits per pixel, a second image of\n"
        "        the same size and depth NAME-WxH-D-2.png); a mask image is clear where masked,\n"
        "        an inverse pixel opaque in its colour\n"
        "A PNG IN (by its content) up to 256 x 256 is one image with its alpha; written to an\n"
        ".ico at 256 x 256 it is stored as PNG.\n"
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
        "  --hotspot X,Y  the cursor's hot spot in pixels from the top-left corner\n"
        "  --all          .png output: every image, each to its own file\n",
        RunConvert,
    };
    return command;
}

}  // namespace glora
