/*
 * Tests how the program finds its folders: the folder of the running program, the config home
 * taken from an XDG value or the home folder, the settings file placed beside the program or under
 * the config home, and the ordered list of language folders that language files are looked up in.
 * Most tests build their own layout in a TempFolder, so the answers depend only on what they
 * create. The exceptions compare against InstalledLanguageFolder and InstalledDataFolder, the
 * build's own install places. The last test pins how a file name is joined below a folder.
 */
#include "platform/io/app_paths.h"

#include <errno.h>
#include <gtest/gtest.h>

#include "testing/temp_folder.h"

namespace glora {
namespace {

using test::TempFolder;
using test::WriteText;

TEST(ExecutableFolder, IsTheFolderOfThisTestProgram) {
    std::filesystem::path folder = ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    // program_invocation_short_name is the name this process was started under, a glibc global
    // declared through errno.h. A regular file of that name must sit in the returned folder, so
    // the folder must be the test binary's own.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / program_invocation_short_name));
}

TEST(ConfigHome, PrefersAnAbsoluteXdgFolder) {
    EXPECT_EQ(ConfigHome("/xdg/conf", "/home/u"), "/xdg/conf");
    EXPECT_EQ(ConfigHome(nullptr, "/home/u"), "/home/u/.config");
    EXPECT_EQ(ConfigHome("", "/home/u"), "/home/u/.config");
    // Only an absolute, nonempty XDG value replaces the default. Unset, empty and relative values
    // all fall back to the home folder plus ".config".
    EXPECT_EQ(ConfigHome("relative/conf", "/home/u"), "/home/u/.config");
}

TEST(ChooseSettingsFile, UsesTheConfigFolderOnlyWhenTheAppFolderIsReadOnly) {
    // The second argument says whether the application folder is writable. True keeps the settings
    // file beside the program. False moves it below the config home, inside a "glyphoramont"
    // subfolder.
    EXPECT_EQ(ChooseSettingsFile("/opt/g", true, "/home/u/.config"), "/opt/g/glora.ini");
    EXPECT_EQ(ChooseSettingsFile("/usr/bin", false, "/home/u/.config"),
              "/home/u/.config/glyphoramont/glora.ini");
}

TEST(IsWritableFolder, NeedsAnExistingFolder) {
    TempFolder dir;
    WriteText(dir / "file", "x");
    EXPECT_TRUE(IsWritableFolder(dir.Path()));
    EXPECT_FALSE(IsWritableFolder(dir / "missing"));
    EXPECT_FALSE(IsWritableFolder(dir / "file"));
    // A folder counts only if it exists and is a folder. A missing path, a regular file and an
    // empty path are all refused.
    EXPECT_FALSE(IsWritableFolder(""));
}

TEST(AppPaths, ForAWritableFolderKeepsEverythingBesideThePrograms) {
    TempFolder dir;
    AppPaths paths = AppPaths::ForFolder(dir.Path());
    EXPECT_EQ(paths.ApplicationFolder(), dir.Path());
    EXPECT_EQ(paths.SettingsFile(), dir / "glora.ini");
    ASSERT_EQ(paths.LanguageFolders().size(), 2u);
    EXPECT_EQ(paths.LanguageFolders()[0], dir / "language");
    // The local "language" folder comes first, so files beside the program win over the installed
    // ones.
    EXPECT_EQ(paths.LanguageFolders()[1], InstalledLanguageFolder());
}

TEST(AppPaths, LooksUpLanguageFilesInOrder) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "app" / "language");
    std::filesystem::create_directories(dir / "share");
    WriteText(dir / "app" / "language" / "english.lng", "");
    WriteText(dir / "share" / "english.lng", "");
    WriteText(dir / "share" / "russian.lng", "");
    AppPaths paths(dir / "app", dir / "app" / "glora.ini",
                   {dir / "app" / "language", dir / "share"});

    EXPECT_EQ(paths.LanguageFile("english.lng"), dir / "app" / "language" / "english.lng");
    EXPECT_EQ(paths.LanguageFile("russian.lng"), dir / "share" / "russian.lng");
    // Missing everywhere: the first folder, where reading it gives empty texts.
    EXPECT_EQ(paths.LanguageFile("german.lng"), dir / "app" / "language" / "german.lng");
    // LanguageFolder reports the first folder of the list, here the local one, because it exists.
    EXPECT_EQ(paths.LanguageFolder(), dir / "app" / "language");

    AppPaths noLocal(dir / "app2", dir / "app2" / "glora.ini",
                     {dir / "app2" / "language", dir / "share"});
    // Here app2/language was never created, so LanguageFolder passes over it and gives the next
    // folder in the list, which exists.
    EXPECT_EQ(noLocal.LanguageFolder(), dir / "share");
}

TEST(DataFolders, FindsTheShareFolderBesideAnInstalledProgram) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "usr" / "bin");
    std::filesystem::create_directories(dir / "usr" / "share" / "glyphoramont");
    const std::vector<std::filesystem::path> expected{
        dir / "usr" / "bin", dir / "usr" / "share" / "glyphoramont", InstalledDataFolder()};
    // usr/share/glyphoramont is picked up only because it exists next to usr/bin. It goes between
    // the program's folder and the build's install folder.
    EXPECT_EQ(DataFolders(dir / "usr" / "bin"), expected);
    // Without an install around it: the program's folder, then the build's install.
    EXPECT_EQ(DataFolders(dir / "usr"),
              (std::vector<std::filesystem::path>{dir / "usr", InstalledDataFolder()}));

    const AppPaths paths = AppPaths::ForFolder(dir / "usr" / "bin");
    ASSERT_EQ(paths.LanguageFolders().size(), 3u);
    // Each data folder gets "language" appended, so the share folder's language folder sits
    // second, after the local one.
    EXPECT_EQ(paths.LanguageFolders()[1], dir / "usr" / "share" / "glyphoramont" / "language");
}

TEST(JoinName, KeepsTheNameBelowTheFolder) {
    EXPECT_EQ(JoinName("/app/language", "english.lng"), "/app/language/english.lng");
    // A trailing separator on the folder does not give a doubled separator in the result.
    EXPECT_EQ(JoinName("/app/language/", "x.lng"), "/app/language/x.lng");
    // The text is joined as is: an absolute-looking name cannot escape to another folder root.
    EXPECT_EQ(JoinName("/app/language", "/etc/x"), "/app/language//etc/x");
}

}  // namespace
}  // namespace glora
