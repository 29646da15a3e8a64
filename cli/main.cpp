/*
 * Sets up the process for glora: it tunes the heap and answers the version option, then records
 * whether stdout and stderr are terminals and how wide the error terminal is. It hands the
 * arguments after the program name to RunGlora and returns its result as the exit code.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/command_table.h"
#include "common/version_option.h"
#include "platform/io/heap_tuning.h"

#include <sys/ioctl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    glora::TuneHeapForImageWork();
    // The tool's manual is its man page; it has no help page.
    if (glora::AnswerVersionOption(argc, argv, "glora", std::cout, false)) return 0;
    std::vector<std::string_view> args(argv + 1, argv + argc);
    glora::Terminals terminals;
    terminals.out = ::isatty(STDOUT_FILENO) == 1;
    terminals.err = ::isatty(STDERR_FILENO) == 1;
    // The width is taken only when stderr is a terminal and the ioctl succeeds; otherwise columns
    // keeps its default.
    if (winsize size{}; terminals.err && ::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0) {
        terminals.columns = size.ws_col;
    }
    return glora::RunGlora(args, std::cout, std::cerr, terminals);
}
