/*
 * Answers the --version option. A command line of just "--version" is recognized, and the program
 * then loads the language it would use, looks up its help page and reports both under the suite
 * version. AnswerVersionOption joins these for main(): it builds the running program's paths and
 * falls back to the desktop's language file when the settings name none.
 */
#include "common/version_option.h"

#include <ostream>
#include <system_error>
#include <vector>

#include "common/desktop_language.h"
#include "common/help_pages.h"
#include "common/lang_text.h"
#include "common/settings.h"
#include "common/settings_folder.h"
#include "platform/io/app_paths.h"

#ifndef GLORA_SUITE_VERSION
// A build that does not define the suite version reports "0".
#define GLORA_SUITE_VERSION "0"
#endif

namespace glora {
namespace {

std::string Located(const std::filesystem::path& file) {
    std::error_code ec;
    // Only a regular file counts as present, so a folder of that name or a failed check reads as
    // missing; passing the error code keeps the check from throwing.
    return file.string() + (std::filesystem::is_regular_file(file, ec) ? "" : " (missing)");
}

}  // namespace

std::string_view SuiteVersion() {
    return GLORA_SUITE_VERSION;
}

bool AsksForVersion(std::span<const std::string_view> args) {
    return args.size() == 1 && args[0] == "--version";
}

std::string VersionText(std::string_view program, const AppPaths& paths, bool hasHelpPage,
                        std::string_view unchosenLanguage) {
    const LanguageState language =
        LanguageState::Load(Settings::ForApp(paths), paths, unchosenLanguage);
    std::string text = std::string(program) + " " + std::string(SuiteVersion()) + "\n";
    text += "language file: " + Located(language.FilePath()) + "\n";
    // A program without a help page does not look for one.
    if (hasHelpPage) {
        const std::filesystem::path help =
            FindHelpPage(program, language.LangFile, HelpFolders(paths.ApplicationFolder()));
        text += "help page: " +
                (help.empty() ? std::string(program) + ".html (missing)" : help.string()) + "\n";
    }
    return text;
}

bool AnswerVersionOption(int argc, char** argv, std::string_view program, std::ostream& out,
                         bool hasHelpPage) {
    // argv[0] is the program name and is skipped; with argc 0 the list is empty, so no version is
    // asked for.
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (!AsksForVersion(args)) return false;
    out << VersionText(program, AppPaths::ForRunningProgram(SettingsFolder()), hasHelpPage,
                       DesktopLanguageFile());
    return true;
}

}  // namespace glora
