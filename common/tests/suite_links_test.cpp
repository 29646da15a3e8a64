// Help pages, sibling lookup and the link commands, answered by a recording launcher.
#include "common/suite_links.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/help_pages.h"
#include "common/program_lookup.h"
#include "testing/recording_launcher.h"
#include "testing/temp_folder.h"

namespace glora {
namespace {

using test::TempFolder;
using test::WriteText;
using ::testing::ElementsAre;

// Writes a one-line shell script and gives the owner read, write and execute rights, which is
// enough for the lookups to treat it as runnable.
void MakeProgram(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    WriteText(path, "#!/bin/sh\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

void MakePage(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    WriteText(path, "<html></html>");
}

// The own folder is searched first, then each search-path entry from left to right. A file without
// the execute bit, or a folder with the right name, is passed over, so the search goes on to the
// next entry or returns an empty path.
TEST(FindSibling, OwnFolderFirstThenTheSearchPathInOrder) {
    TempFolder dir;
    const auto own = dir / "my programs ü";
    MakeProgram(own / "tierpack");
    MakeProgram(dir / "bin1" / "tierpack");
    MakeProgram(dir / "bin1" / "reelpack");
    MakeProgram(dir / "bin2" / "reelpack");
    MakeProgram(dir / "bin2" / "glyphtrawl");
    WriteText(dir / "bin1" / "glyphtrawl", "not runnable");           // no execute bit: skipped
    std::filesystem::create_directories(dir / "bin1" / "pixwright");  // a folder: skipped
    const std::string path = (dir / "bin1").string() + "::relative:" + (dir / "bin2").string();

    EXPECT_EQ(FindSibling("tierpack", own, path), own / "tierpack");
    EXPECT_EQ(FindSibling("reelpack", own, path), dir / "bin1" / "reelpack");
    EXPECT_EQ(FindSibling("glyphtrawl", own, path), dir / "bin2" / "glyphtrawl");
    EXPECT_EQ(FindSibling("pixwright", own, path), "");
    // Run from the build folder: each program in its own folder of the build.
    MakeProgram(dir / "editor" / "pixwright");
    // A program found nowhere else is looked for in its own build folder, here editor beside
    // tierset. The next case shows that this applies only to the suite's own program names.
    EXPECT_EQ(FindSibling("pixwright", dir / "tierset", path), dir / "editor" / "pixwright");
    // Only the suite's programs have a build folder.
    MakeProgram(dir / "editor" / "other");
    EXPECT_EQ(FindSibling("other", dir / "tierset", ""), "");
    // Only plain names are looked up: nothing climbs out of the folders.
    EXPECT_EQ(FindSibling("../my programs ü/tierpack", dir / "bin1", path), "");
    // An empty name finds nothing, even though the folders themselves exist.
    EXPECT_EQ(FindSibling("", own, path), "");
}

// Empty entries and "." stand for the current folder and are skipped, so a tool there is not found
// by ":.:". An absolute entry does find it. The working folder is put back so later tests are not
// affected.
TEST(FindOnSearchPath, SkipsEntriesThatMeanTheCurrentFolder) {
    TempFolder dir;
    MakeProgram(dir / "tool");
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    EXPECT_EQ(FindOnSearchPath("tool", ":.:"), "");
    std::filesystem::current_path(cwd);
    EXPECT_EQ(FindOnSearchPath("tool", dir.Path().string()), dir / "tool");
}

// Folders are tried in the order given. In each one the page is <language>/<program>.html, where
// the language is the language file name without ".lng". A missing language page falls back to
// English, and a program with no page anywhere gives an empty path.
TEST(HelpPages, ChoosesThePageOfTheProgramAndLanguage) {
    TempFolder dir;
    const std::vector<std::filesystem::path> folders{dir / "build" / "help",
                                                     dir / "share" / "help"};
    MakePage(dir / "share" / "help" / "english" / "pixwright.html");
    MakePage(dir / "share" / "help" / "russian" / "pixwright.html");
    MakePage(dir / "build" / "help" / "english" / "tierpack.html");
    MakePage(dir / "share" / "help" / "english" / "tierpack.html");
    MakePage(dir / "share" / "help" / "english" / "reelpack.html");

    struct Case {
        const char* program;
        const char* langFile;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"pixwright", "english.lng", dir / "share" / "help" / "english" / "pixwright.html"},
        {"pixwright", "russian.lng", dir / "share" / "help" / "russian" / "pixwright.html"},
        // The first folder that has the page wins.
        {"tierpack", "english.lng", dir / "build" / "help" / "english" / "tierpack.html"},
        // A language without its own page falls back to English.
        {"reelpack", "russian.lng", dir / "share" / "help" / "english" / "reelpack.html"},
        {"reelpack", "german.lng", dir / "share" / "help" / "english" / "reelpack.html"},
        // A language name that is a path is not followed.
        {"pixwright", "../russian.lng", dir / "share" / "help" / "english" / "pixwright.html"},
        {"glyphtrawl", "english.lng", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindHelpPage(c.program, c.langFile, folders), c.expected)
            << c.program << " " << c.langFile;
}

// A fixture wrapping SuiteLinks with its own folder dir/bin, help folder dir/help, search path
// dir/path, a settings file, the recording launcher and a callback that collects failures. links
// is declared last so that dir, launcher and failures are already built when it takes them.
struct Links {
    TempFolder dir;
    test::RecordingLauncher launcher;
    std::vector<LinkFailure> failures;
    SuiteLinks links{"pixwright",
                     {dir / "bin", {dir / "help"}, (dir / "path").string()},
                     Settings(dir / "glora.ini"),
                     launcher,
                     [this](const LinkFailure& f) { failures.push_back(f); }};
};

// A sibling found in the own folder or on the search path is started by its full path with no
// arguments, and the launcher records "start <path>".
TEST(SuiteLinks, StartsASiblingByItsPathWithNoArguments) {
    Links t;
    MakeProgram(t.dir / "bin" / "tierpack");
    MakeProgram(t.dir / "path" / "reelpack");
    EXPECT_TRUE(t.links.StartSibling("tierpack"));
    EXPECT_TRUE(t.links.StartSibling("reelpack"));
    EXPECT_THAT(t.launcher.calls, ElementsAre("start " + (t.dir / "bin" / "tierpack").string(),
                                              "start " + (t.dir / "path" / "reelpack").string()));
    EXPECT_TRUE(t.failures.empty());
}

// Each failure carries a text number and a subject. A missing program is named by its plain name
// and a missing help page by its file name; a launcher refusal gives the full path. With no web
// page in the settings, OpenWebPage opens <language>/index.html from the help folder.
TEST(SuiteLinks, ReportsWhatLedNowhere) {
    Links t;
    MakeProgram(t.dir / "bin" / "tierpack");
    MakePage(t.dir / "help" / "english" / "index.html");
    EXPECT_FALSE(t.links.StartSibling("reelpack"));
    EXPECT_FALSE(t.links.ShowHelp("english.lng"));
    t.launcher.accept = false;
    EXPECT_FALSE(t.links.StartSibling("tierpack"));
    EXPECT_FALSE(t.links.OpenWebPage("english.lng"));
    EXPECT_THAT(
        t.failures,
        ElementsAre(
            LinkFailure{kTextProgramMissing, "reelpack"},
            LinkFailure{kTextHelpPageMissing, "pixwright.html"},
            LinkFailure{kTextProgramNotStarted, (t.dir / "bin" / "tierpack").string()},
            LinkFailure{kTextNoHandler, (t.dir / "help" / "english" / "index.html").string()}));
}

// The launcher records pages as "file <path>" and addresses as "url <address>". The web page
// setting is trimmed of spaces, and it is read at each call, so a value written through a second
// Settings object on the same file takes effect straight away.
TEST(SuiteLinks, HelpAndWebPageOpenTheLanguagesPages) {
    Links t;
    MakePage(t.dir / "help" / "russian" / "pixwright.html");
    MakePage(t.dir / "help" / "russian" / "index.html");
    EXPECT_TRUE(t.links.ShowHelp("russian.lng"));
    EXPECT_TRUE(t.links.OpenWebPage("russian.lng"));
    // A web page in the settings replaces the index page.
    ASSERT_TRUE(Settings(t.dir / "glora.ini").Write("webpage", " https://example.org/glora.htm "));
    EXPECT_TRUE(t.links.OpenWebPage("russian.lng"));
    EXPECT_THAT(t.launcher.calls,
                ElementsAre("file " + (t.dir / "help" / "russian" / "pixwright.html").string(),
                            "file " + (t.dir / "help" / "russian" / "index.html").string(),
                            "url https://example.org/glora.htm"));
}

// With no address in the settings and none passed to the constructor, mail is unavailable. A plain
// address gets "mailto:" put in front. One that already starts with mailto, in any letter case, is
// passed on unchanged.
TEST(SuiteLinks, MailNeedsAnAddressInTheSettings) {
    Links t;
    EXPECT_FALSE(t.links.CanMail());
    EXPECT_FALSE(t.links.MailAuthors());
    const Settings settings(t.dir / "glora.ini");
    ASSERT_TRUE(settings.Write("email", "authors@example.org"));
    EXPECT_TRUE(t.links.CanMail());
    EXPECT_TRUE(t.links.MailAuthors());
    ASSERT_TRUE(settings.Write("email", "MAILTO:a@example.org?subject=Icons"));
    EXPECT_TRUE(t.links.MailAuthors());
    EXPECT_THAT(t.launcher.calls, ElementsAre("url mailto:authors@example.org",
                                              "url MAILTO:a@example.org?subject=Icons"));
    EXPECT_TRUE(t.failures.empty());
}

TEST(SuiteLinks, MailGoesToTheAuthorsWhereverTheDesktopHasAMailProgram) {
    TempFolder dir;
    test::RecordingLauncher launcher;
    std::vector<LinkFailure> failures;
    // The extra constructor argument is a default address, used until the settings name one.
    SuiteLinks links(
        "pixwright", {dir / "bin", {dir / "help"}, ""}, Settings(dir / "glora.ini"), launcher,
        [&](const LinkFailure& f) { failures.push_back(f); },
        std::string(SuiteLinks::kAuthorsAddress));
    // CanMail asks the launcher whether anything handles the mailto scheme. The recording launcher
    // answers from this space-separated list of schemes.
    launcher.handledSchemes = "https mailto";
    EXPECT_TRUE(links.CanMail());
    EXPECT_TRUE(links.MailAuthors());
    // An address in the settings replaces the authors'.
    ASSERT_TRUE(Settings(dir / "glora.ini").Write("email", "me@example.org"));
    EXPECT_TRUE(links.MailAuthors());
    EXPECT_THAT(launcher.calls,
                ElementsAre("url mailto:glyphoramont@example.org", "url mailto:me@example.org"));
    // Greyed where nothing takes mail; a mail program that refuses is reported.
    launcher.handledSchemes = "https";
    EXPECT_FALSE(links.CanMail());
    launcher.handledSchemes = "mailto";
    // A handler is present but refuses, so MailAuthors fails and reports the full mailto URL as
    // the subject.
    launcher.accept = false;
    EXPECT_FALSE(links.MailAuthors());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Subject, "mailto:me@example.org");
}

}  // namespace
}  // namespace glora
