#include <filesystem>

#include <gtest/gtest.h>

#include "codec/cursor_to_xcursor.h"
#include "codec/icon_writer.h"
#include "codec/palettes.h"
#include "codec/xcursor.h"
#include "codec/xcursor_export.h"
#include "common/linux_cursor_dialog.h"
#include "editor/model/editor.h"
#include "editor/model/file_commands.h"
#include "testing/codec_fixtures.h"
#include "testing/editor/file_commands_rig.h"
#include "testing/recording_message_sink.h"
#include "testing/scripted_chooser.h"
#include "testing/scripted_hot_spot.h"
#include "testing/scripted_prompts.h"

namespace glora {
namespace {

namespace fs = std::filesystem;

struct EditorExport : ::testing::Test, test::FileCommandsRig {
    test::TempDir dir;
};

// The export writes the Xcursor `glora xcursor` makes of the .cur the .cur export would write,
// with the hot spot chosen, under a name without an ending; inverse pixels are counted aloud.
TEST_F(EditorExport, WritesTheXcursorOfTheCursorExport) {
    editor.MnuIconSize_Click(1);
    DocumentPlanes& s = editor.Planes();
    s.PicMask = test::MakeMask(32);
    s.PicImage = test::MakePicture(32, 16);  // masked pixels keep colours: inverse pixels

    hotSpot.Answer(7, 9);
    dialog.Choose(dir / "left_ptr");
    files.ExportLinuxCursor();
    ASSERT_EQ(dialog.saveOptions.size(), 1u);
    EXPECT_EQ(dialog.saveOptions[0].TitleText, kTextExportLinuxCursor);

    hotSpot.Answer(7, 9);
    dialog.Choose(dir / "left_ptr.cur", 2);
    files.MnuSaveAsBitmap_Click();
    XcursorBuild build;
    const test::Bytes cur = test::ReadAll(dir / "left_ptr.cur");
    ASSERT_TRUE(XcursorFromCursorBytes(ByteView(cur), {}, build));
    ASSERT_EQ(build.images.size(), 1u);
    EXPECT_EQ(build.images[0].xhot, 7);
    EXPECT_EQ(build.images[0].yhot, 9);
    EXPECT_EQ(test::ReadAll(dir / "left_ptr"), EncodeXcursor(build.images));
    ASSERT_GT(build.inversePixels, 0);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].textNumber, kTextInversePixelsOutlined);
    EXPECT_EQ(messages.Messages()[0].text, " " + std::to_string(build.inversePixels));
}

// A cancelled hot spot writes nothing; a read-only target is named with the reason.
TEST_F(EditorExport, CancelAndReadOnlyWriteNothing) {
    editor.MnuIconSize_Click(0);
    hotSpot.cancel = true;
    dialog.Choose(dir / "a");
    files.ExportLinuxCursor();
    EXPECT_FALSE(fs::exists(dir / "a"));
    EXPECT_TRUE(messages.Messages().empty());

    hotSpot.cancel = false;
    test::WriteAll(dir / "locked", {1, 2});
    fs::permissions(dir / "locked", fs::perms::owner_read);
    dialog.Choose(dir / "locked");
    files.ExportLinuxCursor();
    EXPECT_EQ(test::ReadAll(dir / "locked"), (test::Bytes{1, 2}));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].textNumber, kTextLinuxCursorNotWritten);
    EXPECT_NE(messages.Messages()[0].text.find((dir / "locked").string() + ": "),
              std::string::npos);
}

}  // namespace
}  // namespace glora
