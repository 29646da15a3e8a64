// Every path that reads an icon and writes it again, over every size, depth and kind of pixel:
// what the user did not change comes back as it was.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/tests/glora_run.h"
#include "codec/codec_state.h"
#include "codec/icon_reader.h"
#include "codec/image_list.h"
#include "editor/model/editor.h"
#include "editor/model/file_commands.h"
#include "explorer/model/file_icons.h"
#include "explorer/model/found_icon_commands.h"
#include "testing/codec_fixtures.h"
#include "testing/ico_writer.h"
#include "testing/icon_pixels.h"
#include "testing/recording_message_sink.h"
#include "testing/scripted_chooser.h"
#include "testing/scripted_hot_spot.h"
#include "testing/scripted_prompts.h"

namespace glora {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::PixelLook;

// --- The fixtures: one image of each size and depth holding every kind of pixel ---------------

enum class Kind { kOpaque, kTransparent, kInverseWhite, kInverseColor, kOpaqueWhite };

Kind KindAt(int x, int y) {
    return static_cast<Kind>((x + 2 * y) % 5);
}

struct Shape {
    int size;
    int bits;    // 1, 4, 8, 24, or 32 with soft edges where the mask depths have inverse pixels
    bool multi;  // alone in its file, or the second of two images
};

void PrintTo(const Shape& shape, std::ostream* os) {
    *os << shape.size << " x " << shape.size << " at " << shape.bits << " bits, "
        << (shape.multi ? "the second of two images" : "alone in its file");
}

std::string NameOf(const ::testing::TestParamInfo<Shape>& info) {
    return std::to_string(info.param.size) + "px_" + std::to_string(info.param.bits) + "bit_" +
           (info.param.multi ? "second_of_two" : "alone");
}

std::vector<Color> PaletteFor(int bits) {
    switch (bits) {
        case 1:
            return {kBlack, kWhite};
        case 4:
            return {Rgb(0, 0, 0),       Rgb(128, 0, 0),   Rgb(0, 128, 0),   Rgb(128, 128, 0),
                    Rgb(0, 0, 128),     Rgb(128, 0, 128), Rgb(0, 128, 128), Rgb(192, 192, 192),
                    Rgb(128, 128, 128), Rgb(255, 0, 0),   Rgb(0, 255, 0),   Rgb(255, 255, 0),
                    Rgb(0, 0, 255),     Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(255, 255, 255)};
        case 8: {
            std::vector<Color> p(256);
            for (int i = 1; i < 255; ++i) {
                p[static_cast<std::size_t>(i)] =
                    Rgb(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 7),
                        static_cast<std::uint8_t>(255 - i));
            }
            p[0] = kBlack;
            p[255] = kWhite;
            return p;
        }
        default:
            return {};
    }
}

// The palette index (1 to 8 bits) or colour (24 and 32 bits) and the mask bit of a pixel.
struct StoredPixel {
    std::uint32_t value = 0;
    bool maskSet = false;
    std::uint8_t alpha = 255;
};

StoredPixel StoredAt(const Shape& shape, int x, int y) {
    const bool paletted = shape.bits <= 8;
    const std::uint32_t n = paletted ? 1u << shape.bits : 0;
    const std::uint32_t white = paletted ? n - 1 : kWhite;
    switch (KindAt(x, y)) {
        case Kind::kOpaque:
            if (shape.bits == 1) return {static_cast<std::uint32_t>((x ^ y) & 1)};
            if (paletted) return {static_cast<std::uint32_t>(x * 5 + y * 11) % n};
            return {Rgb(static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 5), 128)};
        case Kind::kTransparent:
            return {0, true, 0};
        case Kind::kInverseWhite:
        case Kind::kInverseColor: {
            if (shape.bits == 32) {
                // Soft edges: an alpha between the two ends over a colour of its own.
                const auto a = static_cast<std::uint8_t>(1 + (x * 7 + y * 13) % 254);
                return {
                    Rgb(200, static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 5)),
                    a < 128, a};
            }
            if (KindAt(x, y) == Kind::kInverseWhite) return {white, true, 0};
            const std::uint32_t colour = shape.bits == 1   ? 1
                                         : shape.bits == 4 ? 9
                                         : shape.bits == 8 ? 100
                                                           : Rgb(10, 200, 30);
            return {colour, true, 0};
        }
        case Kind::kOpaqueWhite:
            return {white};
    }
    return {};
}

