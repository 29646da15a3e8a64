/*
 * Tests CommandLineOf and one ProgramContext built on a temporary folder. It checks the language
 * the context reads from the settings and the recent list and folder it saves under its own store
 * keys.
 */
#include "common/program_context.h"

#include <gtest/gtest.h>

#include "testing/temp_folder.h"

namespace glora {
namespace {

using test::TempFolder;
using test::WriteText;

TEST(CommandLineOf, JoinsTheArgumentsAfterTheProgramWithBlanks) {
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    // The first argument, the program, is dropped and the rest are joined with single blanks, so
    // an empty argument leaves a leading blank.
    const Case cases[] = {
        {{}, ""},
        {{"prog"}, ""},
        {{"prog", "/a/b.ico"}, "/a/b.ico"},
        {{"prog", "/my", "icons/b.ico"}, "/my icons/b.ico"},
        {{"prog", "", "x"}, " x"},
    };
    for (const Case& c : cases) EXPECT_EQ(CommandLineOf(c.arguments), c.line);
}

TEST(ProgramContext, ReadsItsLanguageFromTheSettingsAndKeepsItsOwnRecentList) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "language");
    WriteText(dir / "language" / "russian.lng", "[main]\n54=Выход\n");
    WriteText(dir / "glora.ini", "[main]\nlanguage=russian.lng\n");
    // These keys differ from the editor's recent-files key, so the kRecentFilesKey check shows
    // that the list went only under this program's keys.
    const RecentKeys keys{"Software\\Test\\Recent Files", "Software\\Test\\Recent Folder"};
    ProgramContext context({"Tester", keys},
                           AppPaths(dir.Path(), dir / "glora.ini", {dir / "language"}),
                           UserStore(dir / "registry.ini"));
    EXPECT_EQ(context.Title(), "Tester");
    EXPECT_EQ(context.Language().LangFile, "russian.lng");
    EXPECT_EQ(context.Text(54), "Выход");
    EXPECT_EQ(context.ProgramSettings().File(), dir / "glora.ini");

    RecentMenu menu;
    AddRecentFile(menu, (dir / "a.ico").string());
    // SaveRecent stores slot 1 under the value name "1." in the Files key, and LoadRecent reads it
    // back into a fresh menu.
    context.SaveRecent(menu);
    context.SaveFolder(dir / "language");
    EXPECT_EQ(context.Store().ReadValue(keys.Files, "1."), (dir / "a.ico").string());
    EXPECT_FALSE(context.Store().ReadValue(kRecentFilesKey, "1.")) << "the editor's list";
    RecentMenu loaded;
    context.LoadRecent(loaded);
    EXPECT_EQ(loaded.Slot(1).Tag, (dir / "a.ico").string());
    EXPECT_EQ(context.LoadFolder(), dir / "language");
}

}  // namespace
}  // namespace glora
