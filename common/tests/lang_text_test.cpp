/*
 * Tests LangText and LanguageLocale over real language files in a temporary application folder. It
 * covers which file the settings choose, how section main and its keys are read, where files are
 * looked for, when texts are read again, how files that are not UTF-8 are decoded and where long
 * texts are cut. State() builds a fresh LanguageState from the settings file on every call, so a
 * test that changes the language setting must call it after the change.
 */
#include "common/lang_text.h"

#include <chrono>

#include <gtest/gtest.h>

#include "common/settings.h"
#include "platform/io/app_paths.h"
#include "testing/temp_folder.h"

namespace glora {
namespace {

using test::TempFolder;
using test::WriteText;

// An application folder with a `language` folder holding the given files.
struct AppFixture {
    TempFolder dir;
    // The settings file and the language folder both live inside the temporary folder, so no test
    // touches the user's configuration.
    AppPaths paths = AppPaths(dir.Path(), dir / "glora.ini", {dir / "language"});

    AppFixture() { std::filesystem::create_directory(dir / "language"); }
    void Lang(const std::string& name, const std::string& text) {
        WriteText(dir / "language" / name, text);
    }
    LanguageState State() const { return LanguageState::Load(Settings::ForApp(paths), paths); }
};

TEST(LangText, ReadsTextsByNumberFromSectionMain) {
    AppFixture app;
    // Only the main section counts, and its name matches whatever its case. Blanks around a key
    // and its value are dropped, so " 27 = Actions " gives "Actions".
    app.Lang("english.lng", "[other]\n1=wrong\n[Main]\n1=&Actions\n 27 = Actions \n");
    LanguageState state = app.State();
    EXPECT_EQ(state.LangFile, "english.lng");
    EXPECT_EQ(LangText(state, 1), "&Actions");
    EXPECT_EQ(LangText(state, 27), "Actions");
    EXPECT_EQ(LangText(state, 2), "");
    EXPECT_EQ(LangText(state, 0), "");
    EXPECT_EQ(LangText(state, -1), "");
}

TEST(LanguageLocale, FromTheFileElseFromItsName) {
    AppFixture app;
    app.Lang("russian.lng", "[main]\n1=x\n");
    app.Lang("Mine.lng", "[main]\n1=x\n[language]\nlocale=pt_BR\n");
    app.Lang("klingon.lng", "[main]\n1=x\n");
    LanguageState state = app.State();
    // russian.lng has no locale line, yet its name yields "ru"; Mine.lng names its own locale; an
    // unknown name or a missing file gives an empty locale.
    const std::pair<const char*, const char*> cases[] = {
        {"russian.lng", "ru"}, {"Mine.lng", "pt_BR"}, {"klingon.lng", ""}, {"missing.lng", ""}};
    for (const auto& [file, locale] : cases) {
        state.LangFile = file;
        EXPECT_EQ(LanguageLocale(state), locale) << file;
    }
}

TEST(LangText, MissingFileOrFolderGivesEmptyTexts) {
    AppFixture app;
    WriteText(app.dir / "glora.ini", "[main]\nlanguage=absent.lng\n");
    LanguageState state = app.State();
    EXPECT_EQ(state.LangFile, "absent.lng");
    EXPECT_EQ(LangText(state, 1), "");

    // A default-built state that is given only a folder that does not exist still answers with
    // empty text.
    LanguageState nowhere;
    nowhere.Folders = {app.dir / "no-such-folder"};
    EXPECT_EQ(LangText(nowhere, 1), "");
}

TEST(LangText, FollowsTheLanguageSetting) {
    AppFixture app;
    app.Lang("english.lng", "[main]\n1=&Actions\n");
    app.Lang("russian.lng", "[main]\n1=&Действия\n");
    // SetLanguage writes glora.ini, and State() called after it picks up the new choice.
    ASSERT_TRUE(Settings::ForApp(app.paths).SetLanguage("russian.lng"));
    EXPECT_EQ(LangText(app.State(), 1), "&Действия");
}

TEST(LangText, ReadsTheFileAnewOnEveryCall) {
    AppFixture app;
    app.Lang("english.lng", "[main]\n5=Exit\n");
    LanguageState state = app.State();
    EXPECT_EQ(LangText(state, 5), "Exit");
    app.Lang("english.lng", "[main]\n5=Quit\n");
    EXPECT_EQ(LangText(state, 5), "Quit");
}

// A file last written long ago is kept after its first read; a switch of language or an edit
// of the file still shows at the next call.
TEST(LangText, KeptTextsFollowASwitchAndAnEdit) {
    AppFixture app;
    app.Lang("english.lng", "[main]\n5=Exit\n");
    app.Lang("russian.lng", "[main]\n5=Выход\n");
    // Dating both files an hour back makes them count as long unchanged, so their texts may be
    // kept after the first read.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {"english.lng", "russian.lng"}) {
        std::filesystem::last_write_time(app.dir / "language" / name, longAgo);
    }
    LanguageState state = app.State();
    // The copy keeps english.lng, so after state switches language the copy must still answer in
    // English.
    const LanguageState copy = state;
    EXPECT_EQ(LangText(state, 5), "Exit");
    state.LangFile = "russian.lng";
    EXPECT_EQ(LangText(state, 5), "Выход");
    EXPECT_EQ(LangText(copy, 5), "Exit");
    // Rewriting the file gives it a new write time, so the kept text is dropped and "Quit" is
    // read.
    app.Lang("russian.lng", "[main]\n5=Quit\n");
    EXPECT_EQ(LangText(state, 5), "Quit");
    // Removing the file empties the text instead of leaving the kept one in place.
    std::filesystem::remove(app.dir / "language" / "russian.lng");
    EXPECT_EQ(LangText(state, 5), "");
}

TEST(LangText, ReadsAFileThatIsNotUtf8AsWindows1251) {
    AppFixture app;
    // "&Действия" and "Выход" in Windows-1251.
    app.Lang("old.lng", "[main]\n1=&\xC4\xE5\xE9\xF1\xF2\xE2\xE8\xFF\n5=\xC2\xFB\xF5\xEE\xE4\n");
    LanguageState state = app.State();
    state.LangFile = "old.lng";
    EXPECT_EQ(LangText(state, 1), "&Действия");
    EXPECT_EQ(LangText(state, 5), "Выход");
}

TEST(LangText, OneBadByteAnywhereMakesTheWholeFileWindows1251) {
    AppFixture app;
    // Text 2 happens to be valid UTF-8 on its own, but the file is not.
    app.Lang("mixed.lng", "[main]\n1=\xC2\xFB\xF5\xEE\xE4\n2=\xD0\xB0\n");
    LanguageState state = app.State();
    state.LangFile = "mixed.lng";
    EXPECT_EQ(LangText(state, 2), "Р°");
}

TEST(LangText, CutsAt254Characters) {
    AppFixture app;
    std::string longRussian;
    // The cut counts characters, not bytes: 300 two-byte "ж" in UTF-8 and 300 single bytes in
    // Windows-1251 both come back as 254 characters.
    for (int i = 0; i < 300; ++i) longRussian += "ж";
    std::string cp1251(300, '\xE6');  // "ж" in Windows-1251
    app.Lang("english.lng", "[main]\n1=" + longRussian + "\n2=" + std::string(300, 'a') + "\n");
    app.Lang("old.lng", "[main]\n1=" + cp1251 + "\n");
    LanguageState state = app.State();

    std::string expected;
    for (int i = 0; i < 254; ++i) expected += "ж";
    EXPECT_EQ(LangText(state, 1), expected);
    EXPECT_EQ(LangText(state, 2), std::string(254, 'a'));
    state.LangFile = "old.lng";
    EXPECT_EQ(LangText(state, 1), expected);
}

TEST(LanguageState, LooksInTheInstalledFolderWhenTheProgramFolderLacksTheFile) {
    AppFixture app;
    std::filesystem::create_directory(app.dir / "share");
    WriteText(app.dir / "share" / "english.lng", "[main]\n1=shared\n");
    // Folders are searched in order, so the program's language folder comes before share.
    AppPaths paths(app.dir.Path(), app.dir / "glora.ini",
                   {app.dir / "language", app.dir / "share"});
    LanguageState state = LanguageState::Load(Settings::ForApp(paths), paths);
    EXPECT_EQ(LangText(state, 1), "shared");
    // A file added later to the first folder wins at the next call, because the lookup is done
    // again on every call.
    app.Lang("english.lng", "[main]\n1=local\n");
    EXPECT_EQ(LangText(state, 1), "local");
}

}  // namespace
}  // namespace glora
