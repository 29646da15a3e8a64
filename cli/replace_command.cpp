/*
 * Runs "glora replace". SOURCE.ico, IMAGE.ico, a required --image N and optional --depth and -o
 * are parsed. IMAGE.ico is opened as a single picture and SOURCE.ico as an icon listing. Image N
 * must exist in the listing, be readable and match the picture's size. The result is then written
 * through one of two writers. ReplaceIconEntry takes a 32-bit alpha payload and is used for a
 * picture with soft edges when no depth is asked. ReplaceIconImage is used otherwise, at the asked
 * depth or the count NeededColorCount gives.
 */
#include <array>
#include <filesystem>
#include <string>

#include "cli/arg_parser.h"
#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/icon_input.h"
#include "codec/alpha_icon_writer.h"
#include "codec/codec_state.h"
#include "codec/icon_writer.h"
#include "codec/image_list.h"
#include "codec/palettes.h"
#include "common/terminal_text.h"

namespace glora {
namespace {

int Usage(CliOutput& io, std::string_view why) {
    // Usage errors pass through TerminalText and end with the usage line, exiting with kExitUsage.
    io.err << "glora replace: " << TerminalText(why) << " (usage: " << ReplaceCommand().usage
           << ")\n";
    return kExitUsage;
}

// Gives text such as "32 x 32".
std::string SizeText(int w, int h) {
    return std::to_string(w) + " x " + std::to_string(h);
}

int RunReplace(std::span<const std::string_view> args, CliOutput& io) {
    static constexpr std::array<std::string_view, 3> kOptions = {"--image", "--depth", "-o"};
    const ParsedArgs parsed = ParseArgs(args, kOptions);
    if (!parsed.error.empty()) return Usage(io, parsed.error);
    if (parsed.positional.size() != 2) return Usage(io, "expected SOURCE.ico and IMAGE.ico");
    const auto imageOption = parsed.Option("--image");
    if (!imageOption) return Usage(io, "--image N is required");
    // Only the range 1 to 65535 is checked here; whether SOURCE holds that many images is checked
    // after it is opened.
    const auto number = ParseInt(*imageOption, 1, 65535);
    if (!number) return Usage(io, "--image takes an image number from 1");
    std::optional<int> depth;
    if (auto v = parsed.Option("--depth")) {
        // ParseDepth gives nothing for a value it does not accept, and that makes a usage error.
        depth = ParseDepth(*v);
        if (!depth) return Usage(io, "--depth takes 2, 16, 256 or true");
    }
    const std::filesystem::path source(parsed.positional[0]);
    const std::filesystem::path imagePath(parsed.positional[1]);
    std::filesystem::path target;
    if (auto v = parsed.Option("-o")) {
        // An empty -o is refused because an empty target stands for no -o when the failure message
        // is built.
        if (v->empty()) return Usage(io, "-o needs a file name");
        target = std::filesystem::path(*v);
    }

    auto fail = [&](const std::string& why) {
        io.err << "glora replace: " << TerminalText(why) << '\n';
        return kExitFailure;
    };

    // The new picture: the single image of IMAGE.ico, as the editor would hold it.
    CodecState state;
    OpenedIcon picture;
    if (Status st = OpenIconImage(imagePath, 1, picture); !st) return fail(st.reason);
    // A file with several images is refused rather than having its first image taken.
    if (picture.count != 1) {
        return fail(imagePath.string() + ": holds " + std::to_string(picture.count) +
                    " images; give a single-image icon");
    }

    // The entry it replaces, named the way the chooser names it.
    IconFileImages file;
    if (Status st = OpenIconInput(source, file); !st) {
        return fail(source.string() + ": " + st.reason);
    }
    const int count = static_cast<int>(file.Images.size());
    // A PNG source has no icon entries to replace, so it is refused even though the input check
    // accepted it.
    if (file.Kind == OpenedFileKind::kPng) {
        return fail(source.string() + ": " + CliText(kTextNotIconOrCursor));
    }
    if (*number > count) {
        return fail(source.string() + ": there is no image " + std::to_string(*number) +
                    " (the file holds " + std::to_string(count) + ")");
    }
    IconImageList list;
    if (!ListIconImages(file, count, list)) {
        return fail(source.string() + ": " + CliText(kTextBadIconSize));
    }
    // Both the listing's length and the entry's kind are checked; an unreadable entry cannot be
    // replaced.
    if (static_cast<std::size_t>(*number) > list.Images.size() ||
        list.Images[static_cast<std::size_t>(*number - 1)].Kind == ListedImageKind::kUnreadable) {
        return fail(source.string() + ": image " + std::to_string(*number) + " cannot be read");
    }
    // LoadedFormat comes from the listed entry, so the new entry keeps the old entry's size and
    // the picture must match it.
    state.LoadedFormat = FormatOfListedImage(list, *number - 1);
    // The new entry takes its size from the replaced one, so the picture must match it.
    if (state.LoadedFormat.Width != picture.image.Width() ||
        state.LoadedFormat.Height != picture.image.Height()) {
        return fail(imagePath.string() + " is " +
                    SizeText(picture.image.Width(), picture.image.Height()) + " but image " +
                    std::to_string(*number) + " of " + source.string() + " is " +
                    SizeText(state.LoadedFormat.Width, state.LoadedFormat.Height));
    }

    // Soft edges are kept at 32 bits; a depth asked for turns them hard, which is said.
    const bool softEdges = picture.alpha.HasSoftEdges();
    // The warning is printed only when soft edges meet an asked depth; the depth text is quoted
    // exactly as given.
    if (softEdges && depth) {
        io.err << "glora replace: " << TerminalText(imagePath.string())
               << SoftEdgesBecomeHard(*parsed.Option("--depth")) << '\n';
    }
    CliMessages messages;
    // Soft edges without --depth keep their alpha through the 32-bit entry writer; every other
    // case is encoded from the mask and image at the chosen colour count.
    const bool replaced =
        softEdges && !depth
            ? ReplaceIconEntry(state.LoadedFormat, EncodeAlphaPayload(picture.alpha), 32, source,
                               target, messages)
            : ReplaceIconImage(state, picture.mask, picture.image,
                               depth.value_or(NeededColorCount(picture.image)), source, target,
                               messages);
    if (!replaced) {
        // The failure names TARGET when -o was given and SOURCE otherwise, using the first
        // collected message or a generic one.
        return fail((target.empty() ? source : target).string() + ": " +
                    (messages.Empty() ? std::string("cannot write the file") : messages.First()));
    }
    return kExitOk;
}

}  // namespace

const Command& ReplaceCommand() {
    static const Command command{
        "replace",
        "replace one image of a multi-image icon file",
        "glora replace SOURCE.ico IMAGE.ico --image N [--depth D] [-o TARGET]",
        "Writes SOURCE.ico again with its image N (counted from 1, as glora list numbers them)\n"
        "replaced by the single image of IMAGE.ico, which must have the same size. The new image\n"
        "becomes the first of the file; the others follow unchanged in their old order.\n"
        "\n"
        "Options:\n"
        "  --image N   the image to replace (required)\n"
        "  --depth D   2, 16, 256 or true (true colour); default: the depth the picture needs\n"
        "              (32 bits with its alpha for an image with soft edges)\n"
        "  -o TARGET   write the result to TARGET instead of rewriting SOURCE.ico in place\n",
        RunReplace,
    };
    return command;
}

}  // namespace glora
