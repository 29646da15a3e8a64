/*
 * Tests the preview panel of the open-image dialog. PreviewPath on a real icon fills the size,
 * height and width lines and the picture. A folder leaves the last preview in place. A FIFO, junk
 * bytes, a missing file or an empty path each show "N/A" with no picture. The FIFO case checks
 * that previewing never blocks on reading a pipe.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "codec/codec_state.h"
#include "codec/icon_writer.h"
#include "testing/codec_fixtures.h"
#include "common/widgets/open_image_dialog.h"

namespace glora {
namespace {

TEST(OpenImagePreview, ShowsTheFileUnderTheCursorAndNAForAnythingElse) {
    test::TempDir dir;
    Surface mask = test::MakeMask(32);
    Surface color = test::MakePicture(32, 16);
    test::BlackenTransparent(mask, color);
    CodecState state;
    const auto icon = dir / "a.ico";
    test::WriteAll(icon, EncodeIconFile(state, mask, color, 16));  // 766 bytes
    const auto fifo = dir / "pipe.ico";
    // mkfifo returns 0 on success; the pipe has no writer, so a blocking read would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    test::WriteAll(dir / "junk.ico", test::Bytes(1500, 7));

    OpenImageDialog dialog(nullptr, "Add Icon", "Windows Icon (*.ico)");
    ImagePreviewPanel* preview = dialog.Preview();
    dialog.PreviewPath(QString::fromStdString(icon.string()));
    // 766 bytes is under 1024, yet it reads as "01 Kb".
    EXPECT_EQ(preview->Lines()[0], "Size :     01 Kb");
    EXPECT_EQ(preview->Lines()[1], "Height :   32 Pixels");
    EXPECT_EQ(preview->Picture().size(), QSize(32, 32));

    // A folder changes nothing.
    dialog.PreviewPath(QString::fromStdString(dir.Path().string()));
    // Lines[2] still holds the icon's width, which shows the folder left the preview unchanged.
    EXPECT_EQ(preview->Lines()[2], "Width :    32 Pixels");

    // A pipe is not waited on, junk and a missing file are not pictures, an empty name is none.
    for (const auto& path : {fifo, dir / "junk.ico", dir / "gone.ico", std::filesystem::path()}) {
        dialog.PreviewPath(QString::fromStdString(path.string()));
        EXPECT_EQ(preview->Lines()[0], "Size :     N/A") << path;
        EXPECT_TRUE(preview->Picture().isNull()) << path;
    }
}

}  // namespace
}  // namespace glora
