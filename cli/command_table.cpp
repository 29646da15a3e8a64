/*
 * Dispatches the tool's command line: `CommandTable` lists every command once, and `RunGlora`
 * finds the one named by the first word and hands it the remaining words. Help is answered here
 * from each command's `usage`, `summary` and `help` texts, so a command's `run` never sees a help
 * word. Asked-for help goes to `out` with exit 0, while an empty command line or an unknown name
 * goes to `err` with `kExitUsage`.
 */
#include "cli/command_table.h"

#include <algorithm>
#include <array>

#include "cli/commands.h"
#include "common/terminal_text.h"

namespace glora {
namespace {

bool IsHelp(std::string_view word) {
    return word == "--help" || word == "-h";
}

void PrintOverview(std::ostream& os) {
    os << "usage: glora COMMAND [ARGS...]\n"
          "       glora COMMAND --help\n"
          "       glora --version\n\n"
          "Commands:\n";
    for (const Command* c : CommandTable()) {
        // Pads each name so the summaries start in one column: two spaces, the name, then `14 -
        // size` spaces but never fewer than 2. For example, "list" (4 characters) gets 10 spaces,
        // so its summary starts at column 16, and every name of up to 12 characters lines up
        // there.
        os << "  " << c->name << std::string(std::max<std::size_t>(2, 14 - c->name.size()), ' ')
           << c->summary << '\n';
    }
}

void PrintCommandHelp(const Command& c, std::ostream& os) {
    os << "usage: " << c.usage << "\n\n" << c.summary << "\n";
    if (!c.help.empty()) os << '\n' << c.help;
}

}  // namespace

// Built once on first call. The array size must match the ten initializers, and their order is the
// order the overview prints.
std::span<const Command* const> CommandTable() {
    static const std::array<const Command*, 10> table = {
        &ListCommand(),        &ConvertCommand(),  &ReplaceCommand(), &InfoCommand(),
        &ExtractCommand(),     &PackCommand(),     &AniCommand(),     &XcursorCommand(),
        &CursorThemeCommand(), &ThumbnailCommand()};
    return table;
}

int RunGlora(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
             Terminals terminals) {
    if (args.empty()) {
        PrintOverview(err);
        return kExitUsage;
    }
    // `--help`, `-h` or `help` as the first word prints the overview to `out`. Only `help NAME`
    // looks further, printing that command's help or failing on an unknown name. Any words after
    // `--help` are ignored.
    if (IsHelp(args[0]) || args[0] == "help") {
        if (args[0] == "help" && args.size() > 1) {
            for (const Command* c : CommandTable()) {
                if (c->name == args[1]) {
                    PrintCommandHelp(*c, out);
                    return kExitOk;
                }
            }
            err << "glora: unknown command '" << TerminalText(args[1]) << "'\n";
            return kExitUsage;
        }
        PrintOverview(out);
        return kExitOk;
    }
    const auto table = CommandTable();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const Command* c) { return c->name == args[0]; });
    if (found == table.end()) {
        err << "glora: unknown command '" << TerminalText(args[0]) << "' (see glora --help)\n";
        return kExitUsage;
    }
    const Command& command = **found;
    const auto rest = args.subspan(1);
    // A help word anywhere after the command name wins over running it, even after other words
    // such as `convert a.ico --help`.
    if (std::any_of(rest.begin(), rest.end(), IsHelp)) {
        PrintCommandHelp(command, out);
        return kExitOk;
    }
    CliOutput io{out, err, terminals};
    return command.run(rest, io);
}

}  // namespace glora
