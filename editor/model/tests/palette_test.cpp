#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "editor/model/editor.h"
#include "editor/model/palette_editor.h"
#include "editor/model/palette_file.h"
#include "editor/model/palette_panel.h"
#include "editor/model/tests/pixel_grid.h"
#include "testing/scripted_prompts.h"

namespace glora::test {
namespace {

ByteView Bytes(const std::string& text) {
    return ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// The file as the palette editor writes it: " 255 \r\n" per colour, "-5 " for negatives.
std::string PaletteText(int count, std::int32_t first) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::int32_t v = i == 0 ? first : i;
        text += (v < 0 ? "-" : " ") + std::to_string(std::abs(static_cast<long long>(v))) + " \r\n";
    }
    return text;
}

TEST(PaletteDefaults, SwatchesAndGreyRamp) {
    ASSERT_EQ(kDefaultSwatches.size(), 63u);
    EXPECT_EQ(kDefaultSwatches[0], 0x000000);
    EXPECT_EQ(kDefaultSwatches[9], 0x0000FF);
    EXPECT_EQ(kDefaultSwatches[21], 0x00FFFF);
    EXPECT_EQ(kDefaultSwatches[48], static_cast<std::int32_t>(0x8000000F));
    EXPECT_EQ(kDefaultSwatches[62], 0x868686);
    const int levels[][2] = {{0, 0}, {1, 4}, {2, 9}, {3, 13}, {55, 247}, {56, 252}, {57, 255}};
    for (const auto& l : levels) EXPECT_EQ(GreyLevel(l[0]), l[1]) << l[0];
}

TEST(PaletteFile, Reading) {
    struct Case {
        const char* name;
        std::string text;
        int count;  // colours taken
        bool ok;
        std::int32_t first;
        std::int32_t last;  // swatch 62 afterwards
    };
    const std::int32_t keep62 = kDefaultSwatches[62];
    const Case cases[] = {
        {"written by the editor", PaletteText(63, 255), 63, true, 255, 62},
        {"negative and more lines than needed", PaletteText(70, -2147483647 - 1), 63, true,
         -2147483647 - 1, 62},
        {"commas and bare line feeds", " 1, 2 ,3\n" + PaletteText(60, 4), 63, true, 1, 59},
        {"short file keeps the other defaults", " 16711680 \r\n 5 \r\n", 2, false, 16711680,
         keep62},
        {"empty file", "", 0, false, 0, keep62},
        {"broken field stops the reading", " 7 \r\n 8 \r\n x9 \r\n 10 \r\n", 2, false, 7, keep62},
        {"number too large", " 2147483648 \r\n", 0, false, 0, keep62},
        {"blank field", " 3 \r\n  \r\n", 1, false, 3, keep62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwatchColors colors = kDefaultSwatches;
        const PaletteFileResult r = ParsePaletteFile(Bytes(c.text), colors);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.status.ok, c.ok) << r.status.reason;
        EXPECT_EQ(colors[0], c.first);
        EXPECT_EQ(colors[62], c.last);
        for (int i = c.count; i < kSwatchCount; ++i) {
            ASSERT_EQ(colors[i], kDefaultSwatches[i]) << i;
        }
    }
}

class PaletteFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("edmodel_pal_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    void Write(const std::string& text) {
        std::ofstream(m_folder / "pal.idx", std::ios::binary) << text;
    }
    std::filesystem::path m_folder;
};

TEST_F(PaletteFolderTest, StartUpLoadsThePaletteAndPressesSwatchZero) {
    Write(" 255 \r\n" + PaletteText(62, 1));
    Editor e;
    EXPECT_TRUE(e.StartUp(m_folder).ok);
    e.PressStartSwatch();
    EXPECT_EQ(e.Palette().Swatches()[0], 255);
    EXPECT_EQ(e.Session().ToolColor[0], 255);  // pure red on the left button
    EXPECT_EQ(e.Session().PicLeft, ColorBox::Plain(kRed));
    EXPECT_EQ(e.Palette().SelSwatch(), 0);
    EXPECT_EQ(e.Document().IconSize(), 32);
}

TEST_F(PaletteFolderTest, MissingOrBrokenFile) {
    PalettePanel panel;
    EXPECT_TRUE(panel.LoadPalette(m_folder).ok);  // no file: nothing changes
    EXPECT_EQ(panel.Swatches(), kDefaultSwatches);
    Write(" 1 \r\n 2 \r\n oops \r\n");
    EXPECT_FALSE(panel.LoadPalette(m_folder).ok);
    EXPECT_EQ(panel.Swatches()[1], 2);
    EXPECT_EQ(panel.Swatches()[2], kDefaultSwatches[2]);
    Write(std::string(kMaxPaletteFileBytes + 1, ' '));
    EXPECT_FALSE(panel.LoadPalette(m_folder).ok);  // far too large to be a palette
}

