/*
 * Tests Settings, which reads and writes the [main] section of an ini file: language, showtips,
 * the file-kind boxes ff0 to ff6, and subfld. Getters that return optional give nullopt for a
 * missing, empty or unreadable value, and the ...Or forms supply a fallback instead. Setters write
 * straight to the file, leave the other lines in place, and report failure as false.
 * ParseCheckState turns the text of a box value into a state. ChooseSettingsFile picks the file's
 * location.
 */
#include "common/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "common/settings_folder.h"
#include "platform/io/app_paths.h"
#include "testing/temp_folder.h"

namespace glora {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

// The defaults: English language file, tips off, every file kind unset but read as ticked through
// FileKindOr's default, and subfolders unset and read as off.
void ExpectDefaults(const Settings& s) {
    EXPECT_EQ(s.Language(), "english.lng");
    EXPECT_FALSE(s.ShowTips());
    for (int i = 0; i < Settings::kFileKindCount; ++i) {
        EXPECT_EQ(s.FileKind(i), std::nullopt) << i;
        EXPECT_TRUE(s.FileKindOr(i)) << i;  // every kind stays ticked
    }
    EXPECT_EQ(s.Subfolders(), std::nullopt);
    EXPECT_FALSE(s.SubfoldersOr());
}

TEST(Settings, EmptyOrMissingFileGivesTheDefaults) {
    TempFolder dir;
    ExpectDefaults(Settings(dir / "missing.ini"));
    WriteText(dir / "empty.ini", "");
    ExpectDefaults(Settings(dir / "empty.ini"));
    // Keys that are present but have empty values act like missing keys.
    WriteText(dir / "blank.ini", "[main]\nlanguage=\nshowtips=\nff0=\nsubfld=\n");
    ExpectDefaults(Settings(dir / "blank.ini"));
}

// Section and key names match in any letter case, as "[MAIN]" and "Language" show. FileKindOr(i,
// fallback) returns the fallback whenever the stored text is not a number, as with ff6=abc.
TEST(Settings, ReadsEveryKey) {
    TempFolder dir;
    WriteText(dir / "glora.ini",
              "[MAIN]\nLanguage=russian.lng\nshowtips=1\nff0=0\nff3=1\nff6=abc\nsubfld=1\n");
    Settings s(dir / "glora.ini");
    EXPECT_EQ(s.Language(), "russian.lng");
    EXPECT_TRUE(s.ShowTips());
    EXPECT_FALSE(s.FileKindOr(0));
    EXPECT_TRUE(s.FileKindOr(3, false));
    EXPECT_FALSE(s.FileKindOr(6, false));  // not a number: the box keeps its state
    EXPECT_TRUE(s.FileKindOr(6, true));
    EXPECT_TRUE(s.SubfoldersOr());
}

// Tips turn on only for the exact text "1". Values that ParseCheckState might read as one, such as
// "01", still leave them off here.
TEST(Settings, ShowTipsOnlyForOne) {
    TempFolder dir;
    Settings s(dir / "glora.ini");
    for (const char* v : {"0", "2", "yes", "true", "01"}) {
        ASSERT_TRUE(s.Write("showtips", v));
        EXPECT_FALSE(s.ShowTips()) << v;
    }
}

// The whole text must read as one finite number, with surrounding spaces and a sign allowed, and
// the number must give 0 or 1. The cases show "0.5" giving false while "1.5", "2" and "-1" give no
// state. Trailing letters, "inf", "nan" and doubled signs are refused.
TEST(ParseCheckState, ConvertsTheTextToANumber) {
    struct Case {
        const char* text;
        std::optional<bool> state;
    };
    const Case cases[] = {
        {"0", false},          {"1", true},          {" 1 ", true},         {"+1", true},
        {"-0", false},         {"1.0", true},        {"0.5", false},        {"1.5", std::nullopt},
        {"1e0", true},         {"2", std::nullopt},  {"-1", std::nullopt},  {"", std::nullopt},
        {"abc", std::nullopt}, {"1a", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"--1", std::nullopt}, {".", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCheckState(c.text), c.state) << c.text;
}

// The comment line and the CRLF line ends are kept. The existing language line is changed in
// place, and new keys are added after it in the order they were set, with CRLF ends too. Index 7
// is past the last kind, so the write fails, and reading -1 gives no value.
TEST(Settings, WritesRoundTripAndKeepTheRestOfTheFile) {
    TempFolder dir;
    WriteText(dir / "glora.ini", "; shared by the suite\r\n[main]\r\nlanguage=russian.lng\r\n");
    Settings s(dir / "glora.ini");
    ASSERT_TRUE(s.SetShowTips(true));
    for (int i = 0; i < Settings::kFileKindCount; ++i) ASSERT_TRUE(s.SetFileKind(i, i % 2 == 0));
    ASSERT_TRUE(s.SetSubfolders(true));
    ASSERT_TRUE(s.SetLanguage("english.lng"));

    EXPECT_TRUE(s.ShowTips());
    for (int i = 0; i < Settings::kFileKindCount; ++i) EXPECT_EQ(s.FileKind(i), i % 2 == 0);
    EXPECT_EQ(s.Subfolders(), true);
    EXPECT_EQ(s.Language(), "english.lng");
    EXPECT_EQ(ReadText(dir / "glora.ini"),
              "; shared by the suite\r\n[main]\r\nlanguage=english.lng\r\nshowtips=1\r\n"
              "ff0=1\r\nff1=0\r\nff2=1\r\nff3=0\r\nff4=1\r\nff5=0\r\nff6=1\r\nsubfld=1\r\n");
    EXPECT_FALSE(s.SetFileKind(7, true));
    EXPECT_EQ(s.FileKind(-1), std::nullopt);
}

// The stored language is cut to 254 characters, so a 300-character value reads back as 254.
TEST(Settings, ALongLanguageValueIsCutTo254) {
    TempFolder dir;
    Settings s(dir / "glora.ini");
    ASSERT_TRUE(s.SetLanguage(std::string(300, 'x')));
    EXPECT_EQ(s.Language(), std::string(254, 'x'));
}

// With a read-only install folder, the file goes to the suite's folder inside the given
// configuration folder. Reading before the file exists gives the defaults, and the first write
// creates the missing folders.
TEST(Settings, CreatesTheConfigurationFolderOnFirstWrite) {
    TempFolder dir;
    std::filesystem::path file =
        ChooseSettingsFile("/usr/bin", false, dir / "config") /* read-only install */;
    Settings s(file);
    EXPECT_EQ(s.Language(), "english.lng");
    ASSERT_TRUE(s.SetLanguage("russian.lng"));
    EXPECT_EQ(file, dir / "config" / "glyphoramont" / "glora.ini");
    EXPECT_EQ(Settings(file).Language(), "russian.lng");
}

// The user's settings folder follows $XDG_CONFIG_HOME, else ~/.config, as the desktop does.
TEST(Settings, TheUsersSettingsFolderFollowsTheDesktopsConfigurationFolder) {
    // Saves each variable before the test changes it so the runner's values can be put back. Other
    // tests read XDG_CONFIG_HOME to find their own folder.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v != nullptr ? std::optional<std::string>(v) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& v) {
        v ? ::setenv(name, v->c_str(), 1) : ::unsetenv(name);
    };
    const auto xdg = saved("XDG_CONFIG_HOME");
    const auto home = saved("HOME");
    ::setenv("HOME", "/home/ann", 1);
    ::setenv("XDG_CONFIG_HOME", "/srv/cfg", 1);
    EXPECT_EQ(SettingsFolder(), std::filesystem::path("/srv/cfg/glyphoramont"));
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsFolder(), std::filesystem::path("/home/ann/.config/glyphoramont"));
    ::setenv("XDG_CONFIG_HOME", "relative/cfg", 1);  // not absolute: ignored
    EXPECT_EQ(SettingsFolder(), std::filesystem::path("/home/ann/.config/glyphoramont"));
    restore("XDG_CONFIG_HOME", xdg);
    restore("HOME", home);
}

}  // namespace
}  // namespace glora
