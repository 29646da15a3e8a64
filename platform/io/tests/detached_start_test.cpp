/*
 * Tests StartDetached, which starts a program with arguments, and the Status it gives when the
 * program cannot start. Running /bin/sh with a script that writes its first argument to a file
 * lets the test compare the exact bytes the program received. The test polls for that file,
 * because the start returns without the program's output in place.
 */
#include "platform/io/detached_start.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "testing/temp_folder.h"

namespace glora {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

TEST(StartDetached, PassesArgumentsThatAreNotUtf8AsTheirBytes) {
    TempFolder dir;
    // "Иконки" in Windows-1251 and a Latin-1 "é": names of old archives.
    const std::string name = "\xC8\xEA\xEE\xED\xEA\xE8 caf\xE9.ico";
    const std::filesystem::path out = dir / "out";
    ASSERT_TRUE(
        StartDetached("/bin/sh", {"-c", "printf %s \"$1\" > \"$2.part\" && mv \"$2.part\" \"$2\"",
                                  "sh", name, out.string()}));
    // Polls up to 500 times, 10 ms apart, about five seconds in all.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadText(out), name);
}

TEST(StartDetached, SaysWhyAProgramCouldNotRun) {
    TempFolder dir;
    const Status missing = StartDetached(dir / "absent", {});
    EXPECT_EQ(missing.Code(), StatusCode::kNotFound);
    EXPECT_FALSE(missing.reason.empty());
    WriteText(dir / "text", "not a program");
    // An existing file that cannot run gives the general kFailed code, not kNotFound.
    const Status notRunnable = StartDetached(dir / "text", {});
    EXPECT_FALSE(notRunnable);
    EXPECT_EQ(notRunnable.Code(), StatusCode::kFailed);
    // An empty program path counts as not found.
    EXPECT_EQ(StartDetached("", {}).Code(), StatusCode::kNotFound);
}

}  // namespace
}  // namespace glora
