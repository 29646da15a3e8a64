/*
 * Tests the atomic file writer, both WriteFileAtomically for a one-shot write and AtomicFileWriter
 * for Open, Write and then Commit. Each test checks that the target ends up either wholly old or
 * wholly new, and that no temporary file is left; TempFolder::Names shows what remains in the
 * folder. Cases cover new and replaced files with their mode, owner and group, and targets that
 * are refused: read-only files, FIFOs, links to devices, folders, links under refuseLink, and any
 * existing name under kKeep. Links are followed to their final file, pieced writes keep their
 * order, and a forced named temporary file must be cleaned up whatever happens between Open and
 * Commit. Two tests fork a child, so that a kill or a file size limit hits only the child process.
 */
#include "platform/io/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "testing/temp_folder.h"

namespace glora {
namespace {

using test::ReadText;
using test::TempFolder;
using test::WriteText;

// Views the string's bytes as the span the writer takes, without copying them, so the string must
// outlive the span.
std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Keeps only the permission bits (07777), so comparisons ignore the file-type bits. If stat fails,
// st stays zeroed and the mode reads 0.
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
    // umask can only be read by setting it, so it is set to 0 and then put back. A new file should
    // get 0644 with the mask's bits cleared. For example, mask 022 gives 0644 and mask 077 gives
    // 0600.
    mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(ModeOf(dir / "out.bin"), 0644 & ~mask);
    // Only the target remains, so no temporary file was left next to it.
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
    // Neither failure leaves a temporary file behind. The folder that was named as the target
    // keeps what it holds.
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
    // SIGKILL ends the child after Write, so no destructor or cleanup code runs at all. The parent
    // still expects only the old file and no leftover name in the folder.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFileWriter w;
        // _exit(1) is reached only if Open or Write failed. The parent then sees a normal exit,
        // and the WIFSIGNALED check fails.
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
    // Commit looks at the target again and refuses what is now a folder, with kNotRegularFile.
    EXPECT_FALSE(committed);
    EXPECT_EQ(committed.code, StatusCode::kNotRegularFile);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"f"});
    EXPECT_EQ(ReadText(dir / "f" / "keep"), "k");
    // A refused Commit spends the writer, so a second Commit fails as well.
    EXPECT_FALSE(w.Commit());
}

// Targets that exist and must not be replaced: each is refused with its code, stays what it was
// and leaves no temporary file.
TEST(WriteFileAtomically, RefusesTargetsItMayNotReplace) {
    struct Case {
        const char* what;
        // make builds the existing target at the given path. The captureless lambdas below convert
        // to this function pointer.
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
        // lstat rather than stat, so a link is compared as the link itself and not as the device
        // it names.
        struct stat before {};
        ::lstat((dir / "t").c_str(), &before);
        const Status s = WriteFileAtomically(dir / "t", Bytes("new"));
        EXPECT_FALSE(s);
        EXPECT_EQ(s.code, c.code) << s.reason;
        struct stat after {};
        ::lstat((dir / "t").c_str(), &after);
        // The same inode and the same mode mean the target was not replaced, not even by a copy
        // that looks equal.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"t"});
    }
    struct stat null {};
    ::stat("/dev/null", &null);
    // Confirms that /dev/null is really a character device, so the link case really pointed at a
    // device.
    EXPECT_TRUE(S_ISCHR(null.st_mode));
}

TEST(WriteFileAtomically, WritesThroughLinksToTheFileTheyName) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "real");
    WriteText(dir / "real" / "f", "old");
    ::chmod((dir / "real" / "f").c_str(), 0640);
    // The path is resolved in two hops, link to hop (absolute) and hop to real/f (relative), and
    // both must be followed.
    std::filesystem::create_symlink("real/f", dir / "hop");  // relative, then absolute
    std::filesystem::create_symlink(dir / "hop", dir / "link");
    ASSERT_TRUE(WriteFileAtomically(dir / "link", Bytes("new")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "hop"));
    EXPECT_EQ(ReadText(dir / "real" / "f"), "new");
    EXPECT_EQ(ModeOf(dir / "real" / "f"), 0640u);
    // Three names: link, hop and real. Both links are still links, and the bytes and mode ended up
    // on real/f. The first entry in real is f.
    EXPECT_EQ(dir.Names().size(), 3u);
    EXPECT_EQ(std::filesystem::directory_iterator(dir / "real")->path().filename(), "f");
}

