/*
 * Tests opening icon, cursor and PNG files into a list of images, and writing such lists back.
 * Open and Write wrap OpenIconImages and EncodeIconImages and fail the test when the result
 * differs from what is expected. That lets tests chain them into round trips: open a fixture, keep
 * or edit images, encode, reopen, then compare payloads, pixels, hot spots and problems. Other
 * tests cover refused inputs and their errors, opening headers only, a picker choosing one image,
 * and the conversions between ARGB pixels and mask and colour planes.
 */
#include <gtest/gtest.h>

#include "codec/icon_images.h"
#include "codec/icon_images_writer.h"
#include "codec/mask_alpha.h"
#include "codec/png_writer.h"
#include "testing/codec_fixtures.h"
#include "testing/icon_images_fixtures.h"

namespace glora {
namespace {

using test::Bytes;

// Checks the open result against the expected error (none by default) yet still returns whatever
// was read, so callers can inspect a refused file's partial list.
IconFileImages Open(const Bytes& bytes, IconOpenError expected = IconOpenError::kNone) {
    IconFileImages file;
    EXPECT_EQ(OpenIconImages(ByteView(bytes), file), expected);
    return file;
}

Bytes Write(const std::vector<ImageToWrite>& images, bool cursor = false) {
    Bytes out;
    const IconWriteResult result = EncodeIconImages(images, cursor, out);
    // On failure the error is printed in words with the index of the image that failed, and the
    // bytes are returned as the writer left them.
    EXPECT_TRUE(result) << IconWriteErrorWords(result.Error) << " at " << result.FailedImage;
    return out;
}

TEST(OpenIconImages, ModernFileListsEveryImageWithItsDecodedFormOrProblem) {
    const IconFileImages file = Open(test::MakeModernIcon());
    // The fixture holds ten images: the nine listed below plus an undecodable tenth at index 9.
    ASSERT_EQ(file.Images.size(), 10u);
    EXPECT_EQ(file.Kind, OpenedFileKind::kIcon);
    const struct {
        int size, bits, editDepth;
        bool png;
    } expected[] = {{16, 1, 1, false},   {24, 4, 4, false},   {32, 8, 8, false},
                    {48, 24, 24, false}, {20, 32, 32, false}, {40, 32, 32, false},
                    {64, 32, 32, false}, {96, 32, 32, false}, {256, 32, 32, true}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const IconImage& image = file.Images[i];
        EXPECT_EQ(image.Problem, ImageProblem::kNone);
        EXPECT_EQ(image.Width, expected[i].size);
        EXPECT_EQ(image.Height, expected[i].size);
        EXPECT_EQ(image.BitCount, expected[i].bits);
        EXPECT_EQ(image.IsPng, expected[i].png);
        EXPECT_EQ(image.EditDepth(), expected[i].editDepth);
        // 32-bit images decode to ARGB pixels and leave the colour plane empty; lower depths fill
        // the planes instead.
        EXPECT_EQ(image.HasArgb(), expected[i].bits == 32);
        EXPECT_EQ(image.Planes.Color.IsEmpty(), expected[i].bits == 32);
        // The payload is exactly as many bytes as the directory entry claims.
        EXPECT_EQ(image.Payload.size(), image.Entry.dwBytesInRes);
    }
    const AlphaImage soft = test::MakeSoftImage(256, 256);
    EXPECT_EQ(file.Images[8].Argb.color, soft.color);
    EXPECT_EQ(file.Images[8].Argb.alpha, soft.alpha);
    EXPECT_EQ(file.Images[0].Planes.Mask, test::MakeMask(16));
    EXPECT_EQ(file.Images[3].Planes.Color, test::MakePicture(48, -1));
    const IconImage& bad = file.Images[9];
    // An undecodable image is still listed with its raw payload, and its edit depth is 0.
    EXPECT_EQ(bad.Problem, ImageProblem::kUndecodable);
    EXPECT_EQ(bad.Payload, test::UndecodableImage().Payload);
    EXPECT_EQ(bad.EditDepth(), 0);
}

TEST(EncodeIconImages, ModernFileWrittenBackUntouchedIsTheSameBytes) {
    const Bytes original = test::MakeModernIcon();
    const IconFileImages file = Open(original);
    // Keeping every image unchanged reproduces the original file byte for byte, directory
    // included.
    EXPECT_EQ(Write(KeepAllImages(file)), original);
}

TEST(EncodeIconImages, EditingOneImageLeavesEveryOtherPayloadAsItWas) {
    const IconFileImages file = Open(test::MakeModernIcon());
    // Index 2 is the 8-bit paletted image, 6 the 64-pixel 32-bit DIB and 8 the 256-pixel PNG, so
    // each kind of edit is tried.
    for (const std::size_t edited : {std::size_t{2}, std::size_t{6}, std::size_t{8}}) {
        SCOPED_TRACE(edited);
        std::vector<ImageToWrite> images = KeepAllImages(file);
        const IconImage& source = file.Images[edited];
        if (source.HasArgb()) {
            AlphaImage argb = source.Argb;
            argb.color.SetPixel(5, 5, Rgb(1, 2, 3));
            // Alpha is stored row by row, so pixel (5, 5) sits at 5 * width + 5.
            argb.alpha[5 * argb.color.Width() + 5] = 77;
            images[edited] = ImageToWrite::FromArgb(argb);
        } else {
            IconPlanes planes = source.Planes;
            planes.Color.SetPixel(5, 5, kWhite);
            // The edited planes are written at the source's own edit depth, so the 8-bit image
            // stays 8-bit.
            images[edited] = ImageToWrite::FromPlanes(planes, source.EditDepth());
        }
        const IconFileImages back = Open(Write(images));
        ASSERT_EQ(back.Images.size(), file.Images.size());
        for (std::size_t i = 0; i < file.Images.size(); ++i) {
            if (i == edited) continue;
            EXPECT_EQ(back.Images[i].Payload, file.Images[i].Payload) << i;
            // Directory fields of untouched entries are checked too, not only their payloads.
            EXPECT_EQ(back.Images[i].Entry.bWidth, file.Images[i].Entry.bWidth) << i;
        }
        const IconImage& changed = back.Images[edited];
        EXPECT_EQ(changed.IsPng, source.IsPng);  // 256 goes back as PNG
        if (source.HasArgb()) {
            EXPECT_EQ(changed.Argb.color.GetPixel(5, 5), Rgb(1, 2, 3));
            EXPECT_EQ(changed.Argb.alpha[5 * changed.Width + 5], 77);
        } else {
            EXPECT_EQ(changed.Planes.Color.GetPixel(5, 5), kWhite);
        }
    }
}

// Each depth the writer takes, as the planes or pixels it is written from.
struct DepthCase {
    int bits;  // 32 = colour with alpha
    bool png;
};

TEST(EncodeIconImages, EverySizeFromOneTo256RoundTripsAtEveryDepth) {
    const DepthCase depths[] = {{1, false},  {4, false},  {8, false},
                                {24, false}, {32, false}, {32, true}};
    for (int size = 1; size <= 256; ++size) {
        std::vector<ImageToWrite> images;
        for (const DepthCase& d : depths) {
            // Deflate is most of the time here: PNG (last in the table) at the small sizes, every
            // 16th and the last.
            if (d.png && size > 16 && size % 16 != 0 && size != 255) continue;
            if (d.bits == 32) {
                images.push_back(ImageToWrite::FromArgb(test::MakeSoftImage(size, size), d.png));
                continue;
            }
            // Colours the paletted depths can hold; -1 is passed for 24 bits.
            const int colors = d.bits == 1 ? 2 : d.bits == 4 ? 16 : d.bits == 8 ? 256 : -1;
            images.push_back(ImageToWrite::FromPlanes(
                {test::MakeMask(size), test::MakePicture(size, colors)}, d.bits));
        }
        const IconFileImages back = Open(Write(images));
        ASSERT_EQ(back.Images.size(), images.size()) << size;
        for (std::size_t i = 0; i < images.size(); ++i) {
            const IconImage& image = back.Images[i];
            ASSERT_TRUE(image.Decoded()) << size << " " << i;
            // A 256-pixel 32-bit image comes back as PNG even when asked for as a DIB; for example
            // size 256 in the {32, false} row gives IsPng true.
            EXPECT_EQ(image.IsPng, depths[i].png || (size == 256 && depths[i].bits == 32)) << size;
            if (depths[i].bits == 32) {
                // All-zero alpha (a 1 x 1 image) leaves a DIB's mask in charge: both read opaque
                // black there.
                if (size == 1 && !image.IsPng) continue;
                EXPECT_EQ(image.Argb.color, images[i].Argb.color) << size;
                EXPECT_EQ(image.Argb.alpha, images[i].Argb.alpha) << size;
            } else {
                EXPECT_EQ(image.BitCount, depths[i].bits) << size;
                EXPECT_EQ(image.Planes.Mask, images[i].Planes.Mask) << size;
                EXPECT_EQ(image.Planes.Color, images[i].Planes.Color) << size << " " << i;
            }
        }
    }
}

TEST(EncodeIconImages, CursorKeepsEachImagesHotSpot) {
    std::vector<ImageToWrite> images{
        ImageToWrite::FromPlanes({test::MakeMask(32), test::MakePicture(32, 16)}, 4),
        ImageToWrite::FromArgb(test::MakeSoftImage(48, 48))};
    // Each image keeps its own hot spot, including values at the far edges of a 32 and a 48 pixel
    // image.
    images[0].HotSpotX = 3;
    images[0].HotSpotY = 31;
    images[1].HotSpotX = 47;
    images[1].HotSpotY = 0;
    const Bytes bytes = Write(images, /*cursor=*/true);
    const IconFileImages file = Open(bytes);
    ASSERT_EQ(file.Kind, OpenedFileKind::kCursor);
    EXPECT_EQ(file.Images[0].HotSpotX, 3);
    EXPECT_EQ(file.Images[0].HotSpotY, 31);
    EXPECT_EQ(file.Images[1].HotSpotX, 47);
    // The 32-bit ARGB image reopens at edit depth 32.
    EXPECT_EQ(file.Images[1].EditDepth(), 32);
    // Kept, with one hot spot moved.
    std::vector<ImageToWrite> kept = KeepAllImages(file);
    kept[1].HotSpotY = 9;
    const IconFileImages moved = Open(Write(kept, true));
    EXPECT_EQ(moved.Images[1].HotSpotY, 9);
    // Moving a hot spot leaves the image's payload bytes identical, since only the directory
    // changes.
    EXPECT_EQ(moved.Images[1].Payload, file.Images[1].Payload);
    // Refused where cursors are not taken.
    IconFileImages refused;
    IconOpenOptions iconsOnly;
    iconsOnly.AcceptCursors = false;
    // The same bytes are refused as not an icon once cursors are not accepted.
    EXPECT_EQ(OpenIconImages(ByteView(bytes), refused, iconsOnly), IconOpenError::kNotAnIcon);
}

TEST(EncodeIconImages, RefusesWhatItCannotWrite) {
    const struct {
        const char* name;
        ImageToWrite image;
        IconWriteError error;
    } cases[] = {
        {"planes of 257", ImageToWrite::FromPlanes({Surface(257, 257), Surface(257, 257)}, 24),
         IconWriteError::kBadSize},
        {"unequal planes", ImageToWrite::FromPlanes({Surface(16, 16), Surface(32, 32)}, 24),
         IconWriteError::kBadSize},
        {"depth 16", ImageToWrite::FromPlanes({Surface(16, 16), Surface(16, 16)}, 16),
         IconWriteError::kBadDepth},
        {"empty pixels", ImageToWrite::FromArgb(AlphaImage{}), IconWriteError::kBadSize},
        {"pixels of 300", ImageToWrite::FromArgb(test::MakeSoftImage(300, 2)),
         IconWriteError::kBadSize},
        {"nothing kept", ImageToWrite{}, IconWriteError::kMissingImage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes out{1, 2, 3};
        const IconWriteResult result = EncodeIconImages(
            {ImageToWrite::FromArgb(test::MakeSoftImage(16, 16)), c.image}, false, out);
        EXPECT_EQ(result.Error, c.error);
        EXPECT_EQ(result.FailedImage, 1);
        // out starts non-empty, so this proves a failed write leaves no partial bytes behind.
        EXPECT_TRUE(out.empty());
    }
    Bytes out;
    // An empty list is its own error, distinct from a missing image within a list.
    EXPECT_EQ(EncodeIconImages({}, false, out).Error, IconWriteError::kNoImages);
}

TEST(SaveIconImages, AFailedWriteLeavesTheOldFile) {
    test::TempDir dir;
    const auto path = dir / "kept.ico";
    test::WriteAll(path, {1, 2, 3});
    const IconWriteResult bad =
        SaveIconImages({ImageToWrite::FromPlanes({Surface(8, 8), Surface(9, 9)}, 1)}, false, path);
    EXPECT_EQ(bad.Error, IconWriteError::kBadSize);
    EXPECT_EQ(test::ReadAll(path), (Bytes{1, 2, 3}));
    // A valid save then replaces the three old bytes with a file that reopens with one image.
    ASSERT_TRUE(SaveIconImages({ImageToWrite::FromArgb(test::MakeSoftImage(8, 8))}, false, path));
    IconFileImages file;
    EXPECT_EQ(OpenIconImagesFile(path, file), IconOpenError::kNone);
    EXPECT_EQ(file.Images.size(), 1u);
}

TEST(OpenIconImages, PngFileOpensAsOneImageWithAlpha) {
    const AlphaImage soft = test::MakeSoftImage(200, 120);
    // A plain PNG opens as a one-image PNG file with its alpha kept.
    const IconFileImages file = Open(EncodePng(soft));
    EXPECT_EQ(file.Kind, OpenedFileKind::kPng);
    ASSERT_EQ(file.Images.size(), 1u);
    EXPECT_EQ(file.Images[0].Width, 200);
    EXPECT_EQ(file.Images[0].Height, 120);
    EXPECT_EQ(file.Images[0].Argb.alpha, soft.alpha);
    // A width of 257 is past the 256 limit the other tests use.
    Open(EncodePng(test::MakeSoftImage(257, 10)), IconOpenError::kPngTooLarge);
    Bytes cut = EncodePng(soft);
    cut.resize(cut.size() / 2);
    // Half a PNG is recognised as PNG but fails to decode.
    Open(cut, IconOpenError::kPngUndecodable);
}

TEST(OpenIconImages, RefusedFilesSayWhy) {
    const Bytes empty;
    const Bytes text{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd',
                     '!', '!', '!', '!', '!', '!', '!', '!', '!', '!', '!'};
    Open(empty, IconOpenError::kEmpty);
    // Non-empty bytes that are not an icon are told apart from an empty input.
    Open(text, IconOpenError::kNotAnIcon);
    test::TempDir dir;
    IconFileImages file;
    std::string why;
    // A missing path gives kNotFound and fills why; a directory gives kNotRegularFile.
    EXPECT_EQ(OpenIconImagesFile(dir / "missing.ico", file, {}, &why), IconOpenError::kNotFound);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(OpenIconImagesFile(dir.Path(), file), IconOpenError::kNotRegularFile);
}

TEST(OpenIconImages, EntriesThatCannotBeDecodedAreListedWithTheirReason) {
    // A 300-pixel DIB header, and an offset past the end.
    Bytes big = test::OneEntryFile(test::ThreeColourDib(16, 40, 0, false), 16);
    // Offset 22 is the payload after the 6-byte header and one 16-byte entry; +4 is the DIB width
    // and +8 its height, 600 being twice 300 for the colour and mask rows.
    test::PutU32(big, 22 + 4, 300);
    test::PutU32(big, 22 + 8, 600);
    const IconFileImages tooLarge = Open(big);
    ASSERT_EQ(tooLarge.Images.size(), 1u);
    EXPECT_EQ(tooLarge.Images[0].Problem, ImageProblem::kTooLarge);
    EXPECT_EQ(tooLarge.Images[0].Width, 300);

    Bytes two = Write({ImageToWrite::FromArgb(test::MakeSoftImage(16, 16)),
                       ImageToWrite::FromArgb(test::MakeSoftImage(16, 16))});
    // Offset 6 + 16 + 12 is the second entry's image offset; setting it to the file size puts that
    // payload entirely past the end.
    test::PutU32(two, 6 + 16 + 12, static_cast<std::uint32_t>(two.size()));
    const IconFileImages outside = Open(two);
    ASSERT_EQ(outside.Images.size(), 2u);
    EXPECT_TRUE(outside.Images[0].Decoded());
    EXPECT_EQ(outside.Images[1].Problem, ImageProblem::kOutsideFile);
    EXPECT_TRUE(outside.Images[1].Payload.empty());
    // Kept as it was: an outside entry is written back with no payload, never dropped, and
    // still opens as outside the file (also when it is the first).
    const IconFileImages back = Open(Write(KeepAllImages(outside)));
    ASSERT_EQ(back.Images.size(), 2u);
    EXPECT_EQ(back.Images[1].Problem, ImageProblem::kOutsideFile);
    // The outside entry is written first, and the valid image after it still keeps its payload.
    const IconFileImages first = Open(Write(
        {ImageToWrite::KeepImage(outside.Images[1]), ImageToWrite::KeepImage(outside.Images[0])}));
    ASSERT_EQ(first.Images.size(), 2u);
    EXPECT_EQ(first.Images[0].Problem, ImageProblem::kOutsideFile);
    EXPECT_EQ(first.Images[1].Payload, outside.Images[0].Payload);
}

TEST(OpenIconImages, HeadersOnlyDecodesNothing) {
    IconFileImages file;
    IconOpenOptions options;
    // With decoding off, sizes still come from the headers, decodable images are marked not
    // decoded, and index 9 is still found undecodable.
    options.Decode = false;
    const Bytes bytes = test::MakeModernIcon();
    ASSERT_EQ(OpenIconImages(ByteView(bytes), file, options), IconOpenError::kNone);
    EXPECT_EQ(file.Images[8].Width, 256);
    EXPECT_EQ(file.Images[8].Problem, ImageProblem::kNotDecoded);
    EXPECT_EQ(file.Images[9].Problem, ImageProblem::kUndecodable);
    EXPECT_TRUE(file.Images[8].Argb.Empty());
}

// Returns a fixed answer and records how many images it was offered.
class FixedPicker : public IconImagePicker {
  public:
    explicit FixedPicker(int answer) : m_answer(answer) {}
    int PickImage(const IconFileImages& file) override {
        seen = static_cast<int>(file.Images.size());
        return m_answer;
    }
    int seen = 0;

  private:
    int m_answer;
};

TEST(OpenIconImages, PickerChoosesOneImage) {
    const Bytes bytes = test::MakeModernIcon();
    const struct {
        int answer;
        IconOpenError error;
    } cases[] = {{4, IconOpenError::kNone},
                 {-1, IconOpenError::kNothingChosen},
                 {10, IconOpenError::kNothingChosen},
                 {9, IconOpenError::kChosenUnusable}};
    for (const auto& c : cases) {
        FixedPicker picker(c.answer);
        IconOpenOptions options;
        options.Picker = &picker;
        IconFileImages file;
        EXPECT_EQ(OpenIconImages(ByteView(bytes), file, options), c.error) << c.answer;
        EXPECT_EQ(picker.seen, 10);
        EXPECT_EQ(file.Images.size(), 10u);  // the images stay for the caller to explain
    }
    // A single image is chosen without asking.
    FixedPicker never(-1);
    IconOpenOptions options;
    options.Picker = &never;
    IconFileImages one;
    const Bytes png = EncodePng(test::MakeSoftImage(16, 16));
    EXPECT_EQ(OpenIconImages(ByteView(png), one, options), IconOpenError::kNone);
    EXPECT_EQ(one.Chosen, 0);
    EXPECT_EQ(never.seen, 0);
}

TEST(MaskAlpha, PlanesFromArgbTakesAlphaBelow128AsTransparent) {
    AlphaImage image;
    image.color = Surface(4, 1, Rgb(10, 20, 30));
    const struct {
        std::vector<std::uint8_t> alpha;
        Color mask0, mask1, mask2, mask3;
        bool lost;
    } cases[] = {
        {{0, 255, 0, 255}, kWhite, kBlack, kWhite, kBlack, false},
        {{127, 128, 1, 254}, kWhite, kBlack, kWhite, kBlack, true},
    };
    for (const auto& c : cases) {
        image.alpha = c.alpha;
        const PlanesFromArgbResult r = PlanesFromArgb(image);
        EXPECT_EQ(r.PartialAlphaLost, c.lost);
        const Color masks[] = {c.mask0, c.mask1, c.mask2, c.mask3};
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(r.Planes.Mask.GetPixel(x, 0), masks[x]) << x;
            // Transparent pixels are black in the colour plane, so they are not inverse pixels.
            EXPECT_EQ(r.Planes.Color.GetPixel(x, 0), masks[x] == kWhite ? kBlack : Rgb(10, 20, 30));
        }
    }
    // Empty pixels give empty planes.
    EXPECT_TRUE(PlanesFromArgb(AlphaImage{}).Planes.Color.IsEmpty());
}

TEST(MaskAlpha, ArgbFromPlanesGivesAlphaZeroOr255AndFlagsInversePixels) {
    IconPlanes planes{Surface(3, 1, kBlack, true), Surface(3, 1)};
    planes.Mask.SetPixel(0, 0, kWhite);         // transparent
    planes.Color.SetPixel(1, 0, Rgb(9, 8, 7));  // opaque
    ArgbFromPlanesResult r = ArgbFromPlanes(planes);
    // Mask white gives alpha 0; both black-mask pixels are opaque at 255.
    EXPECT_EQ(r.Argb.alpha, (std::vector<std::uint8_t>{0, 255, 255}));
    EXPECT_EQ(r.Argb.color.GetPixel(1, 0), Rgb(9, 8, 7));
    EXPECT_FALSE(r.InverseMadeOpaque);
    planes.Mask.SetPixel(2, 0, kWhite);
    // A white mask under a non-black colour is an inverse pixel; it is made opaque with its colour
    // kept and flagged.
    planes.Color.SetPixel(2, 0, kWhite);  // inverse
    r = ArgbFromPlanes(planes);
    EXPECT_EQ(r.Argb.alpha[2], 255);
    EXPECT_EQ(r.Argb.color.GetPixel(2, 0), kWhite);
    EXPECT_TRUE(r.InverseMadeOpaque);
    // Back to planes: the same mask, the inverse pixel now plain white.
    const PlanesFromArgbResult back = PlanesFromArgb(r.Argb);
    EXPECT_FALSE(back.PartialAlphaLost);
    EXPECT_EQ(back.Planes.Mask.GetPixel(0, 0), kWhite);
    // The former inverse pixel now has a black mask, so it reads as plain opaque white.
    EXPECT_EQ(back.Planes.Mask.GetPixel(2, 0), kBlack);
    // Planes of unequal size give empty ARGB pixels.
    EXPECT_TRUE(ArgbFromPlanes({Surface(2, 2), Surface(3, 3)}).Argb.Empty());
}

}  // namespace
}  // namespace glora
