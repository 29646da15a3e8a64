#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace glora {

class AppPaths;

// The suite's version, the same for every program.
std::string_view SuiteVersion();

// True when the command line (without the program name) is the one word "--version".
bool AsksForVersion(std::span<const std::string_view> args);

// The answer to --version: "<program> <version>", then the language file and (for a program
// with a help page) the help page the program would use, each followed by " (missing)" when it
// is not there, so one run shows whether an install is complete. `unchosenLanguage`: the
// language while the settings name none.
std::string VersionText(std::string_view program, const AppPaths& paths, bool hasHelpPage = true,
                        std::string_view unchosenLanguage = "english.lng");

// For a program's main(), before anything needs a display: when the command line asks for the
// version, writes VersionText for the running program to `out` and answers true (the program
// then ends with status 0).
bool AnswerVersionOption(int argc, char** argv, std::string_view program, std::ostream& out,
                         bool hasHelpPage = true);

}  // namespace glora
