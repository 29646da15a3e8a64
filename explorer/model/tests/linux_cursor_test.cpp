/*
 * Tests how the explorer treats X cursor files. They are found by content rather than by file
 * ending when their kind is ticked, and a cursor reached under two names counts once. The tick for
 * that kind is kept in the settings, and a found cursor saves as .cur, .ani or PNG with its hot
 * spots, delays and alpha. ThemeFolder builds a small theme on disk, and Collect gathers what a
 * search reports. SaveLinuxCursor lists left_ptr's icons once in SetUp; each Save then drives
 * FoundIconCommands with a scripted dialog, a hot-spot stub and a message recorder.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "explorer/model/explorer_choices.h"
#include "explorer/model/explorer_search.h"
#include "explorer/model/file_icons.h"
#include "explorer/model/folder_entries.h"
#include "explorer/model/found_icon_commands.h"
#include "explorer/model/linux_cursor_files.h"
#include "platform/icons/ani_file.h"
#include "platform/icons/icon_file.h"
#include "platform/icons/png_decoder.h"
#include "testing/codec_fixtures.h"
#include "testing/recording_message_sink.h"
#include "testing/scripted_hot_spot.h"
#include "testing/scripted_prompts.h"
#include "testing/xcursor_fixtures.h"

namespace glora {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;
using test::SolidXcursorImage;
using test::TempDir;
using test::WriteAll;

// A search sink that keeps every reported icon, moving each out of its batch; Names reduces them
// to distinct file names, so a file reported at several sizes appears once.
class Collect : public SearchSink {
  public:
    void Found(std::vector<FoundIcon>&& icons) override {
        for (FoundIcon& icon : icons) found.push_back(std::move(icon));
    }
    void Progress(const SearchProgress&) override {}
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const FoundIcon& icon : found) names.insert(icon.tag.path.filename().string());
        return names;
    }
    std::vector<FoundIcon> found;
};

// Two sizes of two frames each: 24 (hot spot 3,4) and 32 (hot spot 5,6), 50 and 100 ms.
std::vector<XcursorImage> AnimatedTheme() {
    return {SolidXcursorImage(24, 24, 0xFFFF0000, 3, 4, 50),
            SolidXcursorImage(24, 24, 0x8000FF00, 3, 4, 100),
            SolidXcursorImage(32, 32, 0xFFFF0000, 5, 6, 50),
            SolidXcursorImage(32, 32, 0x8000FF00, 5, 6, 100)};
}

// A theme's cursors folder: a cursor without an ending, an alias of it beside it, a link to a
// cursor of another folder, and other files without endings.
struct ThemeFolder {
    // arrow is a relative link to left_ptr in the same folder, and pointer links out to
    // other/hand; index.theme and Xcu have no ending either but are not cursor files, so a search
    // by content has to pass over them.
    ThemeFolder() {
        fs::create_directories(dir / "cursors");
        fs::create_directories(dir / "other");
        WriteAll(dir / "cursors/left_ptr", test::XcursorFileBytes(AnimatedTheme()));
        WriteAll(dir / "other/hand",
                 test::XcursorFileBytes({SolidXcursorImage(48, 48, 0xFF0000FF, 1, 1)}));
        fs::create_symlink("left_ptr", dir / "cursors/arrow");
        fs::create_symlink("../other/hand", dir / "cursors/pointer");
        WriteAll(dir / "cursors/index.theme", {'[', 'I', 'c', 'o', 'n', ']'});
        WriteAll(dir / "cursors/Xcu", {'X', 'c', 'u'});
    }
    TempDir dir;
};

TEST(LinuxCursors, FoundByContentOnceEachWhenTheirKindIsTicked) {
    ThemeFolder theme;
    const fs::path folder = theme.dir / "cursors";
    // Of the eight ticks, only the last is set: the kind the Linux cursors are kept under.
    bool ticks[8] = {};
    ticks[7] = true;
    std::atomic<bool> stop{false};
    Collect sink;
    ASSERT_TRUE(RunExplorerSearch({folder, false, KindsOfTicks(ticks), 32}, stop, sink));
    // arrow, an alias of left_ptr, is not reported again; pointer is found through its link.
    EXPECT_EQ(sink.Names(), (std::set<std::string>{"left_ptr", "pointer"}));
    // left_ptr shows its two nominal sizes (their first frames), drawn at the search's size.
    EXPECT_EQ(std::count_if(sink.found.begin(), sink.found.end(),
                            [](const FoundIcon& f) {
                                // Two previews, not four: one for each nominal size (24 and 32),
                                // and each is drawn 32 wide.
                                return f.tag.path.filename() == "left_ptr" && !f.tag.animated &&
                                       f.preview.width == 32;
                            }),
              2);
    EXPECT_EQ(ListKindFiles(folder, KindsOfTicks(ticks)),
              (std::vector<std::string>{"left_ptr", "pointer"}));

    ticks[7] = false;
    // With only the first kind ticked, neither the search nor ListKindFiles takes any of these
    // files.
    ticks[0] = true;
    Collect none;
    ASSERT_TRUE(RunExplorerSearch({folder, false, KindsOfTicks(ticks), 32}, stop, none));
    EXPECT_TRUE(none.found.empty());
    EXPECT_TRUE(ListKindFiles(folder, KindsOfTicks(ticks)).empty());
}

// The box is kept beside the seven kinds, ticked until the settings say otherwise.
TEST(LinuxCursors, TheBoxOutlivesARun) {
    TempDir dir;
    const Settings settings(dir / "glora.ini");
    // A fresh settings file reads the box as ticked.
    EXPECT_TRUE(LoadExplorerChoices(settings).linuxCursors);
    ExplorerChoices choices;
    choices.linuxCursors = false;
    ASSERT_TRUE(SaveExplorerChoices(settings, choices, "english.lng"));
    EXPECT_FALSE(LoadExplorerChoices(settings).linuxCursors);
    // Saving the box leaves the first of the other kinds reading as ticked.
    EXPECT_EQ(settings.FileKind(0), true);
}

class SaveLinuxCursor : public ::testing::Test {
  protected:
    void SetUp() override {
        std::atomic<bool> stop{false};
        // Listed at 24, left_ptr gives two icons, one for each of its nominal sizes.
        ASSERT_TRUE(ListFileIcons(theme.dir / "cursors/left_ptr", 24, stop, 1,
                                  [&](FoundIcon&& f) { icons.push_back(std::move(f)); }));
        ASSERT_EQ(icons.size(), 2u);
    }
    // Each call queues the path as the dialog's answer and builds fresh commands around the same
    // stubs, so prompts and messages add up across calls within a test.
    bool Save(const fs::path& path, int size = 24) {
        dialog.Choose(path);
        FoundIconCommands commands({&dialog, &hotSpot, &messages, nullptr, {}, {}});
        return commands.SaveIcon(icons[0].tag, size);
    }

    ThemeFolder theme;
    std::vector<FoundIcon> icons;
    test::ScriptedPrompts dialog;
    test::ScriptedHotSpot hotSpot;
    test::RecordingMessageSink messages;
};

// .cur holds every nominal size with its own hot spot; .ani every frame with its delay; neither
// asks for a hot spot.
TEST_F(SaveLinuxCursor, AsCursorAndAnimationKeepsHotSpotsAndDelays) {
    ASSERT_TRUE(Save(theme.dir / "out.cur"));
    IconGroup cur;
    const test::Bytes curBytes = ReadAll(theme.dir / "out.cur");
    ASSERT_TRUE(ParseIconFile(ByteView(curBytes), cur));
    // Both nominal sizes go into the one .cur, each with its own hot spot: 3,4 for 24 and 5,6 for
    // 32.
    ASSERT_EQ(cur.entries.size(), 2u);
    EXPECT_TRUE(cur.isCursor);
    EXPECT_EQ(cur.entries[0].hotspotX, 3);
    EXPECT_EQ(cur.entries[0].hotspotY, 4);
    EXPECT_EQ(cur.entries[1].hotspotX, 5);
    EXPECT_EQ(cur.entries[1].hotspotY, 6);

    ASSERT_TRUE(Save(theme.dir / "out.ani"));
    AniFile ani;
    const test::Bytes aniBytes = ReadAll(theme.dir / "out.ani");
    ASSERT_TRUE(ParseAniFile(ByteView(aniBytes), ani));
    ASSERT_EQ(ani.frames.size(), 2u);
    ASSERT_EQ(ani.steps.size(), 2u);
    // ANI delays count jiffies of 1/60 s: 50 ms is 3 and 100 ms is 6.
    EXPECT_EQ(ani.steps[0].jiffies, 3);  // 50 ms
    EXPECT_EQ(ani.steps[1].jiffies, 6);  // 100 ms
    // Every frame carries both sizes, and the second size keeps its hot spot of 5.
    EXPECT_EQ(ani.frames[1].entries.size(), 2u);
    EXPECT_EQ(ani.frames[1].entries[1].hotspotX, 5);
    // The source carries its hot spots, so the hot-spot form is never shown and nothing is
    // reported.
    EXPECT_EQ(hotSpot.shown, 0);
    EXPECT_TRUE(messages.Messages().empty());
}

// A found image saved as PNG keeps every colour and alpha value.
TEST_F(SaveLinuxCursor, AsPngKeepsAlpha) {
    ASSERT_TRUE(Save(theme.dir / "out.png"));
    const test::Bytes png = ReadAll(theme.dir / "out.png");
    DecodedImage image;
    ASSERT_TRUE(DecodePngImage(ByteView(png), image));
    ASSERT_EQ(image.width, 24);
    EXPECT_EQ(image.alpha[0], 0);
    EXPECT_EQ(image.alpha[1], 255);
    EXPECT_EQ(image.color.GetPixel(1, 0), Rgb(255, 0, 0));
}

// A link at the target and a file that changed since it was listed are refused, with the reason.
TEST_F(SaveLinuxCursor, RefusesALinkAndAChangedSource) {
    // The link points at a file that does not exist yet; the refused save must not create it
    // through the link.
    fs::create_symlink(theme.dir / "elsewhere.cur", theme.dir / "link.cur");
    EXPECT_FALSE(Save(theme.dir / "link.cur"));
    EXPECT_FALSE(fs::exists(theme.dir / "elsewhere.cur"));
    // Rewriting left_ptr with a single frame changes it after SetUp listed it, so the save from
    // the old listing is refused and writes nothing.
    WriteAll(theme.dir / "cursors/left_ptr", test::XcursorFileBytes({AnimatedTheme()[0]}));
    EXPECT_FALSE(Save(theme.dir / "changed.cur"));
    EXPECT_FALSE(fs::exists(theme.dir / "changed.cur"));
    // One message for each refusal, in the order the saves were tried.
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_NE(messages.Messages()[0].text.find("link"), std::string::npos);
    EXPECT_NE(messages.Messages()[1].text.find("changed"), std::string::npos);
}

}  // namespace
}  // namespace glora
