#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/extract_lines.h"
#include "cli/folder_writer.h"
#include "cli/tests/extract_tree.h"
#include "cli/tests/icon_source_fixtures.h"
#include "explorer/model/group_file.h"
#include "explorer/model/icon_search.h"
#include "explorer/model/output_names.h"
#include "platform/icons/icon_decoder.h"
#include "platform/icons/icon_file.h"
#include "platform/icons/icon_limits.h"
#include "platform/icons/ne_resources.h"
#include "testing/codec_fixtures.h"

namespace glora {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class ExtractTest : public test::ExtractTree {
  protected:
    IconGroup ReadOutput(const std::string& name) const {
        const test::Bytes bytes = test::ReadAll(m_dir / "out" / name);
        IconGroup group;
        EXPECT_TRUE(ParseIconFile(ByteView(bytes.data(), bytes.size()), group)) << name;
        return group;
    }
    // The side and the centre pixel of a one-image output file.
    std::pair<int, Color> Picture(const std::string& name) const {
        const IconGroup group = ReadOutput(name);
        if (group.entries.size() != 1) return {-1, 0};
        DecodedImage image;
        EXPECT_TRUE(DecodeIconEntry(group.entries[0], image)) << name;
        return {image.width, image.color.GetPixel(image.width / 2, image.height / 2)};
    }
};

TEST_F(ExtractTest, DrawsEveryIconAndEveryAnimationStepAtTheChosenSize) {
    Source("face.ico", test::IconFileOf(test::kGreen, 48));
    Source("prog.dll", test::ProgramFile());
    Source("spin.ani", test::AnimatedCursorFile());
    const auto r = Glora({"extract", "-o", Out(), Src()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "3 files read, 7 icons written, 0 files skipped\n");
    EXPECT_THAT(OutputNames(),
                ElementsAre("face.ico_0000.ico", "prog.dll_0000.ico", "prog.dll_0001.ico",
                            "spin.ani_0000.ico", "spin.ani_0001.ico", "spin.ani_0002.ico",
                            "spin.ani_0003.ico"));
    using P = std::pair<int, Color>;
    // Icon groups in stored order, steps in playing order (frames 2, 0, 1, 2).
    EXPECT_EQ(Picture("face.ico_0000.ico"), P(32, test::kGreenPixel));
    EXPECT_EQ(Picture("prog.dll_0000.ico"), P(32, test::kRedPixel));
    EXPECT_EQ(Picture("prog.dll_0001.ico"), P(32, test::kGreenPixel));
    EXPECT_EQ(Picture("spin.ani_0000.ico"), P(32, test::kBluePixel));
    EXPECT_EQ(Picture("spin.ani_0001.ico"), P(32, test::kRedPixel));
    EXPECT_EQ(Picture("spin.ani_0003.ico"), P(32, test::kBluePixel));
    // A solid primary colour needs only the 16-colour depth.
    EXPECT_EQ(ReadOutput("prog.dll_0000.ico").entries[0].bitCount, 4);

    // Another run into the same folder keeps what the first one wrote.
    ASSERT_EQ(Glora({"extract", "--size", "16", "-o", Out(), Src() + "/prog.dll"}).code, 0);
    EXPECT_EQ(Picture("prog.dll_0000.ico"), P(32, test::kRedPixel));
    EXPECT_EQ(Picture("prog.dll~2_0000.ico"), P(16, test::kRedPixel));
}

TEST_F(ExtractTest, NativeWritesEveryGroupWholeWithItsImageDataByteForByte) {
    const test::Bytes red32 = test::SolidDib(32, test::kRed);
    const test::Bytes red16 = test::SolidDib(16, test::kRed);
    const test::Bytes blue32 = test::SolidDib(32, test::kBlue);
    Source("prog.dll", test::ProgramFile());
    Source("spin.ani", test::AnimatedCursorFile());
    const auto r = Glora({"extract", "--native", "-o", Out(), Src()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "2 files read, 6 icons written, 0 files skipped\n");
    EXPECT_THAT(OutputNames(),
                ElementsAre("prog.dll_0000.cur", "prog.dll_0000.ico", "prog.dll_0001.ico",
                            "spin.ani_0000.cur", "spin.ani_0001.cur", "spin.ani_0002.cur"));

    const IconGroup main = ReadOutput("prog.dll_0000.ico");
    ASSERT_EQ(main.entries.size(), 2u);
    EXPECT_EQ(main.entries[0].data, red32);
    EXPECT_EQ(main.entries[1].data, red16);
    EXPECT_EQ(main.entries[1].width, 16);
    EXPECT_EQ(main.entries[1].bitCount, 32);

    const IconGroup cursor = ReadOutput("prog.dll_0000.cur");
    ASSERT_TRUE(cursor.isCursor);
    ASSERT_EQ(cursor.entries.size(), 1u);
    EXPECT_EQ(cursor.entries[0].data, blue32);
    EXPECT_EQ(cursor.entries[0].height, 32);  // the group's doubled height is not copied
    EXPECT_EQ(cursor.entries[0].hotspotX, 5);
    EXPECT_EQ(cursor.entries[0].hotspotY, 7);

    EXPECT_EQ(ReadOutput("spin.ani_0002.cur").entries.at(0).data, blue32);
}

// Icon and cursor files are read in place, their payloads left in the file's bytes: native
// output still carries every payload byte for byte, and drawn output the file's picture.
TEST_F(ExtractTest, IconFilesReadInPlaceKeepEveryPayload) {
    const test::Bytes red32 = test::SolidDib(32, test::kRed);
    const test::Bytes blue16 = test::SolidDib(16, test::kBlue);
    const test::Bytes green32 = test::SolidDib(32, test::kGreen);
    // Two images: the directory, then the payloads one after another.
    test::Bytes ico = {0, 0, 1, 0, 2, 0};
    std::uint32_t offset = 6 + 2 * 16;
    for (const test::Bytes* dib : {&red32, &blue16}) {
        const auto side = static_cast<std::uint8_t>((*dib)[4]);
        const auto size = static_cast<std::uint32_t>(dib->size());
        ico.insert(ico.end(), {side, side, 0, 0, 1, 0, 32, 0});
        for (std::uint32_t v : {size, offset})
            for (int i = 0; i < 4; ++i) ico.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        offset += size;
    }
    ico.insert(ico.end(), red32.begin(), red32.end());
    ico.insert(ico.end(), blue16.begin(), blue16.end());
    Source("two.ico", ico);
    Source("one.cur", test::IcoFile(green32, 32, true));

    // The group file writer reads payloads in place as it reads copied ones.
    IconGroup inPlace, copied;
    ASSERT_TRUE(ReadIconFileInPlace(ByteView(ico.data(), ico.size()), inPlace));
    ASSERT_TRUE(ParseIconFile(ByteView(ico.data(), ico.size()), copied));
    EXPECT_EQ(EncodeGroupFile(inPlace, true), EncodeGroupFile(copied, true));

    ASSERT_EQ(Glora({"extract", "--native", "-o", Out(), Src()}).code, 0);
    const IconGroup native = ReadOutput("two.ico_0000.ico");
    ASSERT_EQ(native.entries.size(), 2u);
    EXPECT_EQ(native.entries[0].data, red32);
    EXPECT_EQ(native.entries[1].data, blue16);
    EXPECT_EQ(ReadOutput("one.cur_0000.cur").entries.at(0).data, green32);

    ASSERT_EQ(Glora({"extract", "--size", "16", "-o", Out() + "/drawn", Src()}).code, 0);
    using P = std::pair<int, Color>;
    EXPECT_EQ(Picture("drawn/two.ico_0000.ico"), P(16, test::kBluePixel));
    EXPECT_EQ(Picture("drawn/one.cur_0000.ico"), P(16, test::kGreenPixel));
}

TEST_F(ExtractTest, NativeCutsTheAlignmentPaddingOfA16BitProgram) {
    // Lengths in units of 64 bytes: the 4264-byte image is stored as 4288.
    const test::Bytes red32 = test::SolidDib(32, test::kRed);
    test::NeBuilder ne;
    ne.alignShift = 6;
    ne.Add(kNeRtIcon, 0x8001, red32);
    ne.Add(kNeRtGroupIcon, 0x8005, test::IconGroupData({{32, 32, 32, 0, 1}}));
    Source("old.icl", ne.Build());
    ASSERT_EQ(Glora({"extract", "--native", "-o", Out(), Src()}).code, 0);
    const IconGroup group = ReadOutput("old.icl_0000.ico");
    ASSERT_EQ(group.entries.size(), 1u);
    EXPECT_EQ(group.entries[0].data, red32);
}

TEST_F(ExtractTest, NativeRebuildsADirectoryThatLies) {
    test::Bytes ico = test::IconFileOf(test::kRed, 16);
    ico[6] = ico[7] = 0;  // claims 256 x 256
    ico[12] = 4;          // and 4 bits
    Source("liar.ico", ico);
    ASSERT_EQ(Glora({"extract", "--native", "-o", Out(), Src()}).code, 0);
    const test::Bytes out = test::ReadAll(m_dir / "out" / "liar.ico_0000.ico");
    ASSERT_EQ(out.size(), ico.size());
    EXPECT_EQ(out[6], 16);
    EXPECT_EQ(out[7], 16);
    EXPECT_EQ(out[12], 32);
    EXPECT_TRUE(std::equal(out.begin() + 22, out.end(), ico.begin() + 22));
}

TEST_F(ExtractTest, BadFilesAreReportedAndSkipped) {
    const fs::path junk = Source("junk.dll", test::Bytes(300, 'x'));
    const fs::path empty = Source("empty.exe", test::PeBuilder{}.Build());
    Source("face.ico", test::IconFileOf(test::kGreen));
    for (const char* mode : {"--size=32", "--native"}) {
        fs::remove_all(m_dir / "out");
        const auto r = Glora({"extract", mode, "-o", Out(), Src()});
        EXPECT_EQ(r.code, 0) << mode;
        EXPECT_EQ(r.out,
                  "3 files read, 1 icon written, 2 files skipped (1 holds no icons, 1 not an "
                  "icon, cursor or program file)\n")
            << mode;
        EXPECT_THAT(r.err, HasSubstr(junk.string() + ": not an icon, cursor or program file\n"));
        EXPECT_THAT(r.err, HasSubstr(empty.string() + ": holds no icons\n"));
    }
    // A path that does not exist is a failure, after the others are done.
    const auto r = Glora({"extract", "-o", Out(), Src() + "/missing", Src()});
    EXPECT_EQ(r.code, 1);
    EXPECT_THAT(r.err, HasSubstr("missing: no such file or folder"));
    EXPECT_THAT(r.out, HasSubstr("1 icon written"));
}

TEST_F(ExtractTest, KindsFilterAndRecursionChooseTheFiles) {
    Source("a.ICO", test::IconFileOf(test::kRed));
    Source("b.dll", test::ProgramFile());
    Source("notes.txt", test::IconFileOf(test::kRed));  // an icon, but not by its name
    Source("deep/c.ico", test::IconFileOf(test::kBlue));

    ASSERT_EQ(Glora({"extract", "--kinds", "ico", "-o", Out(), Src()}).code, 0);
    EXPECT_THAT(OutputNames(), ElementsAre("a.ICO_0000.ico"));

    fs::remove_all(Out());
    ASSERT_EQ(Glora({"extract", "--recursive", "--kinds=ICO,dll", "-o", Out(), Src()}).code, 0);
    EXPECT_THAT(OutputNames(), ElementsAre("a.ICO_0000.ico", "b.dll_0000.ico", "b.dll_0001.ico",
                                           "c.ico_0000.ico"));

    // A file named on the command line is taken whatever its name.
    ASSERT_EQ(Glora({"extract", "-o", Out(), Src() + "/notes.txt"}).code, 0);
    EXPECT_TRUE(fs::exists(m_dir / "out" / "notes.txt_0000.ico"));
}

// --recursive follows a linked folder only inside the folder given: a link to a folder beside
// the tree (or to "/") is not searched.
TEST_F(ExtractTest, RecursionFollowsLinksOnlyInsideTheFolderGiven) {
    Source("inside/face.ico", test::IconFileOf(test::kGreen));
    fs::create_directories(m_dir / "beside");
    test::WriteAll(m_dir / "beside" / "other.ico", test::IconFileOf(test::kRed));
    fs::create_directory_symlink(m_dir / "beside", m_dir / "src" / "to-beside");
    fs::create_directory_symlink("/", m_dir / "src" / "to-root");
    fs::create_directory_symlink("inside", m_dir / "src" / "again");
    const auto r = Glora({"extract", "--recursive", "--dry-run", Src()});
    EXPECT_EQ(r.out, "1 file read, 1 icon written, 0 files skipped\n");
}

TEST_F(ExtractTest, NeverReadsBackWhatItWrote) {
    // The output folder inside the searched tree, and the searched folder itself.
    Source("face.ico", test::IconFileOf(test::kGreen));
    const auto r = Glora({"extract", "--recursive", "-o", Src() + "/out", Src()});
    EXPECT_EQ(r.out, "1 file read, 1 icon written, 0 files skipped\n");
    const auto again = Glora({"extract", "-o", Src(), Src()});
    EXPECT_EQ(again.out, "1 file read, 1 icon written, 0 files skipped\n");
}

TEST_F(ExtractTest, SameNamesFromTwoFoldersDoNotOverwriteEachOther) {
    Source("one/same.ico", test::IconFileOf(test::kRed));
    Source("two/same.ico", test::IconFileOf(test::kBlue));
    ASSERT_EQ(Glora({"extract", "--recursive", "-o", Out(), Src()}).code, 0);
    EXPECT_THAT(OutputNames(), ElementsAre("same.ico_0000.ico", "same.ico~2_0000.ico"));
    EXPECT_NE(Picture("same.ico_0000.ico").second, Picture("same.ico~2_0000.ico").second);
}

// Nothing that is already in the output folder is replaced, whatever it is: a user's own file,
// a link (to a file outside), a FIFO, an earlier run's output. The source's outputs take the
// next free stem, and the summary says so.
TEST_F(ExtractTest, NeverReplacesWhatItFindsInTheOutputFolder) {
    Source("face.ico", test::IconFileOf(test::kGreen));
    const fs::path outside = m_dir / "precious";
    const test::Bytes keep = {'k', 'e', 'e', 'p'};
    test::WriteAll(outside, keep);
    fs::create_directories(Out());
    test::WriteAll(m_dir / "out" / "face.ico_0000.ico", keep);
    fs::create_symlink(outside, m_dir / "out" / "face.ico~2_0000.ico");
    ASSERT_EQ(::mkfifo((m_dir / "out" / "face.ico~3_0000.ico").c_str(), 0644), 0);

    auto r = Glora({"extract", "-o", Out(), Src()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "1 file read, 1 icon written (1 under a new name: the name was taken), "
              "0 files skipped\n");
    EXPECT_EQ(test::ReadAll(outside), keep);
    EXPECT_EQ(test::ReadAll(m_dir / "out" / "face.ico_0000.ico"), keep);
    EXPECT_TRUE(fs::is_symlink(m_dir / "out" / "face.ico~2_0000.ico"));
    EXPECT_TRUE(fs::is_fifo(m_dir / "out" / "face.ico~3_0000.ico"));
    EXPECT_EQ(Picture("face.ico~4_0000.ico").second, test::kGreenPixel);
    EXPECT_THAT(OutputNames(), ElementsAre("face.ico_0000.ico", "face.ico~2_0000.ico",
                                           "face.ico~3_0000.ico", "face.ico~4_0000.ico"));

    // Natively too, and a second run keeps the first run's output.
    r = Glora({"extract", "--native", "-o", Out(), Src()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("(1 under a new name: the name was taken)"));
    EXPECT_EQ(Picture("face.ico~4_0000.ico").second, test::kGreenPixel);
    EXPECT_TRUE(fs::exists(m_dir / "out" / "face.ico~5_0000.ico"));
}

// A folder no file can be made in while this lives: no write permission, and for the superuser,
// who ignores that, the immutable attribute as well. Writable() says whether that worked here.
class UnwritableFolder {
  public:
    explicit UnwritableFolder(const fs::path& folder) : m_folder(folder) {
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        if (Writable()) SetImmutable(true);
    }
    ~UnwritableFolder() {
        SetImmutable(false);
        fs::permissions(m_folder, fs::perms::owner_all);
    }
    bool Writable() const {
        const fs::path probe = m_folder / "probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return false;
        ::close(fd);
        ::unlink(probe.c_str());
        return true;
    }

  private:
    void SetImmutable(bool on) {
        const int fd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            (void)::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }
    fs::path m_folder;
};

// The first file that cannot be written stops the search: one line names it with the reason,
// nothing after it in that folder is read or written (the icons and the file made ready ahead of
// the failure included), and a path given after the folder is still looked at.
TEST_F(ExtractTest, AWriteThatFailsStopsTheSearch) {
    Source("prog.dll", test::ProgramFile());
    Source("other.dll", test::ProgramFile());
    Source("sub/face.ico", test::IconFileOf(test::kGreen));
    const fs::path junk = m_dir / "junk.dll";
    test::WriteAll(junk, test::Bytes(300, 'x'));
    const UnwritableFolder out(m_dir / "out");
    if (out.Writable()) GTEST_SKIP() << "cannot make a folder unwritable here";
    for (const char* mode : {"--size=32", "--native"}) {
        const auto r = Glora({"extract", mode, "--recursive", "-o", Out(), Src(), junk.string()});
        EXPECT_EQ(r.code, 1) << mode;
        EXPECT_EQ(r.out,
                  "2 files read, 0 icons written, 1 file skipped (1 not an icon, cursor or "
                  "program file)\n")
            << mode;
        const std::string first = r.err.substr(0, r.err.find('\n'));
        EXPECT_THAT(first, StartsWith("glora extract: " + Out() + "/")) << mode;
        EXPECT_THAT(first, HasSubstr(".dll_0000.")) << mode;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
        EXPECT_THAT(r.err, HasSubstr("\nglora extract: " + junk.string() +
                                     ": not an icon, cursor or program file\n"));
    }
    EXPECT_TRUE(fs::is_empty(m_dir / "out"));
}

// A program of 279 KB whose 32 767 groups name one 16 KiB image: its outputs are bounded by a
// small multiple of its size, and the groups left out say why.
TEST_F(ExtractTest, OutputOfOneFileIsBoundedByItsSize) {
    const test::Bytes file = test::AliasingGroupsPe(32767, 1, test::SolidDib(64, test::kRed));
    Source("flood.dll", file);
    const auto r = Glora({"extract", "--native", "-o", Out(), Src()});
    EXPECT_EQ(r.code, 0) << r.err;
    std::uint64_t written = 0, count = 0;
    for (const auto& e : fs::directory_iterator(m_dir / "out")) {
        written += fs::file_size(e.path());
        ++count;
    }
    EXPECT_GT(count, 100u);
    EXPECT_LE(written, FileAllowanceBytes(file.size()));
    EXPECT_THAT(r.err, HasSubstr("after it: allowance reached\n"));
    EXPECT_THAT(r.err, Not(HasSubstr("no readable images")));
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    EXPECT_THAT(r.out, HasSubstr(std::to_string(count) + " icons written, " +
                                 std::to_string(32767 - count) + " icons failed"));
}

// Written on a second thread or not, a run reads the same: the same files under the same names
// (a taken name moves a source to "~2"), the same lines in the same order, the same counts, and
// after a refused write the same stop.
TEST_F(ExtractTest, TheWriterThreadChangesNothingARunShows) {
    Source("prog.dll", test::ProgramFile());
    Source("face.ico", test::IconFileOf(test::kGreen));
    Source("junk.dll", test::Bytes(300, 'x'));
    Source("sub/face.ico", test::IconFileOf(test::kRed));
    Source("sub/spin.ani", test::AnimatedCursorFile());
    struct Run {
        std::string err, summary;
        std::vector<std::pair<std::string, test::Bytes>> files;
    };
    auto run = [&](OutputThread thread, const fs::path& out) {
        ExtractOptions options;
        options.recursive = true;
        options.outDir = out;
        const fs::path paths[] = {m_dir / "src", m_dir / "missing", m_dir / "src" / "face.ico"};
        std::ostringstream err;
        ExtractLines lines(err);
        ExtractTally tally;
        FolderWriter writer(options, false, thread);
        RunIconSearch(options, paths, lines, writer, tally);
        Run r{err.str(), SummaryLine(tally) + (tally.hardFailure ? " (failed)" : ""), {}};
        if (fs::is_directory(out)) {
            for (const auto& e : fs::directory_iterator(out))
                r.files.emplace_back(e.path().filename().string(), test::ReadAll(e.path()));
        }
        std::sort(r.files.begin(), r.files.end());
        return r;
    };
    for (const char* name : {"a", "b"}) {
        fs::create_directories(m_dir / name);
        test::WriteAll(m_dir / name / "face.ico_0000.ico", {'k'});  // taken: the source moves on
    }
    const Run threaded = run(OutputThread::kAlways, m_dir / "a");
    const Run unthreaded = run(OutputThread::kNever, m_dir / "b");
    EXPECT_EQ(threaded.err, unthreaded.err);
    EXPECT_EQ(threaded.summary, unthreaded.summary);
    EXPECT_THAT(threaded.summary, HasSubstr("under a new name"));
    EXPECT_EQ(threaded.files, unthreaded.files);

    const UnwritableFolder refused(m_dir / "c");
    if (refused.Writable()) return;
    const Run stopped = run(OutputThread::kAlways, m_dir / "c");
    const Run stoppedUnthreaded = run(OutputThread::kNever, m_dir / "c");
    EXPECT_EQ(stopped.err, stoppedUnthreaded.err);
    EXPECT_EQ(stopped.summary, stoppedUnthreaded.summary);
    EXPECT_THAT(stopped.summary, HasSubstr("(failed)"));
}

TEST(ExtractUsageTest, WrongOptionsAreUsageErrors) {
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {"extract"},
             {"extract", "--size", "20", "x"},
             {"extract", "--kinds", "ico,bmp", "x"},
             {"extract", "--native", "--size", "16", "x"},
             {"extract", "--bogus", "x"},
         }) {
        EXPECT_EQ(Glora(words).code, 2) << words.back();
    }
}

TEST(SearchKindsTest, LastThreeLettersInAnyCase) {
    const std::vector<std::string> kinds = {"ico", "dll"};
    const struct {
        const char* name;
        bool match;
    } cases[] = {{"face.ico", true}, {"FACE.ICO", true}, {"mexico", true},
                 {"lib.Dll", true},  {"ico", true},      {"face.ic", false},
                 {"co", false},      {"a.cur", false},   {"face.ico.bak", false}};
    for (const auto& c : cases) EXPECT_EQ(MatchesSearchKinds(c.name, kinds), c.match) << c.name;
}

TEST(SafeFileStemTest, NamesStayOneHarmlessComponent) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"shell32.dll", "shell32.dll"}, {"../up", "_._up"},       {"..", "_."},
        {".hidden", "_hidden"},         {"a/b\\c", "a_b_c"},      {"", "_"},
        {"sp ace\n", "sp_ace_"},        {"caf\xc3\xa9", "caf__"},
    };
    for (const auto& c : cases) EXPECT_EQ(SafeFileStem(c.in), c.out) << c.in;
    EXPECT_EQ(SafeFileStem(std::string(1000, 'a')).size(), 200u);

    OutputStems stems;
    EXPECT_EQ(stems.Reserve("x.ico"), "x.ico");
    EXPECT_EQ(stems.Reserve("x.ico"), "x.ico~2");
    EXPECT_EQ(stems.Reserve("x.ico"), "x.ico~3");
}

}  // namespace
}  // namespace glora
