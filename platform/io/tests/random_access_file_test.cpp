/*
 * Tests positional reads on RandomAccessFile and batched reads through FileByteSource, each over a
 * small file written into a TempFolder. RandomAccessFile::Open returns null and fills a Status on
 * failure, so each test asserts the pointer before reading.
 */
#include "platform/io/random_access_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/io/byte_source.h"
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
    // An empty read at the very end succeeds, while the same empty read at offset 11 fails.
    EXPECT_TRUE(f->ReadAt(10, 0, buf));
    // 7 + 4 ends at 11, past the 10-byte file, so the read fails instead of returning the three
    // bytes there.
    EXPECT_FALSE(f->ReadAt(7, 4, buf));
    EXPECT_FALSE(f->ReadAt(11, 0, buf));
    // Offset plus length would wrap around here, and these reads must fail rather than wrap to a
    // small end.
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
    // ReadRange clips instead, so asking for 1000 bytes at offset 4 gives the two that are left,
    // ef.
    EXPECT_EQ(text(f->ReadRange(4, 1000)), "ef");
    EXPECT_TRUE(f->ReadRange(6, 1).empty());
    EXPECT_TRUE(f->ReadRange(std::numeric_limits<std::uint64_t>::max(), 1).empty());
}

TEST(RandomAccessFile, RefusesFifoAndFolder) {
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // dir.Path() is the folder itself, so a FIFO and a directory both get the same refusal.
    for (const auto& path : {dir / "fifo", dir.Path()}) {
        Status s;
        EXPECT_EQ(RandomAccessFile::Open(path, s), nullptr);
        EXPECT_EQ(s.reason, "not a regular file");
    }
    Status s;
    EXPECT_EQ(RandomAccessFile::Open(dir / "missing", s), nullptr);
    // A missing file also fails, with a false Status.
    EXPECT_FALSE(s);
}

}  // namespace
}  // namespace glora

namespace glora {
namespace {

// A batch of reads over a file gives what each read alone gives: neighbours read together (the
// bytes between them dropped), overlapping and out-of-order reads, empty ones, one past the end,
// and a file shortened after it was opened.
TEST(FileByteSource, ReadBatchGivesWhatEachReadGives) {
    TempFolder dir;
    std::string text;
    for (int i = 0; i < 20000; ++i) text += static_cast<char>('a' + i % 26);
    WriteText(dir / "f", text);
    Status s;
    auto f = RandomAccessFile::Open(dir / "f", s);
    ASSERT_TRUE(f) << s.reason;
    const FileByteSource bytes(*f);
    const struct {
        std::uint64_t offset;
        std::size_t n;
        bool ok;
    } wanted[] = {
        {100, 50, true},  {150, 10, true},    {300, 4000, true}, {9000, 100, true},
        {120, 40, true},  {0, 0, true},       {19990, 10, true}, {19995, 10, false},
        {20000, 0, true}, {5000, 3000, true}, {5100, 10, true},
    };
    // The results must not change whether the gap is 0, 64 or ByteSource::kMaxBatchGap.
    for (const std::size_t gap : {std::size_t{0}, std::size_t{64}, ByteSource::kMaxBatchGap}) {
        std::vector<std::vector<std::uint8_t>> out;
        std::vector<BatchRead> reads;
        // Each buffer has one spare byte of 0xEE that must survive, which shows that no read
        // writes past its n.
        for (const auto& w : wanted) out.emplace_back(w.n + 1, 0xEE);
        for (std::size_t i = 0; i < out.size(); ++i)
            reads.push_back({wanted[i].offset, wanted[i].n, out[i].data(), !wanted[i].ok});
        bytes.ReadBatch(reads, gap);
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(reads[i].ok, wanted[i].ok) << i << " gap " << gap;
            if (wanted[i].ok) {
                EXPECT_EQ(std::string(out[i].begin(), out[i].end() - 1),
                          text.substr(wanted[i].offset, wanted[i].n))
                    << i << " gap " << gap;
            }
            EXPECT_EQ(out[i].back(), 0xEE) << "written past its end: " << i;
        }
    }
    // Shortened after opening: what is no longer there fails, and the file says it shrank.
    std::filesystem::resize_file(dir / "f", 1000);
    std::vector<std::uint8_t> a(100), b(100);
    // 900 + 100 ends exactly at the new size of 1000 and succeeds, while the read at 1000 lies
    // wholly beyond it.
    BatchRead shrunk[] = {{900, 100, a.data(), false}, {1000, 100, b.data(), false}};
    bytes.ReadBatch(shrunk);
    EXPECT_TRUE(shrunk[0].ok);
    EXPECT_FALSE(shrunk[1].ok);
    EXPECT_TRUE(f->Shrank());
}

}  // namespace
}  // namespace glora
