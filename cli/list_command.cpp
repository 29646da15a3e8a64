#include <array>
#include <filesystem>
#include <vector>

#include "cli/arg_parser.h"
#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "common/terminal_text.h"
#include "codec/icon_reader.h"
#include "codec/image_list.h"
#include "platform/io/byte_view.h"
#include "platform/io/file_bytes.h"

namespace glora {
namespace {

constexpr int kTextNoIcons = 134;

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
    std::vector<std::uint8_t> bytes;
    if (Status st = ReadFileBytes(path, bytes, 64ull << 20); !st) return fail(st.reason);
    const ByteView file(bytes);
    // The editor's open refuses what fails the icon check before it lists anything.
    if (!IsIconFile(file)) return fail(CliText(kTextBadIconSize));
    const int count = GetIconCount(file);
    if (count == 0) return fail(CliText(kTextNoIcons));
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
