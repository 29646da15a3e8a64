#include <filesystem>

#include <gtest/gtest.h>

#include "ani/model/reelpack.h"
#include "codec/codec_state.h"
#include "codec/cursor_to_xcursor.h"
#include "codec/icon_writer.h"
#include "codec/xcursor.h"
#include "codec/xcursor_export.h"
#include "common/linux_cursor_dialog.h"
#include "testing/codec_fixtures.h"
#include "testing/recording_message_sink.h"
#include "testing/scripted_prompts.h"

namespace glora {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

// A cursor whose masked pixels keep their colours: inverse pixels where the colour is not black.
Bytes CursorFile(bool inverse) {
    Surface mask = test::MakeMask(32);
    Surface color = test::MakePicture(32, 16);
    if (!inverse) test::BlackenTransparent(mask, color);
    CodecState state;
    state.HotSpotX = state.HotSpotY = 4;
    return EncodeCursorFile(state, mask, color, 16);
}

// The Xcursor `glora xcursor` makes of one .cur or .ani.
Bytes XcursorOf(const Bytes& cursor, int& inverse) {
    XcursorBuild build;
    EXPECT_TRUE(XcursorFromCursorBytes(ByteView(cursor), {}, build).ok);
    inverse = build.inversePixels;
    return EncodeXcursor(build.images);
}

class ReelpackExport : public ::testing::Test {
  protected:
    void SetUp() override {
        for (bool inverse : {false, true}) {
            const fs::path path = m_dir / (inverse ? "b.cur" : "a.cur");
            test::WriteAll(path, CursorFile(inverse));
            ASSERT_TRUE(m_reelpack.AddFramePath(path.string()));
        }
    }
    test::TempDir m_dir;
    test::ScriptedPrompts m_prompts;
    test::RecordingMessageSink m_messages;
    Reelpack m_reelpack{m_prompts.Dialogs(), m_messages};
};

// The export is the Xcursor of the very .ani Save writes, under any name, and says how many
// inverse pixels it outlined; the list stays unsaved.
TEST_F(ReelpackExport, WritesTheXcursorOfTheSavedAnimation) {
    m_prompts.Choose(m_dir / "spinner");
    ASSERT_TRUE(m_reelpack.ExportLinuxCursor());
    EXPECT_TRUE(m_reelpack.SaveEnabled());
    ASSERT_EQ(m_prompts.saveOptions.size(), 1u);
    EXPECT_EQ(m_prompts.saveOptions[0].TitleText, kTextExportLinuxCursor);
    EXPECT_EQ(m_prompts.saveOptions[0].DefaultExtension, "");

    m_prompts.Choose(m_dir / "spinner.ani");
    ASSERT_TRUE(m_reelpack.Save());
    int inverse = 0;
    EXPECT_EQ(test::ReadAll(m_dir / "spinner"),
              XcursorOf(test::ReadAll(m_dir / "spinner.ani"), inverse));
    ASSERT_GT(inverse, 0);
    ASSERT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_EQ(m_messages.Messages()[0].textNumber, kTextInversePixelsOutlined);
    EXPECT_EQ(m_messages.Messages()[0].text, " " + std::to_string(inverse));
}

// Cancel writes nothing; a link at the name and a missing folder are named with the reason.
TEST_F(ReelpackExport, CancelAndFailuresLeaveNothingWritten) {
    EXPECT_FALSE(m_reelpack.ExportLinuxCursor());  // the dialog's standing answer is Cancel
    fs::create_symlink(m_dir / "elsewhere", m_dir / "link");
    for (const fs::path& target : {m_dir / "link", m_dir / "missing" / "x"}) {
        m_prompts.Choose(target);
        EXPECT_FALSE(m_reelpack.ExportLinuxCursor()) << target;
    }
    EXPECT_FALSE(fs::exists(m_dir / "elsewhere"));
    ASSERT_EQ(m_messages.Messages().size(), 2u);
    for (const auto& message : m_messages.Messages()) {
        EXPECT_EQ(message.textNumber, kTextLinuxCursorNotWritten);
        EXPECT_NE(message.text.find(m_dir.Path().string()), std::string::npos) << message.text;
    }
    EXPECT_NE(m_messages.Messages()[0].text.find("link"), std::string::npos);
}

}  // namespace
}  // namespace glora
