#include <array>
#include <filesystem>
#include <vector>

#include "cli/arg_parser.h"
#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/icon_input.h"
#include "codec/icon_reader.h"
#include "codec/image_list.h"
#include "common/terminal_text.h"
#include "platform/io/byte_view.h"

namespace glora {
namespace {

int RunList(std::span<const std::string_view> args, CliOutput& io) {
    const ParsedArgs parsed = ParseArgs(args, {});
    if (!parsed.error.empty() || parsed.positional.size() != 1) {
        io.err << "glora list: "
               << TerminalText(parsed.error.empty() ? "expected one file" : parsed.error)
               << " (usage: " << ListCommand().usage << ")\n";
        return kExitUsage;
    }
    const std::filesystem::path path(parsed.positional[0]);
    auto fail = [&](const std::string& why) {
        io.err << "glora list: " << TerminalPath(path) << ": " << TerminalText(why) << '\n';
        return kExitFailure;
    };
    // The editor's open refuses what fails the icon check before it lists anything.
    std::vector<std::uint8_t> bytes;
    int count = 0;
    if (Status st = ReadIconInput(path, bytes, count); !st) return fail(st.reason);
    const ByteView file(bytes);
    IconImageList list;
    if (!ListIconImages(file, count, list)) return fail(CliText(kTextBadIconSize));
    for (const std::string& line : list.Lines) io.out << line << '\n';
    return kExitOk;
}

}  // namespace

const Command& ListCommand() {
    static const Command command{
        "list",
        "list the images of an icon file",
        "glora list FILE.ico",
        "Prints one line per image, numbered from 001, with its size and colour depth as the\n"
        "image headers give them, for example \"001: 32 x 32 - 16 Color\". These numbers are the\n"
        "ones --image takes in convert and replace.\n",
        RunList,
    };
    return command;
}

}  // namespace glora
