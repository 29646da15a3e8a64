/*
 * Implements the thumbnail subcommand. It reads an optional --size and exactly two paths, asks
 * MakeThumbnail for a PNG of the input with that longest side, and writes the PNG over the output
 * atomically. It then prints the thumbnail's size and the source image's size. Usage mistakes
 * return kExitUsage with the command's usage line, while decode and write failures return
 * kExitFailure naming the path involved. ThumbnailCommand hands out one static Command whose run
 * function is RunThumbnail.
 */
#include <array>
#include <filesystem>
#include <string>

#include "cli/arg_parser.h"
#include "cli/commands.h"
#include "codec/thumbnail.h"
#include "common/terminal_text.h"
#include "platform/io/atomic_file.h"

namespace glora {
namespace {

// The side used when --size is absent, the default the help text states.
constexpr int kDefaultThumbnailSize = 128;

int RunThumbnail(std::span<const std::string_view> args, CliOutput& io) {
    static constexpr std::array<std::string_view, 1> kOptions = {"--size"};
    const ParsedArgs parsed = ParseArgs(args, kOptions);
    // Every usage error ends with the usage line taken from ThumbnailCommand, so message and help
    // cannot drift apart.
    const auto usage = [&](std::string_view why) {
        io.err << "glora thumbnail: " << TerminalText(why)
               << " (usage: " << ThumbnailCommand().usage << ")\n";
        return kExitUsage;
    };
    if (!parsed.error.empty()) return usage(parsed.error);
    // Exactly IN and OUT; a missing OUT or a third path is a usage error.
    if (parsed.positional.size() != 2) return usage("expected IN and OUT.png");
    int size = kDefaultThumbnailSize;
    if (auto v = parsed.Option("--size")) {
        // A value that ParseInt rejects for the range 1..kMaxThumbnailSide becomes a usage error,
        // not a clamp.
        const auto n = ParseInt(*v, 1, kMaxThumbnailSide);
        if (!n) return usage("--size takes a size from 1 to 1024");
        size = *n;
    }
    const std::filesystem::path in(parsed.positional[0]), target(parsed.positional[1]);
    const auto fail = [&](const std::filesystem::path& path, const std::string& why) {
        io.err << "glora thumbnail: " << TerminalText(path.string()) << ": " << TerminalText(why)
               << '\n';
        return kExitFailure;
    };
    Thumbnail thumbnail;
    // A decode failure is reported against the input path with MakeThumbnail's own reason.
    if (Status st = MakeThumbnail(in, size, thumbnail); !st) return fail(in, st.reason);
    // A file manager's thumbnail folder is shared: a link someone put there is not followed.
    AtomicWriteOptions options;
    options.flush = false;
    options.refuseLink = true;
    if (Status st = WriteFileAtomically(target, thumbnail.png, options); !st) {
        return fail(target, "cannot be written: " + st.reason);
    }
    // For example, a 32-pixel icon at the default size prints "out.png: 128 x 128 from the image
    // of 32 x 32".
    io.out << TerminalText(target.string()) << ": " << thumbnail.width << " x " << thumbnail.height
           << " from the image of " << thumbnail.sourceWidth << " x " << thumbnail.sourceHeight
           << '\n';
    return kExitOk;
}

}  // namespace

// Built once on first call; the reference stays valid for the whole program.
const Command& ThumbnailCommand() {
    static const Command command{
        "thumbnail",
        "write a file's best image as a PNG picture for the file manager",
        "glora thumbnail [--size N] IN OUT.png",
        "Writes OUT.png, the picture a file manager shows for IN: an .ico or .cur file's image,\n"
        "an .ani file's first frame, a program's or library's first icon (.exe, .dll, .ocx,\n"
        ".icl), an Xcursor file's first frame. The image chosen is the smallest at least N\n"
        "pixels on its longer side, else the largest; larger ones are shrunk to N by area\n"
        "averaging, smaller ones grown by the largest whole multiple that fits (a 32-pixel icon\n"
        "at 128 becomes 4 x 4 blocks, a 48-pixel one 96 pixels), so no pixel is smeared.\n"
        "The desktop's thumbnailer entry runs this command.\n"
        "\n"
        "Options:\n"
        "  --size N  the longest side, 1 to 1024 (default 128)\n",
        RunThumbnail,
    };
    return command;
}

}  // namespace glora
