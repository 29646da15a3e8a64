#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "cli/command.h"

namespace glora {

// Every command of the tool, in the order the overview shows them.
std::span<const Command* const> CommandTable();

// The tool's whole front: picks the command named by args[0] and runs it, or answers --help.
// Returns the exit code.
// `terminals` says which of the streams are terminals (main() asks the system).
int RunGlora(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
             Terminals terminals = {});

}  // namespace glora
