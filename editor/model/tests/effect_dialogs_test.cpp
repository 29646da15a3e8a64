/*
 * Tests, with no window, the models behind the effect dialogs: colour adjustment bars, linear and
 * radial gradients, text layout, screen capture bounds, the palette file and printing. Tests that
 * need a document build an Editor and size it with MnuIconSize_Click(0), which gives 16 x 16
 * cells. An ImageCommands object then drives the commands over that editor. Scripted dialog
 * doubles stand in for the user: each answers false (Cancel) until a test sets its answer to true.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "editor/model/color_adjust.h"
#include "editor/model/editor.h"
#include "editor/model/effect_dialogs.h"
#include "editor/model/gradient.h"
#include "editor/model/image_commands.h"
#include "editor/model/palette_editor.h"
#include "editor/model/print_layout.h"
#include "editor/model/screen_capture.h"
#include "editor/model/tests/pixel_grid.h"
#include "editor/model/text_layout.h"
#include "testing/editor/effect_dialog_doubles.h"

namespace glora::test {
namespace {

TEST(ColorAdjust, BarsAddTheirRealChangeAndTheResultIsClamped) {
    // Pixel 0 is opaque and pixel 1 transparent (white mask), so only pixel 0 is adjusted.
    Surface mask(2, 1, kBlack, true);
    mask.SetPixel(1, 0, kWhite);
    Surface image(2, 1, Rgb(253, 10, 0));
    ColorAdjuster adj(mask, image);
    struct Step {
        AdjBar bar;
        int value;
        AdjPixel expected;
    };
    // Each step sets a bar's absolute value, starting from the original pixel, not from the last
    // result. So brightness 100 gives 253+100 clamped to 255, 10+100=110 and 0+100=100. Brightness
    // -20 gives 233, and 10-20 clamped to 0.
    const Step steps[] = {
        {AdjBar::kRed, 5, {255, 10, 0}},              // 258 kept to 255
        {AdjBar::kRed, 0, {253, 10, 0}},              // and back exactly
        {AdjBar::kBrightness, 100, {255, 110, 100}},  // a drag of 100 moves by 100
        {AdjBar::kBrightness, -20, {233, 0, 0}},
        {AdjBar::kBrightness, 0, {253, 10, 0}},
        {AdjBar::kBlue, 5, {253, 10, 5}},
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(adj.Change(s.bar, s.value));
        EXPECT_EQ(adj.Result()[0], s.expected) << static_cast<int>(s.bar) << " " << s.value;
        // The transparent pixel is reported with the kAdjTransparent marker rather than a colour,
        // whatever the bars say.
        EXPECT_EQ(adj.Result()[1].r, kAdjTransparent);
    }
    // Change reports false when the bar already holds the value, so the caller can skip a redraw.
    EXPECT_FALSE(adj.Change(AdjBar::kBlue, 5));  // no change
    adj.Reset();
    EXPECT_EQ(adj.Result()[0], (AdjPixel{253, 10, 0}));
    EXPECT_EQ(adj.BarValue(AdjBar::kBlue), 0);
}

TEST(Gradient, EndColoursAtEachAngle) {
    const Color a = kRed;
    const Color b = kBlue;
    struct Case {
        int angle;
        int sx, sy;  // where the start colour is
        int ex, ey;  // the far corner, nearest the end colour
    };
    // Angle 0 runs left to right and 90 top to bottom; 360 wraps back to 0. The diagonals start at
    // the corner opposite their end.
    const Case cases[] = {{0, 0, 5, 15, 5},    {360, 0, 5, 15, 5},  {180, 15, 5, 0, 5},
                          {90, 5, 0, 5, 15},   {270, 5, 15, 5, 0},  {45, 0, 0, 15, 15},
                          {135, 15, 0, 0, 15}, {225, 15, 15, 0, 0}, {315, 0, 15, 15, 0}};
    for (const Case& c : cases) {
        const Surface g = RenderLinearGradient(16, 16, c.angle, a, b);
        // Later steps paint over earlier ones, so the first pixels show a step just past 0.
        const Color near = g.GetPixel(c.sx, c.sy);
        EXPECT_GE(RedOf(near), 235) << c.angle;
        EXPECT_LE(BlueOf(near), 20) << c.angle;
        const Color far = g.GetPixel(c.ex, c.ey);
        EXPECT_LE(RedOf(far), 20) << c.angle;
        EXPECT_GE(BlueOf(far), 235) << c.angle;
    }
    // Equal colours give a plain fill; a tall selection's diagonal covers it whole.
    const Surface plain = RenderLinearGradient(5, 9, 45, kGreen, kGreen);
    for (Color c : plain.Pixels()) EXPECT_EQ(c, kGreen);
    for (int angle : {45, 135, 225, 315}) {
        const Surface tall = RenderLinearGradient(5, 9, angle, kRed, kBlue);
        // The surface starts black, so any black pixel is one that no gradient step reached.
        for (Color c : tall.Pixels()) EXPECT_NE(c, kBlack) << angle;  // nothing left undrawn
    }
    const Surface radial = RenderRadialGradient(16, 16, 8, 8, a, b);
    EXPECT_GT(RedOf(radial.GetPixel(8, 8)), 200);
    EXPECT_GT(BlueOf(radial.GetPixel(0, 0)), 150);
    EXPECT_EQ(BlendColor(a, b, 0), a);
    EXPECT_EQ(BlendColor(a, b, 255), b);
}

TEST(Gradient, AppliesToItsTargetOnly) {
    Editor e;
    ASSERT_TRUE(e.MnuIconSize_Click(0));
    SetPlanes(e.Planes(), "R~..\n");
    // A full-width selection two rows high: the rows below it stay as they were.
    e.SelectTool(kToolSelection);
    // The drag covers all 16 columns and rows 0 and 1, which is the 16 x 2 surface that the next
    // call passes.
    DragCells(e, kLeftButton, 0, 0, 16, 2);
    ASSERT_TRUE(e.Session().bDrawnSel);
    EXPECT_TRUE(ApplyGradient(e, Surface(16, 2, kGreen), GradientTarget::kSelection));
    // The red pixel keeps its colour; only the cells that PlaneGrid shows as non-opaque take the
    // green.
    EXPECT_EQ(PlaneGrid(e.Document(), 0, 0, 4, 3), "RGGG\nGGGG\n....\n");
    EXPECT_TRUE(e.Session().bDrawnSel);
    // A gradient whose size differs from the selection's (16 x 16 against 16 x 2) is refused and
    // changes nothing.
    EXPECT_FALSE(ApplyGradient(e, Surface(16, 16, kGreen), GradientTarget::kSelection));
    EXPECT_TRUE(ApplyGradient(e, Surface(16, 16, kBlue), GradientTarget::kWholeImage));
    EXPECT_EQ(PlaneGrid(e.Document(), 0, 0, 4, 3), "RGGG\nGGGG\nBBBB\n");
    // The whole-image pass filled every cell left, so PlaneGrid prints no '.' anywhere.
    EXPECT_EQ(PlaneGrid(e.Document()).find('.'), std::string::npos);
}

// Every character is 4 pixels wide.
int FixedWidth(std::string_view s) {
    return static_cast<int>(s.size()) * 4;
}

TEST(TextLayout, WrapsAtTheCharacterThatNoLongerFitsAndBreaksAtLineBreaks) {
    using Lines = std::vector<TextLine>;
    // Four characters of 4 pixels fill the 16-pixel width exactly; a fifth would need 20, so "ef"
    // moves to the next line. Every line keeps the left offset of 3.
    EXPECT_EQ(LayoutText("abcdef", 16, 3, 5, 8, FixedWidth),
              (Lines{{"abcd", 3, 3}, {"ef", 3, 14}}));
    // "\r\n" counts as one break and the lone "\n" as a second, so an empty line lies between "ab"
    // and "cd".
    EXPECT_EQ(LayoutText("ab\r\n\ncd", 16, 0, 0, 24, FixedWidth),
              (Lines{{"ab", 0, -2}, {"cd", 0, 52}}));
    // A character wider than the preview ends the text.
    EXPECT_EQ(LayoutText("abc", 3, 0, 0, 8, FixedWidth), Lines{});
    EXPECT_TRUE(IsBlankText("  \n\t "));
    EXPECT_FALSE(IsBlankText(" a "));
}

TEST(TextLayout, PreviewPixelsOtherThanTheBackgroundBecomeOpaque) {
    Surface preview(3, 1, kWhite);
    preview.SetPixel(1, 0, kRed);
    Surface mask, image;
    // The preview pixel that differs from the background gets a black (opaque) mask and keeps its
    // colour. Background pixels become transparent.
    PlanesFromTextPreview(preview, kWhite, mask, image);
    EXPECT_EQ(mask.GetPixel(0, 0), kWhite);
    EXPECT_EQ(mask.GetPixel(1, 0), kBlack);
    EXPECT_EQ(image.GetPixel(1, 0), kRed);
}

TEST(EffectDialogs, CancelledDialogsChangeNothingAndStoreNoStep) {
    Editor e;
    ASSERT_TRUE(e.MnuIconSize_Click(0));
    // The text is one green pixel at (2, 0).
    ScriptedEffectDialogs text;
    text.textX = 2;
    text.textColor = kGreen;
    ScriptedEffectDialogs grabber;
    ImageCommands image(e);
    // The first two dialog slots are not used by these commands, so they are left null.
    image.SetDialogs({nullptr, nullptr, &text, &grabber});
    image.ImageAction(kAddText);
    image.ScreenCapture();
    // Both doubles still answer Cancel: neither command stored an undo step beyond the initial
    // snapshot, and no selection appeared.
    EXPECT_EQ(e.History().UndoCount(), 1u);
    EXPECT_FALSE(e.Session().HasSelection());
    text.answer = true;
    image.ImageAction(kAddText);
    // Added text arrives as a floating selection. It only reaches the planes when it is committed.
    EXPECT_TRUE(e.Session().bFloatingSel);
    e.CommitSelection();
    EXPECT_EQ(PlaneGrid(e.Document(), 0, 0, 3, 1), "..G\n");
    grabber.answer = true;
    image.ScreenCapture();
    // The grabber double's capture fills every pixel, replacing the text as well.
    EXPECT_EQ(PlaneGrid(e.Document(), 0, 0, 3, 1), "BBB\n");
    EXPECT_EQ(PlaneGrid(e.Document()).find('.'), std::string::npos);
}

TEST(ScreenCapture, Arithmetic) {
    const CaptureLimits limits = CaptureCursorLimits(1024, 768, 16);
    // The cursor's far limit is the screen extent less the capture size and one more pixel: 1024 -
    // 16 - 1.
    EXPECT_EQ(limits.right, 1024 - 17);
    EXPECT_EQ(limits.bottom, 768 - 17);
    EXPECT_EQ(CaptureOrigin(100, 200), std::make_pair(101, 201));
}

TEST(PaletteEditor, WritesOneSignedNumberPerLineAndSavesWhole) {
    SwatchColors colors{};
    colors[0] = 255;
    colors[1] = -2147483633;
    PaletteEditor editor(colors);
    const std::string text = PaletteFileText(editor.Colors());
    // Each value is written signed, a leading space standing where a minus sign would be, then a
    // space and CRLF.
    EXPECT_EQ(text.substr(0, 21), " 255 \r\n-2147483633 \r\n");
    // The number of line ends does not depend on the values written.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 63);
    editor.Select(2);
    editor.Change(0x123456);
    const auto folder = std::filesystem::temp_directory_path() / "pal-editor-test";
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(editor.Save(folder).ok);
    std::ifstream in(folder / "pal.idx", std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    SwatchColors back{};
    const std::string bytes = read.str();
    ParsePaletteFile(ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                     back);
    EXPECT_EQ(back[1], -2147483633);
    EXPECT_EQ(back[2], 0x123456);
    // Where the program's folder cannot be written, "pal.idx" goes where the settings live.
    EXPECT_EQ(PaletteFolder(folder, "/cfg"), folder);
    EXPECT_EQ(PaletteFolder(folder / "pal.idx", "/cfg"), std::filesystem::path("/cfg"));
    // A folder that cannot be made is reported.
    EXPECT_FALSE(editor.Save(folder / "pal.idx" / "sub").ok);
    std::filesystem::remove_all(folder);
}

TEST(Print, ThePictureIsTheIconOverWhite) {
    Editor e;
    ASSERT_TRUE(e.MnuIconSize_Click(1));
    SetPlanes(e.Planes(), "R.~\n");
    ImageCommands image(e);
    const Surface picture = image.PrintPicture();
    EXPECT_EQ(picture.Width(), 32);
    EXPECT_EQ(picture.GetPixel(0, 0), kRed);
    EXPECT_EQ(picture.GetPixel(1, 0), kWhite);
    // The inverse pixel printed over white shows white XOR red, which is cyan.
    EXPECT_EQ(picture.GetPixel(2, 0), Rgb(0, 255, 255));
    // At 400% in printer pixels each icon pixel is 4 dots: 32 x 4 = 128. At 100% in screen pixels
    // the 32 pixels become 400 dots at 1200, that is 12.5 dots each.
    EXPECT_EQ(PrintedPixels(32, PrintScaleOf("400%"), PrintSizeUnit::kPrinterPixels, 1200), 128);
    EXPECT_EQ(PrintedPixels(32, PrintScaleOf("100%"), PrintSizeUnit::kScreenPixels, 1200), 400);
}

// Every way a print ends but the one that went through says so, naming the printer or file.
TEST(Print, EveryFailureIsReportedWithWhereItWasToGo) {
    EXPECT_EQ(PrintFailureNote(PrintOutcome::kDone, "/tmp/a.pdf"), std::nullopt);
    EXPECT_EQ(PrintFailureNote(PrintOutcome::kNoPrinter, ""), (PrintNote{kTextNoPrinter, ""}));
    // The printer or file name follows two line breaks. A missing printer has no name to show, so
    // its detail is empty.
    EXPECT_EQ(PrintFailureNote(PrintOutcome::kCannotStart, "/x/a.pdf"),
              (PrintNote{kTextPrintCannotStart, "\n\n/x/a.pdf"}));
    EXPECT_EQ(PrintFailureNote(PrintOutcome::kNotFinished, "Office laser"),
              (PrintNote{kTextPrintNotFinished, "\n\nOffice laser"}));
}

}  // namespace
}  // namespace glora::test