TEST(WriteFileAtomically, RefuseLinkLeavesTheLinkAndItsFileAlone) {
    TempFolder dir;
    WriteText(dir / "mine", "user's own");
    std::filesystem::create_symlink(dir / "mine", dir / "link");
    AtomicWriteOptions options;
    // refuseLink refuses a target that is a symbolic link, and its reason text says so. A plain
    // file given with the same option is still replaced.
    options.refuseLink = true;
    const Status s = WriteFileAtomically(dir / "link", Bytes("output"), options);
    EXPECT_EQ(s.code, StatusCode::kNotRegularFile);
    EXPECT_NE(s.reason.find("symbolic link"), std::string::npos) << s.reason;
    EXPECT_EQ(ReadText(dir / "mine"), "user's own");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link"));
    ASSERT_TRUE(WriteFileAtomically(dir / "mine", Bytes("replaced"), options));  // plain files
    EXPECT_EQ(ReadText(dir / "mine"), "replaced");
    EXPECT_EQ(dir.Names().size(), 2u);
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
    // Giving a file to another user needs the superuser, so the test is skipped for anyone else.
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file away";
    TempFolder dir;
    WriteText(dir / "f", "old");
    // 1234 and 5678 only need to differ from the runner's own ids, so the test can see them kept.
    ASSERT_EQ(::chown((dir / "f").c_str(), 1234, 5678), 0);
    ::chmod((dir / "f").c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(dir / "f", Bytes("new")));
    struct stat st {};
    ::stat((dir / "f").c_str(), &st);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Pieces land one after another, empty ones included and more of them than one system call takes.
TEST(WriteFileAtomically, WritesPiecesInOrder) {
    std::vector<std::string> many;
    // 150 pieces of length i % 7, from 0 to 6 bytes, so about one in seven is empty. Letters cycle
    // through a to z; for example, i = 8 gives "i", one byte long.
    for (int i = 0; i < 150; ++i)
        many.push_back(
            std::string(static_cast<std::size_t>(i % 7), static_cast<char>('a' + i % 26)));
    const std::vector<std::vector<std::string>> layouts = {
        {}, {""}, {"directory", "", "payload one", "", "", "two"}, many};
    for (const bool named : {false, true}) {
        for (const auto& layout : layouts) {
            TempFolder dir;
            std::vector<std::span<const std::uint8_t>> pieces;
            std::string whole;
            for (const std::string& piece : layout) {
                pieces.push_back(Bytes(piece));
                whole += piece;
            }
            // The third field is namedTemporary. Each layout goes through both the default
            // temporary file and the named one.
            AtomicWriteOptions options{ExistingFile::kKeep, false, named};
            AtomicFileWriter w;
            ASSERT_TRUE(w.Open(dir / "f", options));
            ASSERT_TRUE(w.Write(std::span<const std::span<const std::uint8_t>>(pieces)));
            ASSERT_TRUE(w.Commit());
            EXPECT_EQ(ReadText(dir / "f"), whole) << layout.size() << " pieces, named " << named;
            EXPECT_EQ(dir.Names(), std::vector<std::string>{"f"});
        }
    }
}

// The hidden named temporary file, which the writer falls back to where unnamed files are missing.
// Forced here, so that its paths are walked on any file system.
constexpr AtomicWriteOptions kNamed{ExistingFile::kReplace, /*flush=*/true,
                                    /*namedTemporary=*/true};

// Names in the folder other than `keep`: the writer's temporary files.
std::vector<std::string> Others(const TempFolder& dir, const std::vector<std::string>& keep) {
    std::vector<std::string> others;
    for (const std::string& name : dir.Names())
        if (std::find(keep.begin(), keep.end(), name) == keep.end()) others.push_back(name);
    return others;
}

TEST(NamedTemporary, WritesThroughAHiddenFileAndKeepsTheOldMode) {
    TempFolder dir;
    WriteText(dir / "f", "a much longer old content");
    ::chmod((dir / "f").c_str(), 0640);
    AtomicFileWriter w;
    ASSERT_TRUE(w.Open(dir / "f", kNamed));
    ASSERT_TRUE(w.Write(Bytes("new")));
    // Until the commit the bytes sit in one hidden file that only this user may read yet.
    const std::vector<std::string> temps = Others(dir, {"f"});
    ASSERT_EQ(temps.size(), 1u);
    // rfind with position 0 tests the prefix: the hidden name starts with a dot, the target's name
    // and another dot.
    EXPECT_EQ(temps[0].rfind(".f.", 0), 0u) << temps[0];
    EXPECT_EQ(ReadText(dir / "f"), "a much longer old content");
    ASSERT_TRUE(w.Commit());
    EXPECT_EQ(ReadText(dir / "f"), "new");
    // The replaced file gets the old file's 0640, not the owner-only mode the hidden file had
    // while it was being written.
    EXPECT_EQ(ModeOf(dir / "f"), 0640u);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"f"});

    ASSERT_TRUE(WriteFileAtomically(dir / "fresh", Bytes("x"), kNamed));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // A file that did not exist before gets 0644 under the umask at commit, just as with the
    // default temporary file.
    EXPECT_EQ(ModeOf(dir / "fresh"), 0644 & ~mask);
    EXPECT_TRUE(Others(dir, {"f", "fresh"}).empty());
}

