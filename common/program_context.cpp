/*
 * Builds the shared start-up state of a program and joins its arguments into one command line. The
 * language is loaded once, from the settings file that the given paths point to.
 */
#include "common/program_context.h"

#include <utility>

#include "common/desktop_language.h"
#include "common/settings_folder.h"

namespace glora {

// `m_language` reads the settings through `m_paths`, so it relies on `m_paths` being declared, and
// thus initialised, before it.
ProgramContext::ProgramContext(ProgramInfo info, AppPaths paths, UserStore store,
                               std::string_view unchosenLanguage)
    : m_info(std::move(info)),
      m_paths(std::move(paths)),
      m_store(std::move(store)),
      m_language(LanguageState::Load(Settings::ForApp(m_paths), m_paths, unchosenLanguage)) {}

ProgramContext ProgramContext::ForRunningProgram(ProgramInfo info) {
    return ProgramContext(std::move(info), AppPaths::ForRunningProgram(SettingsFolder()),
                          UserStore::ForCurrentUser(), DesktopLanguageFile());
}

// Skips `arguments[0]`, the program's name: {"prog", "my", "file.ico"} gives "my file.ico".
std::string CommandLineOf(const std::vector<std::string>& arguments) {
    std::string line;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (i > 1) line += ' ';
        line += arguments[i];
    }
    return line;
}

}  // namespace glora
