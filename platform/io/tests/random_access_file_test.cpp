#include "platform/io/random_access_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <limits>

#include "testing/temp_folder.h"

namespace glora {
namespace {

using test::TempFolder;
using test::WriteText;

TEST(RandomAccessFile, ReadAtIsExactAndFailsPastTheEnd) {
    TempFolder dir;
    WriteText(dir / "f", "0123456789");
    Status s;
    auto f = RandomAccessFile::Open(dir / "f", s);
    ASSERT_TRUE(f) << s.reason;
    EXPECT_EQ(f->Size(), 10u);

    std::uint8_t buf[4] = {};
    ASSERT_TRUE(f->ReadAt(6, 4, buf));
    EXPECT_EQ(std::string(buf, buf + 4), "6789");
    EXPECT_TRUE(f->ReadAt(10, 0, buf));
    EXPECT_FALSE(f->ReadAt(7, 4, buf));
    EXPECT_FALSE(f->ReadAt(11, 0, buf));
    EXPECT_FALSE(f->ReadAt(std::numeric_limits<std::uint64_t>::max(), 2, buf));
    EXPECT_FALSE(f->ReadAt(2, std::numeric_limits<std::size_t>::max(), buf));
}

TEST(RandomAccessFile, ReadRangeIsClippedToTheFile) {
    TempFolder dir;
    WriteText(dir / "f", "abcdef");
    Status s;
    auto f = RandomAccessFile::Open(dir / "f", s);
    ASSERT_TRUE(f);
    auto text = [](const std::vector<std::uint8_t>& v) { return std::string(v.begin(), v.end()); };
    EXPECT_EQ(text(f->ReadRange(1, 3)), "bcd");
    EXPECT_EQ(text(f->ReadRange(4, 1000)), "ef");
    EXPECT_TRUE(f->ReadRange(6, 1).empty());
    EXPECT_TRUE(f->ReadRange(std::numeric_limits<std::uint64_t>::max(), 1).empty());
}

TEST(RandomAccessFile, RefusesFifoAndFolder) {
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    for (const auto& path : {dir / "fifo", dir.Path()}) {
        Status s;
        EXPECT_EQ(RandomAccessFile::Open(path, s), nullptr);
        EXPECT_EQ(s.reason, "not a regular file");
    }
    Status s;
    EXPECT_EQ(RandomAccessFile::Open(dir / "missing", s), nullptr);
    EXPECT_FALSE(s);
}

}  // namespace
}  // namespace glora
