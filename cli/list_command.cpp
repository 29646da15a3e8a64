/*
 * Runs "glora list" on one file. The file must pass the same icon check the editor's open uses,
 * and its images are then turned into one line each by ListIconImages. Without --image every line
 * is printed. With --image N only line N is printed, followed by the reason in parentheses when
 * that image did not decode. Bad arguments exit with kExitUsage and problems with the file exit
 * with kExitFailure.
 */
#include <array>
#include <filesystem>
#include <vector>

#include "cli/arg_parser.h"
#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/icon_input.h"
#include "codec/image_list.h"
#include "common/terminal_text.h"

namespace glora {
namespace {

int RunList(std::span<const std::string_view> args, CliOutput& io) {
    static constexpr std::array<std::string_view, 1> kOptions = {"--image"};
    const ParsedArgs parsed = ParseArgs(args, kOptions);
    // A parse error and a wrong number of files are both usage errors; the message goes through
    // TerminalText so odd bytes cannot drive the terminal.
    if (!parsed.error.empty() || parsed.positional.size() != 1) {
        io.err << "glora list: "
               << TerminalText(parsed.error.empty() ? "expected one file" : parsed.error)
               << " (usage: " << ListCommand().usage << ")\n";
        return kExitUsage;
    }
    const std::filesystem::path path(parsed.positional[0]);
    // Every failure after argument parsing names the file through TerminalPath and returns
    // kExitFailure.
    auto fail = [&](const std::string& why) {
        io.err << "glora list: " << TerminalPath(path) << ": " << TerminalText(why) << '\n';
        return kExitFailure;
    };
    // The editor's open refuses what fails the icon check before it lists anything.
    IconFileImages file;
    if (Status st = OpenIconInput(path, file); !st) return fail(st.reason);
    const int count = static_cast<int>(file.Images.size());
    IconImageList list;
    // A listing refusal is reported as a bad icon size, not as an unreadable file.
    if (!ListIconImages(file, count, list)) return fail(CliText(kTextBadIconSize));
    if (auto v = parsed.Option("--image")) {
        // Zero or a non-number is a usage error, but a number that only exceeds the file's count
        // is a failure. For example, --image 5 on a three-image file fails with "there is no image
        // 5 (the file holds 3)".
        const auto n = ParseInt(*v, 1, 65535);
        if (!n) {
            io.err << "glora list: --image takes an image number from 1 (usage: "
                   << ListCommand().usage << ")\n";
            return kExitUsage;
        }
        if (*n > count) {
            return fail("there is no image " + std::to_string(*n) + " (the file holds " +
                        std::to_string(count) + ")");
        }
        // Image numbers count from 1, so image 1 is index 0 in both file.Images and list.Lines.
        const IconImage& image = file.Images[static_cast<std::size_t>(*n - 1)];
        io.out << list.Lines[static_cast<std::size_t>(*n - 1)];
        // Only an image that failed to decode gets the parenthesised reason.
        if (!image.Decoded()) io.out << " (" << ImageProblemWords(image.Problem) << ')';
        io.out << '\n';
        return kExitOk;
    }
    for (const std::string& line : list.Lines) io.out << line << '\n';
    return kExitOk;
}

}  // namespace

const Command& ListCommand() {
    static const Command command{
        "list",
        "list the images of an icon file",
        "glora list FILE.ico|FILE.cur|FILE.png [--image N]",
        "Prints one line per image, numbered from 001, with its size and colour depth as the\n"
        "image headers give them, for example \"001: 32 x 32 - 16 Color\" or\n"
        "\"002: 256 x 256 - PNG\". These numbers are the ones --image takes in convert and\n"
        "replace. A PNG file is one image.\n"
        "\n"
        "Options:\n"
        "  --image N   only image N's line, followed by why it cannot be read when it cannot\n",
        RunList,
    };
    return command;
}

}  // namespace glora