// Whatever happens between Open and Commit, a refused commit removes the hidden file and leaves
// the target, and any file a link there names, as it was.
TEST(NamedTemporary, RefusedCommitRemovesTheTemporaryFile) {
    struct Case {
        const char* what;
        ExistingFile existing;
        void (*change)(const TempFolder& dir);  // after Open, before Commit
        StatusCode code;
    };
    const Case cases[] = {
        {"target became a folder", ExistingFile::kReplace,
         [](const TempFolder& dir) {
             std::filesystem::remove(dir / "t");
             std::filesystem::create_directory(dir / "t");
         },
         StatusCode::kNotRegularFile},
        {"target became read-only", ExistingFile::kReplace,
         [](const TempFolder& dir) { ::chmod((dir / "t").c_str(), 0444); }, StatusCode::kReadOnly},
        {"target swapped for a link", ExistingFile::kReplace,
         [](const TempFolder& dir) {
             std::filesystem::remove(dir / "t");
             std::filesystem::create_symlink(dir / "other", dir / "t");
         },
         StatusCode::kNotRegularFile},
        {"free name taken meanwhile", ExistingFile::kKeep,
         [](const TempFolder& dir) { WriteText(dir / "t", "someone else's"); },
         StatusCode::kExists},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        WriteText(dir / "other", "other");
        // kKeep cases start with no t, so the name is free at Open and is taken only by change.
        if (c.existing == ExistingFile::kReplace) WriteText(dir / "t", "old");
        AtomicFileWriter w;
        AtomicWriteOptions options = kNamed;
        options.existing = c.existing;
        ASSERT_TRUE(w.Open(dir / "t", options));
        ASSERT_TRUE(w.Write(Bytes("new")));
        // change runs after Write and before Commit, to alter the target while the hidden file
        // holds the new bytes.
        c.change(dir);
        const Status s = w.Commit();
        EXPECT_EQ(s.code, c.code) << s.reason;
        EXPECT_TRUE(Others(dir, {"t", "other"}).empty());
        EXPECT_EQ(ReadText(dir / "other"), "other");
        // After change, t may be a folder or a link. Only a regular file can be read, and it must
        // not hold the new bytes.
        if (std::filesystem::is_regular_file(dir / "t")) {
            EXPECT_NE(ReadText(dir / "t"), "new");
        }
        EXPECT_FALSE(w.Commit());
    }
}

// A link retargeted after Open does not redirect the write: the file it named then is replaced,
// and the file it names now stays as it is.
TEST(NamedTemporary, RetargetedLinkDoesNotRedirectTheWrite) {
    TempFolder dir;
    WriteText(dir / "first", "first");
    WriteText(dir / "second", "second");
    std::filesystem::create_symlink("first", dir / "link");
    AtomicFileWriter w;
    // Open resolves the link to first and keeps to it. Swapping the link afterwards does not
    // change which file Commit replaces.
    ASSERT_TRUE(w.Open(dir / "link", kNamed));
    ASSERT_TRUE(w.Write(Bytes("new")));
    std::filesystem::remove(dir / "link");
    std::filesystem::create_symlink("second", dir / "link");
    ASSERT_TRUE(w.Commit());
    EXPECT_EQ(ReadText(dir / "first"), "new");
    EXPECT_EQ(ReadText(dir / "second"), "second");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link"));
    EXPECT_TRUE(Others(dir, {"first", "second", "link"}).empty());
}

TEST(NamedTemporary, RefusedTargetsGetNoTemporaryFile) {
    TempFolder dir;
    WriteText(dir / "ro", "read-only");
    ::chmod((dir / "ro").c_str(), 0444);
    ::mkfifo((dir / "fifo").c_str(), 0644);
    EXPECT_EQ(WriteFileAtomically(dir / "ro", Bytes("new"), kNamed).code, StatusCode::kReadOnly);
    EXPECT_EQ(WriteFileAtomically(dir / "fifo", Bytes("new"), kNamed).code,
              StatusCode::kNotRegularFile);
    // A missing parent folder is refused too. Here only the failure is checked, not its code.
    EXPECT_FALSE(WriteFileAtomically(dir / "nowhere" / "f", Bytes("new"), kNamed));
    EXPECT_EQ(ReadText(dir / "ro"), "read-only");
    EXPECT_EQ(ModeOf(dir / "ro"), 0444u);
    EXPECT_TRUE(Others(dir, {"ro", "fifo"}).empty());
}

// A write that fails part way (here the file size limit, as a full disk would) spends the writer
// and removes its temporary file; the old file stays.
TEST(NamedTemporary, FailedWriteRemovesTheTemporaryFile) {
    TempFolder dir;
    WriteText(dir / "f", "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits of 16 bytes. The 10-byte head fits, and only 6 bytes of the
        // 4096-byte piece do.
        const struct rlimit limit { 16, 16 };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        AtomicFileWriter w;
        if (!w.Open(dir / "f", kNamed)) ::_exit(2);
        // Pieces: the limit cuts the first call short inside the second one.
        const std::string head(10, 'h'), big(4096, 'x');
        const std::span<const std::uint8_t> pieces[] = {Bytes(head), Bytes(big)};
        // Exit codes 2, 3 and 4 tell the parent which step went wrong. Exit 0 means Open
        // succeeded, Write failed, and the Commit that followed was refused.
        if (w.Write(std::span<const std::span<const std::uint8_t>>(pieces))) ::_exit(3);
        if (w.Commit()) ::_exit(4);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The parent checks after the child has exited that the cut-short write left the old file and
    // no temporary file.
    EXPECT_EQ(ReadText(dir / "f"), "old");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"f"});
}

}  // namespace
}  // namespace glora
