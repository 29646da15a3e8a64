/*
 * Tests where the settings live and which language file starts out chosen. SettingsFolder joins an
 * absolute configuration folder with the suite's folder name, or falls back to .config under the
 * home folder. The store and the program settings file both sit in that folder.
 * DesktopLanguageFile picks a language file from the locale variables, and LanguageState uses that
 * pick only while the settings hold no language.
 */
#include "common/settings_folder.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "common/desktop_language.h"
#include "common/lang_text.h"
#include "common/program_context.h"
#include "common/settings.h"
#include "testing/temp_folder.h"

namespace glora {
namespace {

using test::TempFolder;
using test::WriteText;

// A relative configuration folder is treated like a missing one, so nullptr and "relative" both
// give the folder under the home folder.
TEST(SettingsFolder, IsTheSuitesFolderInTheUsersConfigurationFolder) {
    EXPECT_EQ(SettingsFolder("/xdg", "/home/u"), "/xdg/glyphoramont");
    EXPECT_EQ(SettingsFolder(nullptr, "/home/u"), "/home/u/.config/glyphoramont");
    EXPECT_EQ(SettingsFolder("relative", "/home/u"), "/home/u/.config/glyphoramont");
    // The store that stands in for the registry lies beside the settings file.
    EXPECT_EQ(UserStore::ForUser("/xdg", "/home/u").File().parent_path(),
              SettingsFolder("/xdg", "/home/u"));
}

// Depends on the test runner having set the variable. The assertion stops the test instead of
// comparing against an unset value.
TEST(SettingsFolder, TheRunningProgramsSettingsNeverLieBesideIt) {
    // Tests run with XDG_CONFIG_HOME pointed at a folder of their own (testing/test_main.cpp).
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    ASSERT_NE(xdg, nullptr);
    EXPECT_EQ(SettingsFolder(), std::filesystem::path(xdg) / "glyphoramont");
    // The running program's context takes both files from the same folder: glora.ini for the
    // settings and registry.ini for the store.
    const ProgramContext context = ProgramContext::ForRunningProgram({"Tester", {}});
    EXPECT_EQ(context.ProgramSettings().File(), SettingsFolder() / "glora.ini");
    EXPECT_EQ(context.Store().File(), SettingsFolder() / "registry.ini");
}

// The first variable that is neither null nor empty decides, in the order lcAll, lcMessages, lang.
// Russian is chosen only when the language part is exactly "ru", whatever territory, codeset or
// modifier follows. "rue", "C" and nothing set all give English, and "C" still counts as set, so
// it hides a Russian lang.
TEST(DesktopLanguageFile, FollowsTheFirstLocaleVariableThatIsSet) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* file;
    };
    const Case cases[] = {
        {nullptr, nullptr, "ru_RU.UTF-8", "russian.lng"},
        {nullptr, nullptr, "ru", "russian.lng"},
        {nullptr, nullptr, "ru_UA@euro", "russian.lng"},
        {nullptr, "ru_RU.UTF-8", "en_US.UTF-8", "russian.lng"},
        {"", "ru_RU.UTF-8", "en_US.UTF-8", "russian.lng"},  // empty counts as not set
        {"en_GB.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", "english.lng"},
        {nullptr, "C", "ru_RU.UTF-8", "english.lng"},
        {nullptr, nullptr, "rue_XX", "english.lng"},
        {nullptr, nullptr, "C.UTF-8", "english.lng"},
        {nullptr, nullptr, nullptr, "english.lng"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopLanguageFile(c.lcAll, c.lcMessages, c.lang), c.file)
            << (c.lcAll ? c.lcAll : "-") << ' ' << (c.lcMessages ? c.lcMessages : "-") << ' '
            << (c.lang ? c.lang : "-");
    }
}

// A missing key and an empty value both count as no choice, so the desktop's file passed in wins.
// Once SetLanguage stores a file, the stored one wins.
TEST(LanguageState, TakesTheDesktopsLanguageOnlyUntilTheUserChoosesOne) {
    TempFolder dir;
    const AppPaths paths(dir.Path(), dir / "glora.ini", {dir / "language"});
    const Settings settings(dir / "glora.ini");
    EXPECT_EQ(LanguageState::Load(settings, paths, "russian.lng").LangFile, "russian.lng");
    WriteText(dir / "glora.ini", "[main]\nlanguage=\n");
    EXPECT_EQ(LanguageState::Load(settings, paths, "russian.lng").LangFile, "russian.lng");
    ASSERT_TRUE(settings.SetLanguage("english.lng"));
    EXPECT_EQ(LanguageState::Load(settings, paths, "russian.lng").LangFile, "english.lng");
}

}  // namespace
}  // namespace glora
