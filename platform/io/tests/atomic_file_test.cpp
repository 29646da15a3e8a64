#include "platform/io/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "testing/temp_folder.h"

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
    }
    EXPECT_EQ(ReadText(dir / "f"), "old");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"f"});
}

TEST(AtomicFileWriter, KilledWriterLeavesOnlyTheOldFile) {
    TempFolder dir;
    WriteText(dir / "f", "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFileWriter w;
        if (w.Open(dir / "f") && w.Write(Bytes("new"))) ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadText(dir / "f"), "old");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"f"});
}

TEST(AtomicFileWriter, FailedReplaceRemovesTemporaryFile) {
    TempFolder dir;
    AtomicFileWriter w;
    ASSERT_TRUE(w.Open(dir / "f"));
    ASSERT_TRUE(w.Write(Bytes("data")));
    // The target turns into a folder before the commit, which must then refuse it.
    std::filesystem::create_directory(dir / "f");
    WriteText(dir / "f" / "keep", "k");
    const Status committed = w.Commit();
    EXPECT_FALSE(committed);
    EXPECT_EQ(committed.code, StatusCode::kNotRegularFile);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"f"});
    EXPECT_EQ(ReadText(dir / "f" / "keep"), "k");
    EXPECT_FALSE(w.Commit());
}

// Targets that exist and must not be replaced: each is refused with its code, stays what it was
// and leaves no temporary file.
TEST(WriteFileAtomically, RefusesTargetsItMayNotReplace) {
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path& target);
        StatusCode code;
    };
    const Case cases[] = {
        {"read-only file",
         [](const std::filesystem::path& p) {
             WriteText(p, "old");
             ::chmod(p.c_str(), 0444);
         },
         StatusCode::kReadOnly},
        {"FIFO", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0644); },
         StatusCode::kNotRegularFile},
        {"link to a device",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/null", p); },
         StatusCode::kNotRegularFile},
        {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
         StatusCode::kNotRegularFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        c.make(dir / "t");
        struct stat before {};
        ::lstat((dir / "t").c_str(), &before);
        const Status s = WriteFileAtomically(dir / "t", Bytes("new"));
        EXPECT_FALSE(s);
        EXPECT_EQ(s.code, c.code) << s.reason;
        struct stat after {};
        ::lstat((dir / "t").c_str(), &after);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"t"});
    }
    struct stat null {};
    ::stat("/dev/null", &null);
    EXPECT_TRUE(S_ISCHR(null.st_mode));
}

TEST(WriteFileAtomically, WritesThroughLinksToTheFileTheyName) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "real");
    WriteText(dir / "real" / "f", "old");
    ::chmod((dir / "real" / "f").c_str(), 0640);
    std::filesystem::create_symlink("real/f", dir / "hop");  // relative, then absolute
    std::filesystem::create_symlink(dir / "hop", dir / "link");
    ASSERT_TRUE(WriteFileAtomically(dir / "link", Bytes("new")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "hop"));
    EXPECT_EQ(ReadText(dir / "real" / "f"), "new");
    EXPECT_EQ(ModeOf(dir / "real" / "f"), 0640u);
    EXPECT_EQ(dir.Names().size(), 3u);
    EXPECT_EQ(std::filesystem::directory_iterator(dir / "real")->path().filename(), "f");
}

TEST(WriteFileAtomically, KeepNeverReplacesAnything) {
    TempFolder dir;
    WriteText(dir / "mine", "user's own");
    std::filesystem::create_symlink(dir / "mine", dir / "link");
    for (const char* name : {"mine", "link"}) {
        const Status s =
            WriteFileAtomically(dir / name, Bytes("output"), {ExistingFile::kKeep, false});
        EXPECT_EQ(s.code, StatusCode::kExists) << name;
    }
    EXPECT_EQ(ReadText(dir / "mine"), "user's own");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link"));
    ASSERT_TRUE(WriteFileAtomically(dir / "free", Bytes("output"), {ExistingFile::kKeep, false}));
    EXPECT_EQ(ReadText(dir / "free"), "output");
    EXPECT_EQ(dir.Names().size(), 3u);
}

TEST(WriteFileAtomically, ReplacedFileKeepsOwnerAndGroupWhenPermitted) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file away";
    TempFolder dir;
    WriteText(dir / "f", "old");
    ASSERT_EQ(::chown((dir / "f").c_str(), 1234, 5678), 0);
    ::chmod((dir / "f").c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(dir / "f", Bytes("new")));
    struct stat st {};
    ::stat((dir / "f").c_str(), &st);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

}  // namespace
}  // namespace glora
