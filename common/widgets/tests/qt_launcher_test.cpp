#include "common/widgets/qt_launcher.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testing/temp_folder.h"

namespace glora {
namespace {

// A program in a folder whose name a shell would split or unquote starts as itself, with its
// arguments passed whole.
TEST(QtLauncher, StartsAProgramByPathWithItsArgumentsWhole) {
    test::TempFolder dir;
    const std::filesystem::path folder = dir / "my 'odd' \"programs\" ü $HOME";
    std::filesystem::create_directories(folder);
    const std::filesystem::path program = folder / "tierpack";
    const std::filesystem::path marker = dir / "started";
    std::ofstream(program) << "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.args\"\nmv \"$0.args\" '"
                           << marker.string() << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    QtLauncher launcher;
    ASSERT_TRUE(launcher.StartProgram(program, {"a b", "$HOME;x"}));
    QElapsedTimer waited;
    waited.start();
    while (!std::filesystem::exists(marker) && waited.elapsed() < 10000) QThread::msleep(20);
    EXPECT_EQ(test::ReadText(marker), "a b|$HOME;x|");

    EXPECT_FALSE(launcher.StartProgram(folder / "missing", {}));
}

// A program that does not start says why, so the message that names it can too.
TEST(QtLauncher, AProgramThatDoesNotStartSaysWhy) {
    test::TempFolder dir;
    std::ofstream(dir / "no-execute-bit") << "#!/bin/sh\n";
    std::filesystem::create_directories(dir / "folder");
    const struct {
        std::filesystem::path program;
        StatusCode code;
    } cases[] = {
        {"", StatusCode::kNotFound},
        {dir / "missing", StatusCode::kNotFound},
        {dir / "no-execute-bit", StatusCode::kFailed},
        {dir / "folder", StatusCode::kFailed},
    };
    QtLauncher launcher;
    for (const auto& c : cases) {
        const Status started = launcher.StartProgram(c.program, {"x"});
        EXPECT_FALSE(started) << c.program;
        EXPECT_EQ(started.Code(), c.code) << c.program;
        EXPECT_FALSE(started.reason.empty()) << c.program;
    }
}

}  // namespace
}  // namespace glora
