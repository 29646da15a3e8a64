/*
 * Tests the explorer's search and its helpers. They cover kind matching, the found-count wording
 * and the found list's order. They run searches over real temporary trees for subfolders,
 * stopping, live option changes, progress within a file, odd names and hostile entries. They also
 * cover folder listing, re-rendering a tagged icon, saved choices and the tip choice.
 * RecordingSink collects every icon a search delivers and can raise the shared stop flag.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "common/settings.h"
#include "explorer/model/explorer_choices.h"
#include "explorer/model/explorer_search.h"
#include "explorer/model/file_icons.h"
#include "explorer/model/folder_entries.h"
#include "explorer/model/found_icon_list.h"
#include "explorer/model/icon_search.h"
#include "testing/codec_fixtures.h"
#include "testing/explorer_fixtures.h"

namespace glora {
namespace {

namespace fs = std::filesystem;
using test::AnimatedCursorFile;
using test::IconFileOf;
using test::TempDir;
using test::WriteAll;

// Keeps what a search delivered; can ask the search to stop after some files.
class RecordingSink : public SearchSink {
  public:
    // With a null flag or the default -1, the sink never stops the search: the call count starts
    // at 0 and only grows.
    explicit RecordingSink(std::atomic<bool>* stop = nullptr, int stopAfterFiles = -1)
        : m_stop(stop), m_stopAfter(stopAfterFiles) {}
    void Found(std::vector<FoundIcon>&& icons) override {
        for (FoundIcon& icon : icons) found.push_back(std::move(icon));
        // Counts calls to Found, treated here as files. With stopAfterFiles 2, the flag is raised
        // during the second call.
        if (m_stop != nullptr && ++m_files == m_stopAfter) m_stop->store(true);
    }
    void Progress(const SearchProgress& progress) override { last = progress; }

    // Distinct source paths, so eight steps of one animated cursor count once.
    std::set<fs::path> Files() const {
        std::set<fs::path> files;
        for (const FoundIcon& icon : found) files.insert(icon.tag.path);
        return files;
    }

    std::vector<FoundIcon> found;
    SearchProgress last;

  private:
    std::atomic<bool>* m_stop;
    int m_stopAfter;
    int m_files = 0;
};

SearchRequest AllKinds(const fs::path& folder, bool subfolders) {
    // All seven kinds ticked, with previews drawn at 32.
    const bool all[7] = {true, true, true, true, true, true, true};
    return {folder, subfolders, KindsOfTicks(all), 32};
}

// With ico and exe ticked, "mexico" and a bare "ico" match and "co" does not. Matching therefore
// looks at the last three letters, in any case, and not at an extension.
TEST(ExplorerMatching, LastThreeLettersAgainstTheTickedKinds) {
    const bool icoAndExe[7] = {true, false, false, false, true, false, false};
    const std::vector<std::string> kinds = KindsOfTicks(icoAndExe);
    struct Case {
        const char* name;
        bool match;
    } cases[] = {
        {"face.ico", true},
        {"FACE.ICO", true},
        {"mexico", true},
        {"setup.Exe", true},
        {"shell32.dll", false},
        {"ico", true},
        {"co", false},
        {"", false},
        // Never across two entries of the list: "o e" straddles "ico" and "exe".
        {"x.o e", false},
        {"x.coe", false},
        {"x.icoexe", true},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchesSearchKinds(c.name, kinds), c.match) << c.name;
    // No kinds ticked: nothing matches.
    const bool none[7] = {};
    EXPECT_FALSE(MatchesSearchKinds("face.ico", KindsOfTicks(none)));
}

// fileSerial marks which icons came from one file; the list's ordering test gives each file its
// own serial.
FoundIcon Icon(const char* file, int index, bool animated, std::uint64_t serial) {
    FoundIcon icon;
    icon.tag.path = file;
    icon.tag.index = index;
    icon.tag.animated = animated;
    icon.fileSerial = serial;
    return icon;
}

// "1 icon found", "18 icons found"; in Russian the one, few and many forms.
TEST(FoundIconList, TheCountTakesTheLanguagesFormOfTheWord) {
    // The English column is also checked with an empty language code, so no language falls back to
    // the English rule. In Russian, 21 and 1001 take the one form, 2, 4 and 22 the few form, and
    // 11, 12 and 111 the many form.
    struct Case {
        std::size_t count;
        int english, russian;
    } cases[] = {
        {0, kTextIconsFound, kTextIconsFound},    {1, kTextOneIconFound, kTextOneIconFound},
        {2, kTextIconsFound, kTextFewIconsFound}, {4, kTextIconsFound, kTextFewIconsFound},
        {5, kTextIconsFound, kTextIconsFound},    {11, kTextIconsFound, kTextIconsFound},
        {12, kTextIconsFound, kTextIconsFound},   {18, kTextIconsFound, kTextIconsFound},
        {21, kTextIconsFound, kTextOneIconFound}, {22, kTextIconsFound, kTextFewIconsFound},
        {111, kTextIconsFound, kTextIconsFound},  {1001, kTextIconsFound, kTextOneIconFound},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FoundTextNumber(c.count, "en"), c.english) << c.count;
        EXPECT_EQ(FoundTextNumber(c.count, ""), c.english) << c.count;
        EXPECT_EQ(FoundTextNumber(c.count, "ru"), c.russian) << c.count;
    }
}

// Animated files go before the rest, the one added last on top (B before A), each keeping its
// steps in index order. Non-animated icons follow in the order they were added.
TEST(FoundIconList, AnimatedCursorStepsComeFirstLastCursorOnTop) {
    FoundIconList list;
    list.Add(Icon("P", 0, false, 1));
    for (int i = 0; i < 3; ++i) list.Add(Icon("A", i, true, 2));
    for (int i = 0; i < 2; ++i) list.Add(Icon("B", i, true, 3));
    list.Add(Icon("C", 0, false, 4));
    std::vector<std::string> order;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        order.push_back(list.At(i).tag.path.string() + std::to_string(list.At(i).tag.index));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"B0", "B1", "A0", "A1", "A2", "P0", "C0"}));
    // Large-icon labels count from one: position 0 is labelled "1".
    EXPECT_EQ(LargeIconLabel(0), "1");
    EXPECT_EQ(TableLabel(list.At(0).tag), "B  ");
    EXPECT_EQ(FoundCountText(7, "icon(s) found"), "7 icon(s) found");
}

// The flat search finds only top.ico. The deep one finds three files in three folders: the top,
// sub and deeper.
TEST(ExplorerSearch, TheChosenFoldersOwnFilesAreSearchedWithOrWithoutSubfolders) {
    TempDir dir;
    fs::create_directories(dir / "sub/deeper");
    WriteAll(dir / "top.ico", IconFileOf(test::kRedRgb));
    WriteAll(dir / "sub/deeper/low.ico", IconFileOf(test::kGreenRgb));
    WriteAll(dir / "sub/steps.ani", AnimatedCursorFile(8));

    std::atomic<bool> stop{false};
    RecordingSink flat;
    EXPECT_TRUE(RunExplorerSearch(AllKinds(dir.Path(), false), stop, flat));
    EXPECT_EQ(flat.Files(), (std::set<fs::path>{dir / "top.ico"}));

    RecordingSink deep;
    EXPECT_TRUE(RunExplorerSearch(AllKinds(dir.Path(), true), stop, deep));
    EXPECT_EQ(deep.Files(), (std::set<fs::path>{dir / "top.ico", dir / "sub/deeper/low.ico",
                                                dir / "sub/steps.ani"}));
    // Two single icons plus eight animation steps make 10. The steps arrive in index order 0 to 7,
    // as the loop below checks.
    EXPECT_EQ(deep.found.size(), 10u);  // two icons and eight steps
    EXPECT_EQ(deep.last.icons, 10u);
    EXPECT_EQ(deep.last.folders, 3u);
    int steps = 0;
    for (const FoundIcon& icon : deep.found) {
        if (icon.tag.animated) {
            EXPECT_EQ(icon.tag.index, steps++);
        }
    }
    EXPECT_EQ(steps, 8);
}

// Six files, stopped after the second: the search answers false with two icons. The flag stays
// set, so the next run answers false before delivering anything.
TEST(ExplorerSearch, StopsMidSearchAndBeforeItStarts) {
    TempDir dir;
    for (int i = 0; i < 6; ++i) {
        WriteAll(dir / ("f" + std::to_string(i) + ".ico"), IconFileOf(test::kBlueRgb));
    }
    std::atomic<bool> stop{false};
    RecordingSink sink(&stop, 2);
    EXPECT_FALSE(RunExplorerSearch(AllKinds(dir.Path(), true), stop, sink));
    EXPECT_EQ(sink.found.size(), 2u);

    RecordingSink none;
    EXPECT_FALSE(RunExplorerSearch(AllKinds(dir.Path(), true), stop, none));
    EXPECT_TRUE(none.found.empty());
}

// The kinds and the size follow the window's boxes while the search runs, file by file.
TEST(ExplorerSearch, LiveKindsAndSizeApplyFromTheNextFile) {
    TempDir dir;
    for (int i = 0; i < 4; ++i) {
        WriteAll(dir / ("f" + std::to_string(i) + ".ico"), IconFileOf(test::kBlueRgb));
    }
    const bool all[7] = {true, true, true, true, true, true, true};
    // Shared with the request, so changes made while the search runs are seen by the search.
    auto live = std::make_shared<LiveSearchOptions>(KindsOfTicks(all), 32);
    SearchRequest request{dir.Path(), false, KindsOfTicks(all), 32, live};

    class Changing : public RecordingSink {
      public:
        std::function<void()> afterFirst;
        void Found(std::vector<FoundIcon>&& icons) override {
            RecordingSink::Found(std::move(icons));
            // The change is made after the first file's icons arrive. The first preview is 32 wide
            // and the last 16, so the change applies to later files.
            if (found.size() == 1) afterFirst();
        }
    };
    std::atomic<bool> stop{false};
    Changing resized;
    resized.afterFirst = [&] { live->SetSize(16); };
    EXPECT_TRUE(RunExplorerSearch(request, stop, resized));
    ASSERT_EQ(resized.found.size(), 4u);
    EXPECT_EQ(resized.found.front().preview.width, 32);
    EXPECT_EQ(resized.found.back().preview.width, 16);

    // Size restored so the second run differs only in its kinds. Narrowed to "cur" after the first
    // file, the other three .ico files are skipped, leaving one icon.
    live->SetSize(32);
    Changing narrowed;
    narrowed.afterFirst = [&] { live->SetKinds({"cur"}); };
    EXPECT_TRUE(RunExplorerSearch(request, stop, narrowed));
    EXPECT_EQ(narrowed.found.size(), 1u);
}

// The curtain: before each icon of a file of several, which one is next and how many there are.
TEST(ExplorerSearch, ProgressWithinAFileOfSeveralIcons) {
    TempDir dir;
    WriteAll(dir / "three.dll", test::AliasingGroupsPe(3, 1, test::SolidDib(32, test::kRedRgb)));
    class Steps : public RecordingSink {
      public:
        void Progress(const SearchProgress& p) override {
            steps.emplace_back(p.fileIcon, p.fileIcons);
            RecordingSink::Progress(p);
        }
        std::vector<std::pair<int, int>> steps;
    } sink;
    std::atomic<bool> stop{false};
    ASSERT_TRUE(RunExplorerSearch(AllKinds(dir.Path(), false), stop, sink));
    // Three reports count through the file's three icons. Two further reports carry 0 of 0.
    EXPECT_EQ(sink.steps,
              (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {0, 0}, {0, 0}}));
}

// Names a Linux folder may hold: each is found, and its tag names the file exactly.
TEST(ExplorerSearch, TagsKeepAwkwardNamesWhole) {
    TempDir dir;
    // A tab, a newline, a backslash and bytes that are not UTF-8. Each must come back as exactly
    // the same path.
    const std::vector<std::string> names = {"tab\there.ico", "new\nline.ico", "back\\slash.ico",
                                            std::string("bytes\xff\xfe.ico"), "x\t1.ico"};
    for (const std::string& name : names) WriteAll(dir / name, IconFileOf(test::kRedRgb));
    std::atomic<bool> stop{false};
    RecordingSink sink;
    ASSERT_TRUE(RunExplorerSearch(AllKinds(dir.Path(), false), stop, sink));
    ASSERT_EQ(sink.found.size(), names.size());
    for (const std::string& name : names) {
        const auto it = std::find_if(sink.found.begin(), sink.found.end(),
                                     [&](const FoundIcon& f) { return f.tag.path == dir / name; });
        ASSERT_NE(it, sink.found.end()) << name;
        EXPECT_EQ(it->tag.index, 0);
        // The table label is the name, unchanged, followed by two spaces.
        EXPECT_EQ(TableLabel(it->tag), name + "  ");
        Surface mask, color;
        EXPECT_TRUE(RenderTaggedIcon(it->tag, 16, mask, color)) << name;
        EXPECT_EQ(color.GetPixel(3, 3), 0x0000FFu) << name;  // red, as the planes hold it
    }
}

// What a user's folder can hold besides icons: none of it hangs or stops the search.
TEST(ExplorerSearch, HostileTreeFinishesWithTheRealIcon) {
    TempDir dir;
    WriteAll(dir / "real.ico", IconFileOf(test::kGreenRgb));
    // A FIFO named like an icon, which would block a plain read.
    ASSERT_EQ(::mkfifo((dir / "x.ico").c_str(), 0600), 0);
    fs::create_directory(dir / "loop");
    // A link back to the searched folder, which forms a loop.
    fs::create_directory_symlink(dir.Path(), dir / "loop/up");
    fs::create_symlink(dir / "gone.exe", dir / "dangling.exe");
    // A folder and an empty file that carry searched endings.
    fs::create_directory(dir / "y.dll");
    WriteAll(dir / "empty.exe", {});
    {
        // A 1 GiB sparse file whose first bytes are "MZ"; the write happens at offset 0, since
        // ftruncate does not move the offset.
        const int fd = ::open((dir / "sparse.exe").c_str(), O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t{1} << 30), 0);
        ::write(fd, "MZ", 2);
        ::close(fd);
    }
    std::atomic<bool> stop{false};
    RecordingSink sink;
    // The search must finish, answering true, with only real.ico found.
    EXPECT_TRUE(RunExplorerSearch(AllKinds(dir.Path(), true), stop, sink));
    EXPECT_EQ(sink.Files(), (std::set<fs::path>{dir / "real.ico"}));
}

TEST(FolderEntries, ListsFoldersAndKindFilesByTheirBytes) {
    TempDir dir;
    for (const char* name :
         {"b.ico", "A.ICO", ".hidden.ico", "lib.dll", "name\xFF.exe", "notes.txt", "mexico"}) {
        WriteAll(dir / name, IconFileOf(test::kRedRgb));
    }
    for (const char* name : {"sub", "Sub2", "y.dll",
                             "\xFF"
                             "dir"})
        fs::create_directory(dir / name);
    ASSERT_EQ(::mkfifo((dir / "x.ico").c_str(), 0600), 0);
    fs::create_symlink("nowhere", dir / "dangling.ico");
    fs::create_directory_symlink("sub", dir / "ln");

    const std::vector<std::string> kinds{"ico", "dll", "exe"};
    // Left out: the hidden dot-file, "mexico" (unlike the search's three-letter match), notes.txt,
    // the FIFO, the dangling link and the y.dll folder. Order ignores ASCII case, so A.ICO comes
    // before b.ico, and the 0xFF name sorts last.
    EXPECT_EQ(ListKindFiles(dir.Path(), kinds),
              (std::vector<std::string>{"A.ICO", "b.ico", "lib.dll", "name\xFF.exe"}));
    // A link to a folder is listed as a folder, and sub comes before Sub2.
    EXPECT_EQ(ListSubfolderNames(dir.Path()),
              (std::vector<std::string>{"ln", "sub", "Sub2", "y.dll",
                                        "\xFF"
                                        "dir"}));
    // A missing folder and an empty kind list both give an empty list.
    EXPECT_TRUE(ListSubfolderNames(dir / "missing").empty());
    EXPECT_TRUE(ListKindFiles(dir.Path(), {}).empty());
}

TEST(RenderTaggedIcon, RefusesAFileThatChangedOrVanished) {
    TempDir dir;
    const fs::path file = dir / "a.ico";
    WriteAll(file, IconFileOf(test::kRedRgb));
    std::atomic<bool> stop{false};
    std::vector<FoundIcon> icons;
    ASSERT_TRUE(ListFileIcons(file, 32, stop, 1, [&](FoundIcon&& f) { icons.push_back(f); }));
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].preview.width, 32);
    // The preview holds ARGB, opaque red.
    EXPECT_EQ(icons[0].preview.argb[0], 0xFFFF0000u);

    Surface mask, color;
    EXPECT_TRUE(RenderTaggedIcon(icons[0].tag, 48, mask, color));
    EXPECT_EQ(color.Width(), 48);

    // Rewriting the file with a 16-pixel icon leaves the tag's stored size and time stale, so
    // rendering is refused. Once the file is removed, the failure carries a reason text.
    WriteAll(file, IconFileOf(test::kRedRgb, 16));
    EXPECT_FALSE(RenderTaggedIcon(icons[0].tag, 32, mask, color));
    fs::remove(file);
    const Status gone = RenderTaggedIcon(icons[0].tag, 32, mask, color);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(gone.reason.empty());
}

TEST(ExplorerChoices, RoundTripAndValuesThatAreNotStates) {
    TempDir dir;
    const Settings settings(dir / "glora.ini");
    const ExplorerChoices fresh = LoadExplorerChoices(settings);
    // Fresh settings: every kind ticked, subfolders off.
    EXPECT_TRUE(
        std::all_of(std::begin(fresh.kinds), std::end(fresh.kinds), [](bool b) { return b; }));
    EXPECT_FALSE(fresh.subfolders);

    ExplorerChoices choices;
    choices.kinds[1] = choices.kinds[5] = false;
    choices.subfolders = true;
    ASSERT_TRUE(SaveExplorerChoices(settings, choices, "russian.lng"));
    const ExplorerChoices back = LoadExplorerChoices(settings);
    EXPECT_TRUE(
        std::equal(std::begin(back.kinds), std::end(back.kinds), std::begin(choices.kinds)));
    EXPECT_TRUE(back.subfolders);
    EXPECT_EQ(settings.Language(), "russian.lng");
    // The unticked kind 1 is stored as "0" under "ff1".
    EXPECT_EQ(settings.Read("ff1"), "0");

    // Values that are not states: "yes" for a kind loads as ticked, and "7" for subfolders loads
    // as off.
    ASSERT_TRUE(settings.Write("ff0", "yes"));
    ASSERT_TRUE(settings.Write("subfld", "7"));
    const ExplorerChoices odd = LoadExplorerChoices(settings);
    EXPECT_TRUE(odd.kinds[0]);
    EXPECT_FALSE(odd.subfolders);
}

TEST(Tips, EachOfTheTenTipsHasItsShare) {
    // The draw in [0, 1] picks one of ten texts, 221 to 230, each a tenth wide. 1.0 itself stays
    // on 230.
    EXPECT_EQ(TipTextNumber(0.0), 221);
    EXPECT_EQ(TipTextNumber(0.0999), 221);
    EXPECT_EQ(TipTextNumber(0.1), 222);
    EXPECT_EQ(TipTextNumber(0.9999), 230);
    EXPECT_EQ(TipTextNumber(1.0), 230);
}

}  // namespace
}  // namespace glora
