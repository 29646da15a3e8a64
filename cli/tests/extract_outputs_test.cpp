#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "cli/extract_json.h"
#include "cli/folder_writer.h"
#include "cli/json_text.h"
#include "cli/tests/extract_tree.h"
#include "cli/tests/icon_source_fixtures.h"
#include "platform/icons/icon_limits.h"
#include "platform/icons/pe_resources.h"
#include "platform/io/sha256.h"
#include "testing/codec_fixtures.h"

// What glora extract writes once outputs repeat or flood: --unique, --json and the per-file
// allowance that counts each output's disk block.
namespace glora {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

class ExtractOutputsTest : public test::ExtractTree {
  protected:
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static std::string Sha256OfFile(const fs::path& path) {
        const test::Bytes bytes = test::ReadAll(path);
        const std::span<const std::uint8_t> pieces[] = {bytes};
        return Sha256Hex(Sha256Of(pieces));
    }
};

// A program of 264 KiB whose 32 767 icon groups all name one small image. Drawn, every
// output costs its bytes and a disk block, so the file writes thousands, not tens of thousands,
// of small files; the rest are one "allowance reached" line. Under --unique it writes one file,
// drawn or native, and counts the others as the same.
TEST_F(ExtractOutputsTest, GroupsAliasingOneImageAreBoundedByTheirDiskCost) {
    const test::Bytes file = test::AliasingGroupsPe(32767, 1, test::SolidDib(16, test::kRed));
    const fs::path source = Source("alias.dll", file);
    const auto r = Glora({"extract", "--size=16", "-o", Out(), Src()});
    ASSERT_EQ(r.code, 0) << r.err;
    std::uint64_t cost = 0;
    const std::vector<std::string> names = OutputNames();
    for (const std::string& name : names) {
        cost += OutputCostBytes(fs::file_size(m_dir / "out" / name));
    }
    EXPECT_GT(names.size(), 1000u);
    EXPECT_LT(names.size(), 10000u);
    EXPECT_LE(cost, FileAllowanceBytes(file.size()));
    EXPECT_EQ(r.err, "glora extract: " + source.string() + ": icon " +
                         std::to_string(names.size()) + " and the " +
                         std::to_string(32767 - names.size() - 1) +
                         " after it: allowance reached\n");

    for (const char* mode : {"--native", "--size=16"}) {
        fs::remove_all(m_dir / "out");
        const auto u = Glora({"extract", mode, "--unique", "-o", Out(), Src()});
        ASSERT_EQ(u.code, 0) << u.err;
        EXPECT_EQ(OutputNames().size(), 1u) << mode;
        EXPECT_THAT(u.out, HasSubstr("1 icon written, ")) << mode;
    }
    EXPECT_THAT(Glora({"extract", "--size=16", "--unique", "--dry-run", Src()}).out,
                HasSubstr("1 icon written, 32766 icons the same as one written, 0 files"));
}

// Outputs of the same bytes are written once, wherever they come from (two copies of an icon,
// a program holding the same group twice); the first of them is written, and a dry run counts
// the same. Without --unique nothing changes.
TEST_F(ExtractOutputsTest, UniqueWritesEachBytesOnce) {
    // The green icon is written natively as the program's green group is; paths given are taken
    // in their order.
    const std::string paths[] = {Source("a.ico", test::IconFileOf(test::kGreen)).string(),
                                 Source("b.ico", test::IconFileOf(test::kGreen)).string(),
                                 Source("c.ico", test::IconFileOf(test::kBlue)).string(),
                                 Source("prog.dll", test::ProgramFile()).string()};
    auto run = [&](std::vector<std::string> words) {
        words.insert(words.begin(), {"extract", "--native", "-o", Out()});
        words.insert(words.end(), std::begin(paths), std::end(paths));
        return Glora(words);
    };
    EXPECT_EQ(run({"--dry-run"}).out, "4 files read, 6 icons written, 0 files skipped\n");
    for (const char* dry : {"--dry-run", "--unique"}) {
        const auto r = run({"--unique", dry});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out,
                  "4 files read, 4 icons written, 2 icons the same as one written, 0 files "
                  "skipped\n")
            << dry;
    }
    EXPECT_THAT(OutputNames(), ::testing::ElementsAre("a.ico_0000.ico", "c.ico_0000.ico",
                                                      "prog.dll_0000.cur", "prog.dll_0000.ico"));
}

