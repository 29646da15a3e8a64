/*
 * Checks that LoadPictureFile reads icon and cursor files written to disk: a cursor keeps its
 * size, hot spot and mask, a file with several images yields the first image at that image's own
 * size, and missing, non-file, non-icon and truncated inputs all fail. The fixture gives each test
 * its own temporary folder, and Write drops generated bytes into it to produce the path handed to
 * the loader.
 */
#include "platform/icons/picture_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "testing/ico_writer.h"

namespace glora {
namespace {

using namespace test;

class PictureLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("picture_loader_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    // remove_all clears every file a test wrote, so no later run sees stale files.
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path Write(const std::string& name, const Bytes& bytes) {
        const auto path = m_dir / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::filesystem::path m_dir;
};

TEST_F(PictureLoaderTest, CursorKeepsItsSizePlanesAndHotSpot) {
    DibLayout s;
    s.width = s.height = 32;
    s.bitCount = 1;
    s.palette = {kBlack, kWhite};
    s.pixels.assign(32 * 32, 1);
    s.mask.assign(32 * 32, 0);
    // Only the top-left pixel is masked and set to palette index 0; pixel (1, 0) keeps index 1,
    // which the palette maps to kWhite.
    s.mask[0] = 1;
    s.pixels[0] = 0;
    // With the cursor flag set, the last two values of the entry are read back as the hot spot (5,
    // 6).
    const auto path = Write("arrow.cur", MakeIconFile({{MakeDib(s), 32, 32, 5, 6}}, true));
    LoadedIcon icon;
    ASSERT_TRUE(LoadPictureFile(path, icon).ok);
    EXPECT_TRUE(icon.isCursor);
    EXPECT_EQ(icon.Width(), 32);
    EXPECT_EQ(icon.Height(), 32);
    EXPECT_EQ(icon.frames[0].hotspotX, 5);
    EXPECT_EQ(icon.frames[0].hotspotY, 6);
    EXPECT_TRUE(icon.frames[0].image.MaskAt(0, 0));
    EXPECT_EQ(icon.frames[0].image.color.GetPixel(1, 0), kWhite);
}

TEST_F(PictureLoaderTest, TakesTheFirstImageAtItsOwnSize) {
    // The 48-pixel image comes first, so a width of 48 shows that the loader neither prefers the
    // smaller image nor scales to it.
    const auto path = Write("two.ico", MakeIconFile({{SolidDib(48, kWhite), 48, 48, 1, 24},
                                                     {SolidDib(16, kBlack), 16, 16, 1, 24}}));
    LoadedIcon icon;
    ASSERT_TRUE(LoadPictureFile(path, icon).ok);
    EXPECT_EQ(icon.Width(), 48);
}

TEST_F(PictureLoaderTest, FailuresAreReported) {
    LoadedIcon icon;
    EXPECT_FALSE(LoadPictureFile(m_dir / "missing.ico", icon).ok);
    EXPECT_FALSE(LoadPictureFile(m_dir, icon).ok);  // a folder
    EXPECT_FALSE(LoadPictureFile(Write("text.ico", {'h', 'e', 'l', 'l', 'o', '!', '!'}), icon).ok);
    Bytes broken = MakeIconFile({{SolidDib(16, kWhite), 16, 16, 1, 24}});
    // Sixty bytes keep the file's headers but cut off most of the bitmap.
    broken.resize(60);
    EXPECT_FALSE(LoadPictureFile(Write("cut.ico", broken), icon).ok);
    // The same icon went through every failed load and still holds nothing.
    EXPECT_TRUE(icon.IsEmpty());
}

}  // namespace
}  // namespace glora
