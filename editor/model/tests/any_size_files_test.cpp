#include <gtest/gtest.h>

#include <vector>

#include "codec/icon_images.h"
#include "codec/png_writer.h"
#include "editor/model/file_commands.h"
#include "testing/codec_fixtures.h"
#include "testing/editor/file_commands_rig.h"
#include "testing/icon_images_fixtures.h"
#include "testing/temp_folder.h"

namespace glora::test {
namespace {

constexpr Color kRed = Rgb(255, 0, 0);

struct AnySizeFiles : ::testing::Test, FileCommandsRig {
    TempFolder dir;

    AnySizeFiles() { editor.SetSaveQuestion(&files); }
    std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        WriteAll(dir / name, bytes);
        return dir / name;
    }
    static IconFileImages Opened(const std::filesystem::path& path) {
        IconFileImages images;
        EXPECT_EQ(OpenIconImagesFile(path, images), IconOpenError::kNone);
        return images;
    }
};

// An image of today's sizes is picked from a file of ten, edited and saved in place: it keeps
// its place, and every other image its entry and payload byte for byte.
TEST_F(AnySizeFiles, ImageOfAFileOfTenIsEditedInItsPlace) {
    const auto path = Write("modern.ico", MakeModernIcon(/*withUndecodable=*/false));
    const IconFileImages before = Opened(path);
    ASSERT_EQ(before.Images.size(), 10u);
    ASSERT_EQ(before.Images[6].Width, 64);
    chooser.thenPick = 6;
    dialog.Choose(path);
    ASSERT_EQ(files.MnuOpen_Click(), OpenOutcome::kOpened);
    EXPECT_EQ(editor.Document().IconSize(), 64);
    EXPECT_TRUE(editor.Document().bFromTierset);
    EXPECT_TRUE(editor.Document().bSoftEdges);  // its alpha runs from 0 to 255

    Paint(5, 7, kRed);
    questions.answers = {QuestionAnswer::kYes};  // soft edges may become hard
    ASSERT_TRUE(files.MnuSave_Click())
        << (messages.Messages().empty() ? "" : messages.Messages().front().text);
    const IconFileImages after = Opened(path);
    ASSERT_EQ(after.Images.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        if (i == 6) continue;
        EXPECT_EQ(after.Images[i].Payload, before.Images[i].Payload) << i;
        EXPECT_EQ(after.Images[i].Width, before.Images[i].Width) << i;
    }
    const IconImage& edited = after.Images[6];
    ASSERT_TRUE(edited.Decoded());
    EXPECT_EQ(edited.Width, 64);
    ASSERT_FALSE(edited.HasArgb());
    EXPECT_EQ(edited.Planes.Mask.GetPixel(5, 7), kBlack);
    EXPECT_EQ(edited.Planes.Color.GetPixel(5, 7), kRed);
    EXPECT_FALSE(editor.Document().bDirty);
}

// A new icon of a size beyond 48 is saved, alone, and opens again as it was drawn; a 256 PNG
// image of a file opens too.
TEST_F(AnySizeFiles, NewIconsOfTodaysSizesSaveAndOpenAgain) {
    ASSERT_TRUE(editor.NewIcon(128));
    Paint(127, 0, kRed);
    dialog.Choose(dir / "big.ico");
    ASSERT_TRUE(files.mnuCl_Click(kNeededDepthIndex));
    const IconFileImages saved = Opened(dir / "big.ico");
    ASSERT_EQ(saved.Images.size(), 1u);
    EXPECT_EQ(saved.Images[0].Width, 128);

    ASSERT_TRUE(editor.NewIcon(16));
    dialog.Choose(dir / "big.ico");
    ASSERT_EQ(files.MnuOpen_Click(), OpenOutcome::kOpened);
    EXPECT_EQ(editor.Document().IconSize(), 128);
    EXPECT_FALSE(editor.Document().bFromTierset);
    EXPECT_EQ(editor.Document().PicImage.GetPixel(127, 0), kRed);
    EXPECT_EQ(editor.Document().PicMask.GetPixel(0, 0), kWhite);

    chooser.thenPick = 9;
    dialog.Choose(Write("modern.ico", MakeModernIcon(false)));
    ASSERT_EQ(files.MnuOpen_Click(), OpenOutcome::kOpened);
    EXPECT_EQ(editor.Document().IconSize(), 256);
}

// The strip's click edits another image of the file, after the save question: Cancel stays on
// the image being edited, No leaves the file as it was.
TEST_F(AnySizeFiles, TheStripEditsAnotherImageAfterTheSaveQuestion) {
    const auto path = Write("modern.ico", MakeModernIcon(false));
    const IconFileImages before = Opened(path);
    chooser.thenPick = 6;
    dialog.Choose(path);
    ASSERT_EQ(files.MnuOpen_Click(), OpenOutcome::kOpened);
    EXPECT_EQ(files.ShownImage(), 6);
    EXPECT_EQ(files.FileImages().Images.size(), 10u);
    const int generation = files.FileImagesGeneration();

    Paint(1, 1, kRed);
    questions.answers = {QuestionAnswer::kCancel};
    files.ImageStrip_Click(9);
    EXPECT_EQ(editor.Document().IconSize(), 64);
    EXPECT_EQ(files.ShownImage(), 6);
    EXPECT_TRUE(editor.Document().bDirty);

    questions.answers = {QuestionAnswer::kNo};
    files.ImageStrip_Click(9);
    EXPECT_EQ(editor.Document().IconSize(), 256);
    EXPECT_EQ(files.ShownImage(), 9);
    EXPECT_FALSE(editor.Document().bDirty);
    EXPECT_NE(files.FileImagesGeneration(), generation);
    EXPECT_EQ(Opened(path).Images[6].Payload, before.Images[6].Payload);
}

// A Yes to the strip's save question rewrites a classic-size image first in the file; the image
// clicked is still the one opened, at its new place.
TEST_F(AnySizeFiles, TheStripOpensTheImageClickedAfterASaveReordersTheFile) {
    const auto path = Write("modern.ico", MakeModernIcon(false));
    chooser.thenPick = 3;  // 48 x 48 at 24 bits
    dialog.Choose(path);
    ASSERT_EQ(files.MnuOpen_Click(), OpenOutcome::kOpened);
    Paint(2, 2, kRed);
    questions.answers = {QuestionAnswer::kYes};
    files.ImageStrip_Click(1);  // 24 x 24
    EXPECT_EQ(editor.Document().IconSize(), 24);
    EXPECT_EQ(files.FileImages().Images[static_cast<std::size_t>(files.ShownImage())].Width, 24);
    EXPECT_FALSE(editor.Document().bDirty);
}

// Export PNG: the image with its transparency as alpha, at any size.
TEST_F(AnySizeFiles, ExportsThePictureAsPngWithItsTransparency) {
    ASSERT_TRUE(editor.NewIcon(96));
    Paint(95, 95, kRed);
    dialog.Choose(dir / "picture.png");
    files.ExportPng();
    ASSERT_EQ(dialog.saveOptions.size(), 1u);
    EXPECT_EQ(dialog.saveOptions[0].TitleText, kTextExportPngTitle);
    EXPECT_TRUE(messages.Messages().empty());
    const IconFileImages png = Opened(dir / "picture.png");
    ASSERT_EQ(png.Kind, OpenedFileKind::kPng);
    ASSERT_TRUE(png.Images.at(0).HasArgb());
    const AlphaImage& argb = png.Images[0].Argb;
    EXPECT_EQ(argb.color.Width(), 96);
    EXPECT_EQ(argb.alpha[95 * 96 + 95], 255);
    EXPECT_EQ(argb.color.GetPixel(95, 95), kRed);
    EXPECT_EQ(argb.alpha[0], 0);
}

// A PNG picture opens as a new untitled document: at its size (centred on transparency when not
// square), and one larger than 256 only when the user agrees to have it scaled down.
TEST_F(AnySizeFiles, PngPicturesOpenAsNewDocuments) {
    ASSERT_TRUE(SavePngFile(MakeSoftImage(40, 20), dir / "wide.png"));
    ASSERT_EQ(files.HandleCommandLine((dir / "wide.png").string()), OpenOutcome::kOpened);
    EXPECT_EQ(editor.Document().IconSize(), 40);
    EXPECT_EQ(editor.Document().CurFile, "");
    EXPECT_EQ(editor.Document().Caption, "Pixwright - Untitled");
    EXPECT_TRUE(editor.Document().bSoftEdges);
    EXPECT_FALSE(editor.Document().bDirty);
    EXPECT_EQ(editor.Document().PicMask.GetPixel(20, 5), kWhite);  // above the picture
    EXPECT_TRUE(messages.Messages().empty());

    AlphaImage big;
    big.color = Surface(300, 260, kRed);
    big.alpha.assign(300u * 260u, 255);
    ASSERT_TRUE(SavePngFile(big, dir / "big.png"));
    questions.answers = {QuestionAnswer::kCancel, QuestionAnswer::kYes};
    dialog.Choose(dir / "big.png");
    EXPECT_EQ(files.MnuOpen_Click(), OpenOutcome::kNotOpened);
    EXPECT_EQ(editor.Document().IconSize(), 40);
    dialog.Choose(dir / "big.png");
    EXPECT_EQ(files.MnuOpen_Click(), OpenOutcome::kOpened);
    EXPECT_EQ(editor.Document().IconSize(), 256);
    EXPECT_EQ(editor.Document().PicImage.GetPixel(128, 128), kRed);
    EXPECT_EQ(editor.Document().PicMask.GetPixel(128, 2), kWhite);  // the shorter side centred
}

}  // namespace
}  // namespace glora::test
