#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace glora {

// Exit codes of the tool.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;  // one line on the error stream says why
constexpr int kExitUsage = 2;

// Which of the tool's streams are terminals, and the width of the error stream's (0 when not
// known): a long run draws its progress on the error stream only when that is a terminal.
struct Terminals {
    bool out = false;
    bool err = false;
    int columns = 0;
};

// Where a command writes: its results to `out`, its one-line failures and usage errors to `err`.
struct CliOutput {
    std::ostream& out;
    std::ostream& err;
    Terminals terminals{};
};

// One command of the tool. `run` gets the words after the command's name; "--help" among them
// never reaches it (the dispatcher answers with `usage` and `help`).
struct Command {
    std::string_view name;
    std::string_view summary;  // one line for the overview
    std::string_view usage;    // "glora list FILE.ico"
    std::string_view help;     // the options and what the command does
    int (*run)(std::span<const std::string_view> args, CliOutput& io);
};

}  // namespace glora
