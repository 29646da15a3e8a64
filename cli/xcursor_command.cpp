/*
 * Implements the xcursor subcommand: OUT comes first, then one or more Windows cursor files. Each
 * input is read, up to kMaxIconFileBytes, and converted by XcursorFromCursorBytes with the extra
 * --size nominal sizes. The results are merged into one XcursorBuild. The merged images are stably
 * sorted by nominal size, encoded by EncodeXcursor and written atomically to OUT. A summary line
 * then gives the image count, sizes, frame count and inverse pixels. The first input that fails to
 * read or convert ends the run before OUT is touched.
 */
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/arg_parser.h"
#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "codec/cursor_to_xcursor.h"
#include "codec/icon_open.h"
#include "codec/xcursor.h"
#include "common/terminal_text.h"
#include "platform/io/atomic_file.h"
#include "platform/io/file_bytes.h"

namespace glora {
namespace {

// Shared by every usage error so each carries the command's usage line.
int Usage(CliOutput& io, std::string_view why) {
    io.err << "glora xcursor: " << TerminalText(why) << " (usage: " << XcursorCommand().usage
           << ")\n";
    return kExitUsage;
}

int RunXcursor(std::span<const std::string_view> args, CliOutput& io) {
    static constexpr std::array<std::string_view, 1> kOptions = {"--size"};
    const ParsedArgs parsed = ParseArgs(args, kOptions);
    if (!parsed.error.empty()) return Usage(io, parsed.error);
    // Position 0 is the output, so two paths is the minimum: OUT and one IN.
    if (parsed.positional.size() < 2) return Usage(io, "expected OUT and at least one IN");
    std::vector<int> extraSizes;
    if (auto v = parsed.Option("--size")) {
        auto sizes = ParseSizeList(*v);
        if (!sizes) return Usage(io, "--size takes sizes from 1 to 256, such as 24,32,48");
        // The same extra sizes are applied to every input file.
        extraSizes = *sizes;
    }
    auto fail = [&](const std::string& why) {
        io.err << "glora xcursor: " << TerminalText(why) << '\n';
        return kExitFailure;
    };

    const std::filesystem::path target(parsed.positional[0]);
    XcursorBuild all;
    // Starts at 1 because position 0 is the target, not an input.
    for (std::size_t i = 1; i < parsed.positional.size(); ++i) {
        const std::filesystem::path path(parsed.positional[i]);
        std::vector<std::uint8_t> bytes;
        if (Status st = ReadFileBytes(path, bytes, kMaxIconFileBytes); !st) {
            return fail(path.string() + ": " + CliText(kTextCannotReadFile) + " " + st.reason);
        }
        XcursorBuild one;
        if (Status st = XcursorFromCursorBytes(ByteView(bytes), extraSizes, one); !st) {
            return fail(path.string() + ": " + st.reason);
        }
        // Images keep input order; inverse pixel counts add up across files. The frame count is
        // the largest one, so a 3-frame .ani plus a .cur reports 3 frames.
        all.images.insert(all.images.end(), one.images.begin(), one.images.end());
        all.inversePixels += one.inversePixels;
        all.frames = std::max(all.frames, one.frames);
    }
    // The images of one nominal size together, in the order they came.
    std::stable_sort(
        all.images.begin(), all.images.end(),
        [](const XcursorImage& a, const XcursorImage& b) { return a.nominal < b.nominal; });
    // An empty result is EncodeXcursor's way of saying the images cannot be stored.
    const std::vector<std::uint8_t> bytes = EncodeXcursor(all.images);
    if (bytes.empty()) return fail(target.string() + ": the images do not fit an Xcursor file");
    if (Status st = WriteFileAtomically(target, bytes); !st) {
        return fail(target.string() + ": " + CliText(136) + " " + st.reason);
    }
    io.out << TerminalText(target.string()) << ": " << all.images.size() << " images, sizes "
           << NominalSizesText(all.images);
    // Frames are mentioned only for animations; a still cursor has one.
    if (all.frames > 1) io.out << ", " << all.frames << " frames";
    // Inverse pixels are only reported when at least one was redrawn.
    if (all.inversePixels > 0) {
        io.out << "; " << all.inversePixels
               << " inverse pixels (which Xcursor cannot show) drawn black with a white outline";
    }
    io.out << '\n';
    return kExitOk;
}

}  // namespace

// Built once on first call and returned by reference thereafter.
const Command& XcursorCommand() {
    static const Command command{
        "xcursor",
        "write a cursor as the desktop's cursor file (Xcursor)",
        "glora xcursor OUT IN.cur|IN.ani... [--size N,N...]",
        "Writes OUT, an Xcursor file, from Windows cursors: every image of a .cur (each size a\n"
        "nominal size, with its hot spot), every step of an .ani with its rate as the delay in\n"
        "milliseconds, in its sequence; images of 1, 4, 8, 24 and 32 bits and PNG alike. Inverse\n"
        "pixels, which Xcursor cannot show, are drawn black with a white outline, so that they\n"
        "show on light and dark backgrounds; the summary says how many there were.\n"
        "\n"
        "Options:\n"
        "  --size N,N...  add these nominal sizes, scaled from the largest image of each frame\n"
        "                 by area averaging, hot spots scaled along\n",
        RunXcursor,
    };
    return command;
}

}  // namespace glora
