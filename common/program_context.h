#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/lang_text.h"
#include "common/recent_store.h"
#include "common/settings.h"
#include "common/user_store.h"
#include "platform/io/app_paths.h"

namespace glora {

// What a program tells the shared start-up about itself.
struct ProgramInfo {
    // The program's name: the title of its message boxes and questions.
    std::string Title;
    // Where its recent files and working folder are kept in the per-user store.
    RecentKeys Recent;
    // Its executable's name ("pixwright"): the name of its help page, icon and desktop entry.
    std::string Program{};
};

// What every program starts from, without a window: where its files are, its settings file,
// its language (texts are read through it, so a switch shows at once) and the per-user store.
class ProgramContext {
  public:
    // `unchosenLanguage`: the language while the settings name none.
    ProgramContext(ProgramInfo info, AppPaths paths, UserStore store,
                   std::string_view unchosenLanguage = Settings::kDefaultLanguage);
    // The running program: its executable's folder, the user's settings folder and store, and
    // the desktop's language until the user chooses one.
    static ProgramContext ForRunningProgram(ProgramInfo info);

    const ProgramInfo& Info() const { return m_info; }
    const std::string& Title() const { return m_info.Title; }
    const AppPaths& Paths() const { return m_paths; }
    Settings ProgramSettings() const { return Settings::ForApp(m_paths); }
    LanguageState& Language() { return m_language; }
    const LanguageState& Language() const { return m_language; }
    const UserStore& Store() const { return m_store; }

    // Text `number` of the current language.
    std::string Text(int number) const { return LangText(m_language, number); }

    // The program's recent list and working folder in the store (read at start, written at
    // quit).
    void LoadRecent(RecentMenu& menu) const { LoadRecentFiles(m_store, menu, m_info.Recent); }
    void SaveRecent(const RecentMenu& menu) const { SaveRecentFiles(m_store, menu, m_info.Recent); }
    std::filesystem::path LoadFolder() const {
        return LoadRecentFolder(m_store, m_paths.ApplicationFolder(), m_info.Recent);
    }
    void SaveFolder(const std::filesystem::path& folder) const {
        SaveRecentFolder(m_store, folder, m_info.Recent);
    }

  private:
    ProgramInfo m_info;
    AppPaths m_paths;
    UserStore m_store;
    LanguageState m_language;
};

// The command line as the programs take it: the arguments after the program's name joined by
// single blanks, so a path with blanks given unquoted arrives whole. Empty when there are none.
std::string CommandLineOf(const std::vector<std::string>& arguments);

}  // namespace glora