// How the stored pixel looks (what every path must give back).
PixelLook TruthAt(const Shape& shape, int x, int y) {
    const StoredPixel p = StoredAt(shape, x, y);
    const std::vector<Color> palette = PaletteFor(shape.bits);
    const Color c = shape.bits <= 8 ? palette[p.value] : p.value;
    if (shape.bits == 32) return {p.alpha, c};
    return {static_cast<std::uint8_t>(p.maskSet ? 0 : 255), c};
}

// The same as the editor's two planes hold it: alpha below 128 transparent over black.
PixelLook HardAt(const Shape& shape, int x, int y) {
    const PixelLook truth = TruthAt(shape, x, y);
    if (shape.bits != 32) return truth;
    return truth.alpha >= 128 ? PixelLook{255, truth.color} : PixelLook{0, kBlack};
}

Bytes CaseImage(const Shape& shape) {
    test::DibLayout dib;
    dib.width = dib.height = shape.size;
    dib.bitCount = shape.bits;
    const std::vector<Color> palette = PaletteFor(shape.bits);
    dib.palette = palette;
    for (int y = 0; y < shape.size; ++y) {
        for (int x = 0; x < shape.size; ++x) {
            const StoredPixel p = StoredAt(shape, x, y);
            dib.pixels.push_back(p.value);
            dib.mask.push_back(p.maskSet ? 1 : 0);
            if (shape.bits == 32) dib.alpha.push_back(p.alpha);
        }
    }
    return test::MakeDib(dib);
}

int FillerSize(const Shape& shape) {
    return shape.size == 16 ? 32 : 16;
}

Bytes CaseFile(const Shape& shape, bool multi, bool cursor = false) {
    test::EntrySpec image{CaseImage(shape), shape.size, shape.size, 1, shape.bits};
    if (!multi) return test::MakeIconFile({image}, cursor);
    test::EntrySpec filler{test::SolidDib(FillerSize(shape), Rgb(1, 2, 3)), FillerSize(shape),
                           FillerSize(shape), 1, 24};
    return test::MakeIconFile({filler, image}, cursor);
}

// --- Comparing ------------------------------------------------------------------------------

using LookAt = PixelLook (*)(const Shape&, int, int);

// Every pixel of `got` against `want`, but for the painted cell, which must look as `painted`.
void ExpectLooks(const Shape& shape, const std::optional<test::IconPixels>& got, LookAt want,
                 const PixelLook* painted = nullptr) {
    ASSERT_TRUE(got.has_value()) << "not an image the test can read";
    ASSERT_EQ(got->width, shape.size);
    ASSERT_EQ(got->height, shape.size);
    int wrong = 0;
    for (int y = 0; y < shape.size; ++y) {
        for (int x = 0; x < shape.size; ++x) {
            const PixelLook expected = painted && x == 1 && y == 1 ? *painted : want(shape, x, y);
            const PixelLook seen = got->At(x, y);
            if (seen != expected && wrong++ < 3) {
                ADD_FAILURE() << "pixel " << x << "," << y << ": alpha " << int(seen.alpha)
                              << " colour " << std::hex << seen.color << ", want alpha " << std::dec
                              << int(expected.alpha) << " colour " << std::hex << expected.color;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels changed";
}

// The planes the codec's open gives, as looks.
std::optional<test::IconPixels> LooksOfPlanes(const Surface& mask, const Surface& image) {
    test::IconPixels out;
    out.width = image.Width();
    out.height = image.Height();
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const bool set = mask.GetPixel(x, y) == kWhite;
            out.looks.push_back({static_cast<std::uint8_t>(set ? 0 : 255), image.GetPixel(x, y)});
        }
    }
    return out;
}

std::optional<test::IconPixels> LooksOfAlpha(const AlphaImage& image) {
    test::IconPixels out;
    out.width = image.color.Width();
    out.height = image.color.Height();
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            out.looks.push_back({image.alpha[static_cast<std::size_t>(y * out.width + x)],
                                 image.color.GetPixel(x, y)});
        }
    }
    return out;
}

