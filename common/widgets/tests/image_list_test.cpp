/*
 * Tests cVBALImageList. AddFromImage cuts a strip into 16-pixel pictures, drops a partial piece at
 * the end and makes magenta transparent. A strip narrower than one picture fails and leaves the
 * list empty. ItemIndex takes 1-based keys, and any key outside the list gives an "error 9"
 * status.
 */
#include "common/widgets/image_list.h"

#include <gtest/gtest.h>

namespace glora {
namespace {

TEST(ImageList, CutsTheStripAndMakesMagentaTransparent) {
    // The width is 53 pixels: three whole pictures, with the last 5 pixels dropped.
    QImage strip(16 * 3 + 5, 16, QImage::Format_RGB888);  // a partial picture at the end
    strip.fill(QColor(10, 20, 30));
    // x = 17 lies in the second picture, at local x 1.
    strip.setPixelColor(17, 3, QColor(255, 0, 255));
    cVBALImageList list;
    ASSERT_TRUE(list.AddFromImage(strip));
    EXPECT_EQ(list.ListCount(), 3);
    const QImage second = list.ItemPicture(1).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(second.pixel(1, 3)), 0);
    EXPECT_EQ(second.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_TRUE(list.ItemPicture(3).isNull());
    // A strip 15 pixels wide holds no whole picture.
    EXPECT_FALSE(list.AddFromImage(QImage(15, 16, QImage::Format_RGB32)));
    EXPECT_EQ(list.ListCount(), 0);
}

TEST(ImageList, KeysOutsideTheListAreErrorNine) {
    cVBALImageList list;
    list.AddFromImage(QImage(32, 16, QImage::Format_RGB32));
    for (int key : {0, -1, 3}) {
        const auto r = list.ItemIndex(key);
        EXPECT_FALSE(r.status) << key;
        EXPECT_NE(r.status.reason.find("error 9"), std::string::npos);
        EXPECT_NE(r.status.reason.find(".vbalImageList"), std::string::npos);
    }
    // Keys 1 and 2 map to indices 0 and 1.
    EXPECT_EQ(list.ItemIndex(1).index, 0);
    EXPECT_EQ(list.ItemIndex(2).index, 1);
    QImage target(16, 16, QImage::Format_RGB32);
    QPainter p(&target);
    EXPECT_FALSE(list.DrawImage(p, 3, 0, 0));
    EXPECT_TRUE(list.DrawImage(p, 2, 0, 0));
}

}  // namespace
}  // namespace glora
