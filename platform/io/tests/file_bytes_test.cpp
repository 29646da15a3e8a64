/*
 * Tests ReadFileBytes, which reads a whole regular file into a vector and replaces what the vector
 * held before. It refuses files above a size limit, anything that is not a regular file, and paths
 * that do not exist. Each refusal comes with a StatusCode and a readable reason, and leaves the
 * vector empty.
 */
#include "platform/io/file_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "testing/temp_folder.h"

namespace glora {
namespace {

using test::TempFolder;
using test::WriteText;

TEST(ReadFileBytes, ReadsWholeFileAndEmptyFile) {
    TempFolder dir;
    // The string constructor with length 4 keeps the embedded zero byte. This checks that the
    // reader goes by byte count and does not stop at a NUL.
    WriteText(dir / "a", std::string("ab\0c", 4));
    WriteText(dir / "empty", "");
    // The vector starts out nonempty, so the test can see that its contents are replaced, not
    // appended to.
    std::vector<std::uint8_t> out{9, 9};
    ASSERT_TRUE(ReadFileBytes(dir / "a", out));
    EXPECT_EQ(out, (std::vector<std::uint8_t>{'a', 'b', 0, 'c'}));
    ASSERT_TRUE(ReadFileBytes(dir / "empty", out));
    EXPECT_TRUE(out.empty());
}

TEST(ReadFileBytes, RefusesWithClearReasonsAndLeavesOutputEmpty) {
    TempFolder dir;
    WriteText(dir / "big", "12345");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);

    struct Case {
        std::filesystem::path path;
        std::uint64_t max;
        std::string reason;
        StatusCode code;
    } cases[] = {
        {dir / "big", 4, "file too large", StatusCode::kTooLarge},
        // would block forever if opened plainly
        {dir / "fifo", 100, "not a regular file", StatusCode::kNotRegularFile},
        {dir.Path(), 100, "not a regular file", StatusCode::kNotRegularFile},
        {dir / "missing", 100, "No such file or directory", StatusCode::kNotFound},
        {dir / "big" / "below", 100, "Not a directory", StatusCode::kNotFound},
    };
    for (const auto& c : cases) {
        // The vector starts with one byte, so a failure has to clear it.
        std::vector<std::uint8_t> out{1};
        Status s = ReadFileBytes(c.path, out, c.max);
        EXPECT_FALSE(s) << c.path;
        EXPECT_NE(s.reason.find(c.reason), std::string::npos) << s.reason;
        EXPECT_EQ(s.Code(), c.code) << s.reason;
        EXPECT_TRUE(out.empty());
    }
    std::vector<std::uint8_t> out;
    // The file has 5 bytes, so a maximum of 5 is just allowed.
    EXPECT_TRUE(ReadFileBytes(dir / "big", out, 5));  // the limit itself is allowed
}

}  // namespace
}  // namespace glora
