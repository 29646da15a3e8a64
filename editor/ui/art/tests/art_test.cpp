/*
 * Tests the ASCII-art reader, the toolbar pictures and strip, and the canvas pointers against what
 * their headers promise. A helper counts non-transparent pixels, so each test can demand a real
 * drawing without checking its shapes. Toolbar pictures are checked for size, fill, uniqueness by
 * raw bytes and their place in the strip. Pointers are checked for size, for a hot spot inside the
 * image and for a cursor carrying that same hot spot; cursors need the application object that the
 * test main creates.
 */
#include <set>

#include <QImage>

#include <gtest/gtest.h>

#include "common/widgets/ascii_art.h"
#include "editor/ui/art/canvas_pointers.h"
#include "editor/ui/art/toolbar_art.h"

namespace glora {
namespace {

// Any pixel with non-zero alpha counts, including partly transparent ones.
int OpaqueCount(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) != 0;
    return n;
}

TEST(AsciiArt, ReadsTheLegendAndRejectsWhatIsNotInIt) {
    // By this test's expectations, '9' reads as white and 'X' marks the hot spot at its own cell,
    // (1, 1).
    const char* rows[] = {"k.w", "9X0"};
    const ArtImage art = ImageFromArt(rows, 3, 2);
    EXPECT_TRUE(art.ok);
    EXPECT_EQ(art.image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(art.image.pixel(1, 0)), 0);
    EXPECT_EQ(art.image.pixel(0, 1), qRgb(255, 255, 255));
    EXPECT_EQ(art.hotSpot, QPoint(1, 1));
    // The first row holds a character outside the legend and the second is shorter than the width
    // of 3; the test only asserts that the result is not ok.
    const char* bad[] = {"k?w", "kk"};
    EXPECT_FALSE(ImageFromArt(bad, 3, 2).ok);
}

// Every picture is a full, valid 16 x 16 drawing, unlike every other one, with a transparent
// background for the button's colour to show through.
TEST(ToolbarArt, ThirtyEightDistinctWellFormedPictures) {
    std::set<QByteArray> seen;
    for (int i = 1; i <= kToolbarPictureCount; ++i) {
        const QImage pic = ToolbarPicture(i);
        ASSERT_EQ(pic.size(), QSize(16, 16)) << i;
        const int opaque = OpaqueCount(pic);
        // More than 12 opaque pixels and fewer than all 256, so each picture keeps some
        // transparent background.
        EXPECT_GT(opaque, 12) << i;
        EXPECT_LT(opaque, 256) << i;
        // A set insert returns false for bytes already seen, so two identical pictures fail here.
        EXPECT_TRUE(seen.insert(QByteArray(reinterpret_cast<const char*>(pic.constBits()),
                                           static_cast<int>(pic.sizeInBytes())))
                        .second)
            << "picture " << i << " repeats another";
    }
    // Numbers just outside 1 to 38 give null images.
    EXPECT_TRUE(ToolbarPicture(0).isNull());
    EXPECT_TRUE(ToolbarPicture(39).isNull());
}

TEST(ToolbarArt, StripPutsPictureNAtItsPlaceWithMagentaForTransparent) {
    const QImage strip = ToolbarStrip();
    ASSERT_EQ(strip.size(), QSize(608, 16));
    // Picture i starts at x = (i - 1) * 16; picture 38 starts at 592 and ends at 607, the strip's
    // last column.
    for (int i : {1, 2, 22, 38}) {
        const QImage pic = ToolbarPicture(i);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Opaque pixels keep their colour in the strip; transparent ones must read as
                // magenta.
                const QRgb expected = qAlpha(pic.pixel(x, y)) ? pic.pixel(x, y) : qRgb(255, 0, 255);
                ASSERT_EQ(strip.pixel((i - 1) * 16 + x, y), expected) << i << " " << x << "," << y;
            }
    }
    // No picture uses the transparent colour itself.
    for (int i = 1; i <= kToolbarPictureCount; ++i) {
        const QImage pic = ToolbarPicture(i);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) ASSERT_NE(pic.pixel(x, y), qRgb(255, 0, 255)) << i;
    }
}

TEST(CanvasPointers, SixPointersWithHotSpotsInside) {
    for (int la = 0; la < kCanvasPointerCount; ++la) {
        const QImage image = CanvasPointerImage(la);
        ASSERT_EQ(image.size(), QSize(32, 32)) << la;
        const QPoint hs = CanvasPointerHotSpot(la);
        EXPECT_TRUE(image.rect().contains(hs)) << la;
        // More than 30 opaque pixels out of 1024 rules out a blank or nearly empty pointer.
        EXPECT_GT(OpaqueCount(image), 30) << la;
        const QCursor cursor = CanvasPointer(la);
        EXPECT_EQ(cursor.hotSpot(), hs) << la;
    }
    // Cross hair and move act at the centre; the pencil and picker at their lower-left tip.
    EXPECT_EQ(CanvasPointerHotSpot(0), QPoint(15, 15));
    EXPECT_EQ(CanvasPointerHotSpot(5), QPoint(15, 15));
    EXPECT_LT(CanvasPointerHotSpot(1).x(), 4);
    EXPECT_GT(CanvasPointerHotSpot(1).y(), 27);
    EXPECT_LT(CanvasPointerHotSpot(3).x(), 4);
    // 6 is the first number past the range.
    EXPECT_EQ(CanvasPointerHotSpot(6), QPoint(-1, -1));
}

}  // namespace
}  // namespace glora
