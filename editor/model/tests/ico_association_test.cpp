/*
 * Tests that switching the .ico association on and off edits a per-user desktop entry and the
 * default-application lists in mimeapps.list for the two icon MIME types, while other defaults and
 * the Added Associations section stay untouched. Desktop puts the data and config homes in a
 * temporary folder. Installed adds a system data folder holding an installed entry, plus a search
 * path on which the program name resolves. With that setup SetIcoAssociation points the defaults
 * at the installed entry instead of writing its own. Exec lines are also checked for how spaces,
 * "$" and "%" are quoted.
 */
#include "editor/model/ico_association.h"

#include <gtest/gtest.h>

#include "platform/io/profile.h"
#include "testing/temp_folder.h"

namespace glora {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

struct Desktop {
    TempFolder dir;
    // The last two members, dataDirs and searchPath, stay empty here; Installed fills them in.
    DesktopPaths paths{dir / "data", dir / "config", {}, {}};
    std::string Default(std::string_view type) const {
        return ReadIni(paths.MimeAppsList(), kDefaultAppsSection, type, "<none>");
    }
};

TEST(IcoAssociation, PathsFollowTheEnvironment) {
    // Null data and config homes fall back to folders under the home; the last check shows a
    // relative data home falls back the same way.
    DesktopPaths p = DesktopPaths::ForUser(nullptr, nullptr, "/home/u");
    EXPECT_EQ(p.DesktopEntry(), "/home/u/.local/share/applications/pixwright.desktop");
    EXPECT_EQ(p.MimeAppsList(), "/home/u/.config/mimeapps.list");
    p = DesktopPaths::ForUser("/d", "/c", "/home/u");
    EXPECT_EQ(p.DesktopEntry(), "/d/applications/pixwright.desktop");
    EXPECT_EQ(DesktopPaths::ForUser("rel", nullptr, "/h").dataHome, "/h/.local/share");
}

TEST(IcoAssociation, OnOffRoundTripKeepsOtherDefaults) {
    Desktop d;
    std::filesystem::create_directories(d.paths.configHome);
    WriteText(d.paths.MimeAppsList(),
              "[Default Applications]\nimage/png=viewer.desktop;\n"
              "image/x-icon=other.desktop;\n\n[Added Associations]\nimage/x-icon=other.desktop;\n");
    EXPECT_FALSE(IsIcoAssociated(d.paths, "/opt/app"));

    ASSERT_TRUE(SetIcoAssociation(d.paths, "/opt/app", true));
    EXPECT_TRUE(IsIcoAssociated(d.paths, "/opt/app"));
    EXPECT_EQ(d.Default("image/vnd.microsoft.icon"), "pixwright.desktop;");
    // Switching on puts pixwright.desktop in front of an existing default list rather than
    // replacing it; a type with no default gets ours alone.
    EXPECT_EQ(d.Default("image/x-icon"), "pixwright.desktop;other.desktop;");
    const std::string entry = ReadText(d.paths.DesktopEntry());
    EXPECT_NE(entry.find("Exec=/opt/app/pixwright %f\n"), std::string::npos);
    EXPECT_NE(entry.find("MimeType=image/vnd.microsoft.icon;image/x-icon;\n"), std::string::npos);
    // Moved programs: the entry names another folder until the setting is applied again.
    EXPECT_FALSE(IsIcoAssociated(d.paths, "/usr/local/app"));

    ASSERT_TRUE(SetIcoAssociation(d.paths, "/opt/app", false));
    EXPECT_FALSE(IsIcoAssociated(d.paths, "/opt/app"));
    EXPECT_EQ(d.Default("image/vnd.microsoft.icon"), "<none>");
    EXPECT_EQ(d.Default("image/x-icon"), "other.desktop;");
    EXPECT_EQ(d.Default("image/png"), "viewer.desktop;");
    EXPECT_NE(ReadText(d.paths.MimeAppsList()).find("[Added Associations]\nimage/x-icon=other"),
              std::string::npos);
}

TEST(IcoAssociation, OnWithoutAnyFilesAndOffWithoutAList) {
    Desktop d;
    EXPECT_FALSE(IsIcoAssociated(d.paths, "/opt/app"));
    ASSERT_TRUE(SetIcoAssociation(d.paths, "/opt/my app", true));
    EXPECT_TRUE(IsIcoAssociated(d.paths, "/opt/my app"));
    // A path containing a space is quoted as a whole, with the %f field code left outside the
    // quotes.
    EXPECT_NE(ReadText(d.paths.DesktopEntry()).find("Exec=\"/opt/my app/pixwright\" %f\n"),
              std::string::npos);

    Desktop fresh;
    ASSERT_TRUE(SetIcoAssociation(fresh.paths, "/opt/app", false));
    // Switching off when no list exists creates no file.
    EXPECT_FALSE(std::filesystem::exists(fresh.paths.MimeAppsList()));
    EXPECT_FALSE(IsIcoAssociated(fresh.paths, "/opt/app"));
}

// An installed suite: bin/pixwright and share/applications/pixwright.desktop naming it by name.
struct Installed {
    Desktop d;
    std::filesystem::path bin = d.dir / "usr" / "bin";
    Installed() {
        std::filesystem::create_directories(bin);
        WriteText(bin / "pixwright", "#!/bin/sh\n");
        std::filesystem::permissions(bin / "pixwright", std::filesystem::perms::owner_all);
        std::filesystem::create_directories(d.dir / "usr" / "share" / "applications");
        WriteText(d.dir / "usr" / "share" / "applications" / "pixwright.desktop",
                  "[Desktop Entry]\nType=Application\nName=Pixwright\nExec=pixwright %f\n");
        d.paths.dataDirs = {d.dir / "other", d.dir / "usr" / "share"};
        // The first search-path entry does not exist, so the lookup has to go on to bin to find
        // the program.
        d.paths.searchPath = "/nonexistent:" + bin.string();
    }
};

TEST(IcoAssociation, UsesTheInstalledEntryOfThisEditor) {
    Installed i;
    EXPECT_EQ(InstalledEditorEntry(i.d.paths, i.bin),
              i.d.dir / "usr" / "share" / "applications" / "pixwright.desktop");
    // A user entry of ours from before would hide the installed one: it goes.
    std::filesystem::create_directories(i.d.paths.DesktopEntry().parent_path());
    WriteText(i.d.paths.DesktopEntry(), "[Desktop Entry]\nExec=/old/pixwright %f\n");

    ASSERT_TRUE(SetIcoAssociation(i.d.paths, i.bin, true));
    // With an installed entry available, the old user entry is deleted rather than rewritten, and
    // the default names the installed file.
    EXPECT_FALSE(std::filesystem::exists(i.d.paths.DesktopEntry()));
    EXPECT_EQ(i.d.Default("image/x-icon"), "pixwright.desktop;");
    EXPECT_TRUE(IsIcoAssociated(i.d.paths, i.bin));

    ASSERT_TRUE(SetIcoAssociation(i.d.paths, i.bin, false));
    EXPECT_FALSE(std::filesystem::exists(i.d.paths.DesktopEntry()));
    EXPECT_FALSE(IsIcoAssociated(i.d.paths, i.bin));
}

TEST(IcoAssociation, AnEditorElsewhereWritesItsOwnEntry) {
    Installed i;
    // Another copy of the editor (a build folder) is not the one the installed entry starts.
    EXPECT_EQ(InstalledEditorEntry(i.d.paths, "/home/u/build/editor"), "");
    ASSERT_TRUE(SetIcoAssociation(i.d.paths, "/home/u/build/editor", true));
    EXPECT_NE(ReadText(i.d.paths.DesktopEntry()).find("Exec=/home/u/build/editor/pixwright %f"),
              std::string::npos);
    EXPECT_TRUE(IsIcoAssociated(i.d.paths, "/home/u/build/editor"));
    EXPECT_FALSE(IsIcoAssociated(i.d.paths, i.bin));
    // Nor when the name on the search path is another program.
    i.d.paths.searchPath = "/usr/bin";
    // With only /usr/bin searched, the name no longer leads to the program in i.bin, so the
    // installed entry is not taken as this editor's.
    EXPECT_EQ(InstalledEditorEntry(i.d.paths, i.bin), "");
}

TEST(IcoAssociation, ExecLineQuotesSpecialCharacters) {
    EXPECT_EQ(EditorExecLine("/a/b"), "/a/b/pixwright %f");
    EXPECT_EQ(EditorExecLine("/a b"), "\"/a b/pixwright\" %f");
    // Inside quotes "$" is escaped, and every backslash is doubled once more for the file.
    EXPECT_EQ(EditorExecLine("/x$y"), "\"/x\\\\$y/pixwright\" %f");
    // A "%" is doubled to "%%" without quoting the path, so it is not read as a field code.
    EXPECT_EQ(EditorExecLine("/50%"), "/50%%/pixwright %f");
}

}  // namespace
}  // namespace glora