// --- The editor's outside world, answered ----------------------------------------------------

// --- The paths ------------------------------------------------------------------------------

class PixelKeeping : public ::testing::TestWithParam<Shape> {
  protected:
    const Shape shape = GetParam();
    test::TempDir dir;
    fs::path source = dir / "source.ico";
    Bytes sourceBytes = CaseFile(shape, shape.multi);
    // The image's number as glora counts it, and its entry in the source.
    int number = shape.multi ? 2 : 1;

    void SetUp() override { test::WriteAll(source, sourceBytes); }

    // An entry of a written file that must have kept its bytes: the filler of a two-image file,
    // which an in-place save moves behind the edited image.
    void ExpectFillerKept(const Bytes& written, int index) const {
        if (!shape.multi) return;
        EXPECT_EQ(test::EntryPayload(written, index), test::EntryPayload(sourceBytes, 0));
    }

    // Opens the source in the editor as a user would, paints cell (1,1) black with the pencil
    // when asked, and saves; `answer` answers a question about soft edges.
    bool EditAndSave(bool paint, QuestionAnswer answer, test::ScriptedPrompts& questions) {
        Editor editor;
        RecentMenu recent;
        test::ScriptedPrompts dialog;
        test::ScriptedChooser chooser;
        chooser.thenPick = 1;
        test::ScriptedHotSpot hotSpot;
        test::RecordingMessageSink messages;
        questions.thenAnswer = answer;
        FileCommands files(editor, recent, {&dialog, &questions, &chooser, &hotSpot, &messages});
        editor.SetSaveQuestion(&files);
        files.OpenDropped({source.string()});
        EXPECT_EQ(editor.Document().CurFile, source.string()) << "not opened";
        EXPECT_TRUE(messages.Messages().empty());
        if (paint) {
            const int cell = editor.View().CellSize;
            editor.SelectTool(kToolPencil);
            editor.MouseDown(kLeftButton, cell + cell / 2, cell + cell / 2);
            editor.MouseUp(kLeftButton, cell + cell / 2, cell + cell / 2);
        }
        return files.MnuSave_Click();
    }
};

TEST_P(PixelKeeping, CodecOpenKeepsBothPlanes) {
    CodecState codec;
    test::RecordingMessageSink messages;
    std::optional<test::IconPixels> planes;
    AlphaImage alpha;
    if (!shape.multi) {
        LoadedPicture loaded;
        ASSERT_TRUE(LoadSingleIcon(ByteView(sourceBytes), loaded, messages));
        planes = LooksOfPlanes(loaded.Mask, loaded.Image);
        alpha = loaded.Alpha;
    } else {
        IconImageList list;
        ASSERT_TRUE(ListIconImages(ByteView(sourceBytes), 2, list));
        codec.ChosenFormat = FormatOfListedImage(list, 1);
        ASSERT_TRUE(DecodeIconImage(codec, ByteView(sourceBytes), messages));
        planes = LooksOfPlanes(*codec.DecodedMask, *codec.DecodedColor);
        alpha = codec.DecodedAlpha;
    }
    ExpectLooks(shape, planes, HardAt);
    // Beside the planes the image keeps its alpha whole.
    if (shape.bits == 32) {
        ExpectLooks(shape, LooksOfAlpha(alpha), TruthAt);
    } else {
        EXPECT_TRUE(alpha.Empty());
    }
}

TEST_P(PixelKeeping, GloraConvertToIconAndCursor) {
    for (const char* ending : {".ico", ".cur"}) {
        SCOPED_TRACE(ending);
        const fs::path out = dir / (std::string("out") + ending);
        const GloraRun run =
            Glora({"convert", source.string(), out.string(), "--image", std::to_string(number)});
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.err, "");
        ExpectLooks(shape, test::ReadIconPixels(test::ReadAll(out)), TruthAt);
    }
}

