#include "platform/io/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/io/tests/temp_folder.h"

namespace glora {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

mode_t ModeOf(const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(WriteFileAtomically, CreatesNewFileWithDefaultPermissions) {
    TempFolder dir;
    const std::string text = "new content";
    ASSERT_TRUE(WriteFileAtomically(dir / "out.bin", Bytes(text)));
    EXPECT_EQ(ReadText(dir / "out.bin"), text);
    mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(ModeOf(dir / "out.bin"), 0644 & ~mask);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"out.bin"});
}

TEST(WriteFileAtomically, ReplacesOldFileAndKeepsItsPermissions) {
    TempFolder dir;
    WriteText(dir / "f", "a much longer old content");
    ::chmod((dir / "f").c_str(), 0600);
    ASSERT_TRUE(WriteFileAtomically(dir / "f", Bytes("short")));
    EXPECT_EQ(ReadText(dir / "f"), "short");
    EXPECT_EQ(ModeOf(dir / "f"), 0600u);
    EXPECT_EQ(dir.Names().size(), 1u);
}

TEST(WriteFileAtomically, FailsWithoutLeavingTemporaryFiles) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "sub");
    WriteText(dir / "sub" / "inside", "x");
    EXPECT_FALSE(WriteFileAtomically(dir / "sub", Bytes("data")));            // a folder
    EXPECT_FALSE(WriteFileAtomically(dir / "nowhere" / "f", Bytes("data")));  // no folder
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"sub"});
    EXPECT_EQ(ReadText(dir / "sub" / "inside"), "x");
}

TEST(AtomicFileWriter, UncommittedWriteKeepsOldFile) {
    TempFolder dir;
    WriteText(dir / "f", "old");
    {
        AtomicFileWriter w;
        ASSERT_TRUE(w.Open(dir / "f"));
        ASSERT_TRUE(w.Write(Bytes("half of the new")));
        EXPECT_EQ(dir.Names().size(), 2u);
    }
    EXPECT_EQ(ReadText(dir / "f"), "old");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"f"});
}

TEST(AtomicFileWriter, FailedReplaceRemovesTemporaryFile) {
    TempFolder dir;
    AtomicFileWriter w;
    ASSERT_TRUE(w.Open(dir / "f"));
    ASSERT_TRUE(w.Write(Bytes("data")));
    // The target turns into a non-empty folder before the rename, so the rename must fail.
    std::filesystem::create_directory(dir / "f");
    WriteText(dir / "f" / "keep", "k");
    EXPECT_FALSE(w.Commit());
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"f"});
    EXPECT_EQ(ReadText(dir / "f" / "keep"), "k");
    EXPECT_FALSE(w.Commit());
}

}  // namespace
}  // namespace glora
