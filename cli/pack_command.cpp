/*
 * Runs "glora pack". The --replace flag is taken first, then OUT.ico and one or more input files.
 * Each input is read whole: a PNG signature makes it one image, otherwise every image of the icon
 * or cursor file is read. Each image goes into a PackList. A map keyed by width, height and bits
 * remembers which input filled each key, so a clash can name both inputs. The list is encoded and
 * written atomically only after every input is accepted, so any refusal leaves OUT untouched.
 */
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli/arg_parser.h"
#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/flag_args.h"
#include "platform/icons/icon_limits.h"
#include "platform/icons/png_decoder.h"
#include "platform/io/atomic_file.h"
#include "platform/io/file_bytes.h"
#include "tierset/model/pack_list.h"

namespace glora {
namespace {

int Usage(CliOutput& io, std::string_view why) {
    // The reason is printed as given, followed by the usage line, and the exit is kExitUsage.
    io.err << "glora pack: " << why << " (usage: " << PackCommand().usage << ")\n";
    return kExitUsage;
}

// Gives text such as "256 x 256, 32 bits, PNG", the form used in clash messages.
std::string Describe(const PackImage& p) {
    std::string text = std::to_string(p.Width) + " x " + std::to_string(p.Height) + ", " +
                       std::to_string(p.BitCount) + " bits";
    return p.Png ? text + ", PNG" : text;
}

// Where an image came from, for messages.
std::string Source(const std::string& path, int index, int count) {
    // The image number is shown from 1, and only for files holding more than one image, for
    // example "a.ico (image 2)".
    return count > 1 ? path + " (image " + std::to_string(index + 1) + ")" : path;
}

int RunPack(std::span<const std::string_view> args, CliOutput& io) {
    static constexpr std::array<std::string_view, 1> kFlags = {"--replace"};
    std::set<std::string, std::less<>> flags;
    // TakeFlags removes --replace before ParseArgs, which is given no options, so any other option
    // is a usage error.
    const std::vector<std::string_view> rest = TakeFlags(args, kFlags, flags);
    const ParsedArgs parsed = ParseArgs(rest, {});
    if (!parsed.error.empty()) return Usage(io, parsed.error);
    // The first positional is the output, so fewer than two means no input was given.
    if (parsed.positional.size() < 2) return Usage(io, "expected OUT.ico and at least one IN");
    const bool replace = flags.contains("--replace");
    const std::filesystem::path target(parsed.positional[0]);

    auto fail = [&](const std::string& why) {
        io.err << "glora pack: " << OneLine(why) << '\n';
        return kExitFailure;
    };

    PackList list;
    // Per key (width, height, bits), the input that filled it, to say what a later one replaced.
    std::map<std::array<int, 3>, std::string> sources;
    for (std::size_t i = 1; i < parsed.positional.size(); ++i) {
        const std::string path(parsed.positional[i]);
        std::vector<std::uint8_t> bytes;
        // Input larger than kMaxIconFileBytes is refused while reading.
        if (Status st = ReadFileBytes(path, bytes, kMaxIconFileBytes); !st) {
            return fail(path + ": " + CliText(140) + " " + st.reason);
        }
        const ByteView file(bytes);
        // A PNG file is one image; an icon or cursor file gives every image it holds.
        const bool png = IsPngSignature(file);
        // An empty count means the bytes are neither an icon nor a cursor.
        const auto count = png ? std::optional<int>(1) : IconFileImageCount(file);
        if (!count) return fail(path + ": " + CliText(140) + " not an icon, cursor or PNG file");
        for (int index = 0; index < *count; ++index) {
            const std::string source = Source(path, index, *count);
            PackImage image;
            if (auto refusal =
                    png ? ReadPackPngFile(file, image) : ReadPackImage(file, index, image)) {
                return fail(source + ": " + CliText(refusal->TextNumber) + " " + refusal->Reason);
            }
            const std::array<int, 3> key{image.Width, image.Height, image.BitCount};
            // Holder returns an image already in the list that this one clashes with, so
            // sources[key] names the input that filled it.
            if (const PackImage* held = list.Holder(image)) {
                // Without --replace a clash stops the run; with it, the later image is kept and a
                // line on the error stream says what it replaced.
                if (!replace) {
                    return fail(source + " is " + Describe(image) + ", as " + sources[key] +
                                " is (" + Describe(*held) +
                                "); give --replace to keep the later one");
                }
                io.err << "glora pack: " << OneLine(source) << " (" << Describe(image)
                       << ") replaces " << OneLine(sources[key]) << " (" << Describe(*held)
                       << ")\n";
            }
            // Put can still refuse, for example when more images are given than the slots take;
            // the refusal is a message number for CliText.
            if (auto refused = list.Put(std::move(image))) return fail(CliText(*refused));
            // The source is recorded only after Put accepts the image, so a later clash names the
            // input actually held.
            sources[key] = source;
        }
    }
    // The atomic writer replaces OUT in one piece, and no write happens before every image is
    // accepted.
    if (Status st = WriteFileAtomically(target, list.Encode()); !st) {
        return fail(target.string() + ": " + CliText(136) + " " + st.reason);
    }
    return kExitOk;
}

}  // namespace

const Command& PackCommand() {
    static const Command command{
        "pack",
        "build a multi-image icon (a tierset) from icon files",
        "glora pack [--replace] OUT.ico IN.ico|IN.png...",
        "Writes OUT.ico holding the images of the IN files, as tierpack does: every image of\n"
        "16 x 16, 32 x 32 or 48 x 48 pixels at 1, 4, 8 or 24 bits goes to the slot of its size "
        "and\n"
        "depth, its bytes copied unchanged, at most 10 of them. Beyond those slots, 32-bit images\n"
        "and PNG-compressed images up to 256 x 256 are taken too (written first, largest first).\n"
        "An IN holding several images gives all of them; a PNG file IN (found by its content)\n"
        "is one such PNG image. OUT.ico is replaced in one piece.\n"
        "\n"
        "Options:\n"
        "  --replace   when two images have the same size and depth (one stored as PNG or\n"
        "              not), keep the later one and say which it replaced on the error\n"
        "              stream (without it, that is an error)\n",
        RunPack,
    };
    return command;
}

}  // namespace glora