TEST_P(PixelKeeping, GloraReplaceWithTheSameImage) {
    // The image alone in a file of its own replaces its place in a two-image file.
    const fs::path image = dir / "image.ico";
    test::WriteAll(image, CaseFile(shape, false));
    const fs::path target = dir / "target.ico";
    test::WriteAll(target, CaseFile(shape, true));
    const GloraRun run = Glora({"replace", target.string(), image.string(), "--image", "2"});
    ASSERT_EQ(run.code, 0) << run.err;
    const Bytes written = test::ReadAll(target);
    ExpectLooks(shape, test::ReadIconPixels(written, 0), TruthAt);
    EXPECT_EQ(test::EntryPayload(written, 1), test::EntryPayload(CaseFile(shape, true), 0));
}

TEST_P(PixelKeeping, EditorSaveWithoutAChange) {
    test::ScriptedPrompts questions;
    if (shape.bits == 32) {
        // Soft edges are not lost without asking: Cancel writes nothing.
        EXPECT_FALSE(EditAndSave(false, QuestionAnswer::kCancel, questions));
        EXPECT_EQ(questions.asked, std::vector<int>{kTextSoftEdgesLost});
        EXPECT_EQ(test::ReadAll(source), sourceBytes);
        return;
    }
    ASSERT_TRUE(EditAndSave(false, QuestionAnswer::kCancel, questions));
    EXPECT_TRUE(questions.asked.empty());
    const Bytes written = test::ReadAll(source);
    ExpectLooks(shape, test::ReadIconPixels(written, 0), TruthAt);
    ExpectFillerKept(written, 1);
}

TEST_P(PixelKeeping, EditorSaveAfterOneCellChanged) {
    test::ScriptedPrompts questions;
    // At 32 bits the user lets the soft edges go: they become hard, nothing else changes.
    ASSERT_TRUE(EditAndSave(true, QuestionAnswer::kYes, questions));
    EXPECT_EQ(questions.asked.size(), shape.bits == 32 ? 1u : 0u);
    const Bytes written = test::ReadAll(source);
    const PixelLook black{255, kBlack};
    ExpectLooks(shape, test::ReadIconPixels(written, 0), HardAt, &black);
    ExpectFillerKept(written, 1);
}

TEST_P(PixelKeeping, ExplorerSavesIconAndCursor) {
    IconTag tag;
    tag.path = source;
    ASSERT_TRUE(StatTagFile(source, tag.fileSize, tag.modifiedNs));
    test::ScriptedPrompts dialog;
    test::ScriptedHotSpot hotSpot;
    test::RecordingMessageSink messages;
    FoundIconCommands commands({&dialog, &hotSpot, &messages, nullptr, "pixwright"});

    const fs::path icon = dir / "found.ico";
    ASSERT_TRUE(commands.WriteIcon(tag, shape.size, icon));
    ExpectLooks(shape, test::ReadIconPixels(test::ReadAll(icon)), TruthAt);

    for (const char* name : {"saved.ico", "saved.cur"}) {
        SCOPED_TRACE(name);
        dialog.Choose(dir / name);
        ASSERT_TRUE(commands.SaveIcon(tag, shape.size));
        EXPECT_TRUE(messages.Messages().empty());
        ExpectLooks(shape, test::ReadIconPixels(test::ReadAll(dir / name)), TruthAt);
    }
}

std::vector<Shape> AllShapes() {
    std::vector<Shape> shapes;
    for (bool multi : {false, true}) {
        for (int size : {16, 32, 48}) {
            for (int bits : {1, 4, 8, 24, 32}) shapes.push_back({size, bits, multi});
        }
    }
    return shapes;
}

INSTANTIATE_TEST_SUITE_P(EverySizeDepthAndFile, PixelKeeping, ::testing::ValuesIn(AllShapes()),
                         NameOf);

}  // namespace
}  // namespace glora