// One object a line: every output with its source, index, group, kind, size, depth, file,
// bytes and digest (the digest of the file written); a duplicate names the output it repeats;
// files and icons left out carry the reason; the counts come last. Nothing goes to the error
// stream but errors of the run.
TEST_F(ExtractOutputsTest, JsonTellsEveryOutputAndWhatWasLeftOut) {
    const auto r = Glora({"extract", "--native", "--unique", "--json", "-o", Out(),
                          Source("a.ico", test::IconFileOf(test::kGreen, 48)).string(),
                          Source("b.ico", test::IconFileOf(test::kGreen, 48)).string(),
                          Source("junk.exe", test::Bytes(300, 'x')).string(),
                          Source("prog.dll", test::ProgramFile()).string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 7u) << r.out;
    const std::string src = m_dir.Path().string() + "/src/";
    const std::string out = Out() + "/";
    const std::string a = "{\"type\":\"output\",\"source\":\"" + src +
                          "a.ico\",\"index\":0,\"group\":null,\"kind\":\"icon\",\"width\":48,"
                          "\"height\":48,\"bits\":32,";
    EXPECT_EQ(lines[0], a + "\"output\":\"" + out + "a.ico_0000.ico\",\"bytes\":" +
                            std::to_string(fs::file_size(out + "a.ico_0000.ico")) +
                            ",\"sha256\":\"" + Sha256OfFile(out + "a.ico_0000.ico") + "\"}");
    EXPECT_THAT(lines[1], HasSubstr("\"source\":\"" + src + "b.ico\""));
    EXPECT_THAT(lines[1], HasSubstr("\"output\":null,"));
    EXPECT_THAT(lines[1], HasSubstr("\"sha256\":\"" + Sha256OfFile(out + "a.ico_0000.ico") +
                                    "\",\"same_as\":\"" + out + "a.ico_0000.ico\"}"));
    EXPECT_EQ(lines[2], "{\"type\":\"skipped\",\"path\":\"" + src +
                            "junk.exe\",\"reason\":\"not an icon, cursor or program file\"}");
    EXPECT_THAT(lines[3], HasSubstr("\"index\":0,\"group\":\"MAIN\",\"kind\":\"icon\",\"width\":"
                                    "32,\"height\":32,\"bits\":32,"));
    EXPECT_THAT(lines[4], HasSubstr("\"index\":1,\"group\":7,\"kind\":\"icon\""));
    EXPECT_THAT(lines[5], HasSubstr("\"index\":0,\"group\":9,\"kind\":\"cursor\""));
    EXPECT_THAT(lines[5], HasSubstr("prog.dll_0000.cur\""));
    EXPECT_EQ(lines[6],
              "{\"type\":\"summary\",\"files_read\":4,\"icons_written\":4,\"icons_renamed\":0,"
              "\"icons_same\":1,\"icons_failed\":0,\"files_skipped\":1,\"skip_reasons\":{\"not "
              "an icon, cursor or program file\":1},\"failed\":false}");
}

// A name that is not UTF-8 is shown with U+FFFD and kept whole in base64 beside it; icons left
// out for the allowance are one object with their count.
TEST_F(ExtractOutputsTest, JsonKeepsPathsThatAreNotUtf8) {
    Source("caf\xe9.ico", test::IconFileOf(test::kRed));
    Source("flood.dll", test::AliasingGroupsPe(32767, 1, test::SolidDib(16, test::kRed)));
    const auto r = Glora({"extract", "--native", "--json", "--dry-run", Src()});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string raw = m_dir.Path().string() + "/src/caf\xe9.ico";
    EXPECT_THAT(r.out, HasSubstr("\"source\":\"" + m_dir.Path().string() +
                                 "/src/caf\\ufffd.ico\",\"source_b64\":\"" + Base64(raw) + "\""));
    EXPECT_THAT(r.out, HasSubstr("\"output\":\"./caf_.ico_0000.ico\""));
    EXPECT_THAT(r.out, HasSubstr("flood.dll\",\"index\":"));
    EXPECT_THAT(r.out, HasSubstr(",\"reason\":\"allowance reached\"}\n{\"type\":\"summary\""));
}

// On the writer thread or not, the manifest and the counts read the same, duplicates naming
// outputs written under "~2" because their names were taken.
TEST_F(ExtractOutputsTest, TheWriterThreadChangesNoManifest) {
    Source("a/face.ico", test::IconFileOf(test::kGreen));
    Source("b/face.ico", test::IconFileOf(test::kGreen));
    Source("b/prog.dll", test::ProgramFile());
    Source("b/spin.ani", test::AnimatedCursorFile());
    auto run = [&](OutputThread thread, const char* out) {
        fs::create_directories(m_dir / out);
        test::WriteAll(m_dir / out / "face.ico_0000.ico", {'k'});  // taken: the source moves on
        ExtractOptions options;
        options.recursive = true;
        options.unique = true;
        options.outDir = m_dir / out;
        std::ostringstream json, err;
        JsonLinesEvents events(json, err);
        const fs::path paths[] = {m_dir / "src" / "a", m_dir / "src" / "b"};
        ExtractTally tally;
        FolderWriter writer(options, true, thread);
        RunIconSearch(options, paths, events, writer, tally);
        events.Summary(tally);
        std::string text = json.str();
        for (std::size_t at; (at = text.find(out + std::string("/"))) != std::string::npos;) {
            text.replace(at, 1, "X");
        }
        return text + err.str();
    };
    const std::string threaded = run(OutputThread::kAlways, "t");
    EXPECT_EQ(threaded, run(OutputThread::kNever, "u"));
    EXPECT_THAT(threaded, HasSubstr("\"same_as\":\"" + (m_dir / "X/face.ico~2_0000.ico").string()));
    EXPECT_THAT(threaded, HasSubstr("\"icons_written\":3,\"icons_renamed\":1,\"icons_same\":5,"));
}

// A program whose first `copies` icon groups all name one image and whose last `distinct` name
// an image each, of their own colour: one-pixel images, so that reading the copies costs the
// file's read allowance little.
test::Bytes CopiesThenDistinctPe(int copies, int distinct) {
    test::PeBuilder pe;
    for (int i = 0; i <= distinct; ++i) {
        pe.Add(kRtIcon, i + 1, test::SolidDib(1, 0x102030u * static_cast<std::uint32_t>(i + 1)));
    }
    for (int g = 0; g < copies + distinct; ++g) {
        const int image = g < copies ? 1 : g - copies + 2;
        const std::uint32_t bytes = static_cast<std::uint32_t>(test::SolidDib(1, 0).size());
        pe.Add(kRtGroupIcon, g + 1, test::IconGroupData({{1, 1, 32, bytes, image}}));
    }
    return pe.Build();
}

// The writer makes the digests beside the search, native outputs too, and an output it finds
// the same as an earlier one gives back the allowance the search spent on it: the manifest is
// the same on the thread or not, and drawn, the icons after thousands of copies (more than
// the file's allowance could pay for if they were written) are still written.
TEST_F(ExtractOutputsTest, DigestsOnTheWriterChangeNoManifestNorAllowance) {
    Source("a.ico", test::IconFileOf(test::kGreen));
    Source("b.ico", test::IconFileOf(test::kGreen));
    Source("prog.dll", test::ProgramFile());
    Source("spin.ani", test::AnimatedCursorFile());
    Source("flood.dll", test::AliasingGroupsPe(32767, 1, test::SolidDib(16, test::kRed)));
    constexpr int kCopies = 8000, kDistinct = 20;
    const test::Bytes mixed = CopiesThenDistinctPe(kCopies, kDistinct);
    ASSERT_GT(std::uint64_t{kCopies} * OutputCostBytes(300), FileAllowanceBytes(mixed.size()));
    Source("mixed.dll", mixed);
    for (const bool native : {true, false}) {
        auto run = [&](OutputThread thread, const char* out) {
            ExtractOptions options;
            options.native = native;
            options.unique = true;
            options.size = 16;
            options.outDir = m_dir / out;
            fs::create_directories(options.outDir);
            std::ostringstream json, err;
            JsonLinesEvents events(json, err);
            const fs::path paths[] = {m_dir / "src" / "mixed.dll", m_dir / "src"};
            ExtractTally tally;
            FolderWriter writer(options, true, thread);
            RunIconSearch(options, paths, events, writer, tally);
            events.Summary(tally);
            std::string text = json.str();
            const std::string folder = out + std::string("/");
            for (std::size_t at = 0; (at = text.find(folder, at)) != std::string::npos;) {
                text.replace(at, 1, "X");
            }
            return text + err.str();
        };
        const std::string threaded = run(OutputThread::kAlways, native ? "n" : "d");
        ASSERT_EQ(threaded, run(OutputThread::kNever, native ? "m" : "e")) << native;
        // Read whole, the flood's groups run out of the file's read allowance the same way
        // on either side; drawn, each group is read once and the writes are what is counted.
        if (native) continue;
        EXPECT_THAT(threaded, Not(HasSubstr(kAllowanceReached)));
        EXPECT_THAT(threaded, HasSubstr("\"icons_failed\":0,"));
        std::size_t mixedWritten = 0;
        for (const std::string& line : Lines(threaded)) {
            mixedWritten += line.find("mixed.dll\"") != std::string::npos &&
                            line.find("\"output\":null") == std::string::npos;
        }
        EXPECT_EQ(mixedWritten, std::size_t{1 + kDistinct});
    }
}

TEST(JsonTextTest, Base64AndPathMembers) {
    const struct {
        std::string in, out;
    } cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                 {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe\x80", "//6A"}};
    for (const auto& c : cases) EXPECT_EQ(Base64(c.in), c.out) << c.in;
    EXPECT_EQ(JsonPathMembers("path", "/a/caf\xc3\xa9"), "\"path\":\"/a/caf\xc3\xa9\"");
    EXPECT_EQ(JsonPathMembers("path", "/a\"\xff"),
              "\"path\":\"/a\\\"\\ufffd\",\"path_b64\":\"L2Ei/w==\"");
}

}  // namespace
}  // namespace glora
