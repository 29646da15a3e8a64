/*
 * Checks the --version handling. AsksForVersion must accept only a command line made up of
 * "--version" alone. VersionText must report the language file chosen through glora.ini and the
 * matching help page, and mark each one that is absent with " (missing)".
 */
#include "common/version_option.h"

#include <gtest/gtest.h>

#include "platform/io/app_paths.h"
#include "testing/temp_folder.h"

namespace glora {
namespace {

using test::TempFolder;
using test::WriteText;

TEST(VersionOption, OnlyTheWholeCommandLineAsksForIt) {
    using Args = std::vector<std::string_view>;
    EXPECT_TRUE(AsksForVersion(Args{"--version"}));
    EXPECT_FALSE(AsksForVersion(Args{}));
    // An extra argument makes it an ordinary run rather than a version request, and a single dash
    // is not accepted either.
    EXPECT_FALSE(AsksForVersion(Args{"--version", "x.ico"}));
    EXPECT_FALSE(AsksForVersion(Args{"-version"}));
}

TEST(VersionOption, NamesTheFilesItFoundAndMarksTheMissing) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "language");
    std::filesystem::create_directories(dir / "help" / "russian");
    WriteText(dir / "glora.ini", "[main]\nlanguage=russian.lng\n");
    WriteText(dir / "language" / "russian.lng", "[main]\n");
    WriteText(dir / "help" / "russian" / "tierpack.html", "<html></html>");
    // Every path points into the temporary folder, so the result does not depend on any install on
    // the machine.
    const AppPaths paths(dir.Path(), dir / "glora.ini", {dir / "language"});

    EXPECT_EQ(VersionText("tierpack", paths),
              "tierpack " + std::string(SuiteVersion()) +
                  "\nlanguage file: " + (dir / "language" / "russian.lng").string() +
                  "\nhelp page: " + (dir / "help" / "russian" / "tierpack.html").string() + "\n");
    // The help/russian folder holds no reelpack page, so FindHelpPage returns an empty path and
    // the line shows only the bare page name with the marker.
    const std::string missing = VersionText("reelpack", paths);
    EXPECT_NE(missing.find("help page: reelpack.html (missing)"), std::string::npos) << missing;
    // The setting still names russian.lng after the file is removed, so the language line keeps
    // that path and gains the marker.
    std::filesystem::remove(dir / "language" / "russian.lng");
    EXPECT_NE(VersionText("tierpack", paths).find("russian.lng (missing)"), std::string::npos);
}

}  // namespace
}  // namespace glora