// The user's own palette in the settings folder comes first; one beside the program is where
// every user starts; saving always goes to the user's.
TEST_F(PaletteFolderTest, TheUsersPaletteLivesInTheSettingsFolder) {
    const std::filesystem::path user = m_folder / "config" / "glyphoramont";
    const std::filesystem::path program = m_folder / "bin";
    std::filesystem::create_directories(program);
    const PaletteFolders folders{user, program};
    EXPECT_EQ(folders.WriteFolder(), user);
    EXPECT_EQ(folders.ReadFolder(), program);  // the user has none yet
    PaletteEditor editor(kDefaultSwatches);
    ASSERT_TRUE(editor.Save(folders.WriteFolder()).ok);  // makes the settings folder
    EXPECT_EQ(folders.ReadFolder(), user);
    EXPECT_FALSE(std::filesystem::exists(program / "pal.idx"));
    EXPECT_EQ((PaletteFolders{{}, program}.WriteFolder()), program);
}

// Closing after a change asks once; Yes writes and closes only when written, No drops the
// changes, Cancel stays. A picked colour equal to the old one, or no change, asks nothing.
TEST_F(PaletteFolderTest, ClosingWithChangesNotSavedAsksYesNoCancel) {
    struct Case {
        const char* name;
        bool changed;
        QuestionAnswer answer;
        bool writable;
        bool close, saved, failed, asked;
    };
    const Case cases[] = {
        {"unchanged", false, QuestionAnswer::kYes, true, true, false, false, false},
        {"yes", true, QuestionAnswer::kYes, true, true, true, false, true},
        {"yes, write fails", true, QuestionAnswer::kYes, false, false, false, true, true},
        {"no", true, QuestionAnswer::kNo, true, true, false, false, true},
        {"cancel", true, QuestionAnswer::kCancel, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(m_folder / "pal.idx");
        if (!c.writable) Write("x");  // a file where the failing save wants a folder
        const std::filesystem::path folder = c.writable ? m_folder : m_folder / "pal.idx" / "sub";
        PaletteEditor editor(kDefaultSwatches);
        editor.Select(3);
        editor.Change(c.changed ? 0x123456 : kDefaultSwatches[3]);
        test::ScriptedPrompts prompts;
        prompts.answers = {c.answer};
        const PaletteClose result = editor.AskBeforeClosing(prompts, folder);
        EXPECT_EQ(result.Close, c.close) << c.name;
        EXPECT_EQ(result.Saved, c.saved) << c.name;
        EXPECT_EQ(!result.Failure.ok, c.failed) << c.name;
        EXPECT_EQ(prompts.asked,
                  c.asked ? std::vector<int>{kTextSavePaletteQuestion} : std::vector<int>{})
            << c.name;
        EXPECT_EQ(std::filesystem::is_regular_file(folder / "pal.idx"), c.saved) << c.name;
    }
}

TEST(PalettePanelPresses, SwatchesSetButtonColours) {
    Editor e;
    ASSERT_TRUE(e.MnuIconSize_Click(0));
    // Right press on the transparent swatch: the right box shows white with the hatch, and the
    // right button then paints transparent.
    SetPlanes(e.Planes(), "RR\n");
    e.PressSwatch(kTransparentSwatch, kRightButton);
    EXPECT_EQ(e.Session().ToolColor[1], kTransparentColor);
    EXPECT_EQ(e.Session().PicRight, ColorBox::Transparent(25, 16));
    const Surface box = RenderColorBox(e.Session().PicRight);
    EXPECT_EQ(box.GetPixel(2, 2), kBlack);  // a hatch dot
    EXPECT_EQ(box.GetPixel(26, 2), kWhite);
    ClickCell(e, kRightButton, 1, 0);
    EXPECT_EQ(PlaneGrid(e.Document(), 0, 0, 3, 1), "R..\n");

    // Swatch 45 lies in column 2: the area scrolls to it; expanding shows column 0 again.
    e.PressSwatch(45, kLeftButton);
    EXPECT_EQ(e.Session().ToolColor[0], kDefaultSwatches[45]);
    EXPECT_EQ(e.Palette().SwatchScroll(), -40);
    EXPECT_EQ(e.Palette().SelSwatch(), 45);
    e.Palette().ToggleExpand();
    EXPECT_TRUE(e.Palette().IsExpanded());
    EXPECT_EQ(e.Palette().SwatchScroll(), 0);
    EXPECT_EQ(e.Palette().PanelLeft(), 632);
    EXPECT_EQ(e.Palette().PanelWidth(), 60);
    e.PressSwatch(22, kMiddleButton);  // presses and collapses, no colour
    EXPECT_FALSE(e.Palette().IsExpanded());
    EXPECT_EQ(e.Palette().SwatchScroll(), -20);
    EXPECT_EQ(e.Session().ToolColor[0], kDefaultSwatches[45]);

    // The system button-face swatch paints a plain colour, shown in the box of the button used.
    e.PressSwatch(48, kLeftButton);
    EXPECT_GE(e.Session().ToolColor[0], 0);
    EXPECT_EQ(e.Session().PicLeft.back, static_cast<Color>(e.Session().ToolColor[0]));
    EXPECT_EQ(e.Session().PicRight, ColorBox::Transparent(25, 16));

    // Dragging down the grey ramp ends on the last visible line.
    for (int y = 0; y < 80; y += 7) e.PickGrey(kLeftButton, y);
    EXPECT_EQ(e.Session().ToolColor[0], static_cast<std::int32_t>(Rgb(252, 252, 252)));
    e.PickGrey(kRightButton, 1);
    EXPECT_EQ(e.Session().ToolColor[1], static_cast<std::int32_t>(Rgb(4, 4, 4)));
}

}  // namespace
}  // namespace glora::test
