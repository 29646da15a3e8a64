#include "editor/model/canvas_scale.h"

#include <gtest/gtest.h>

#include "editor/model/canvas.h"
#include "editor/model/editor.h"

namespace glora {
namespace {

// At fractional scales every cell of the drawn canvas is equally wide: its grid line one device
// pixel, its inside the same in every cell; a pointer in a drawn cell reaches that cell.
TEST(CanvasScale, EveryCellGetsTheSameDevicePixels) {
    struct Case {
        int sizeIndex;
        double dpr;
        int deviceCell;
    };
    const Case cases[] = {{1, 1.5, 22}, {0, 1.25, 37}, {2, 1.75, 17}, {1, 1.0, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpr);
        Editor editor;
        ASSERT_TRUE(editor.MnuIconSize_Click(c.sizeIndex));
        // One cell painted red, to find it again in the drawn canvas.
        const int cell = 5;
        const double centre = cell * editor.View().CellSize + editor.View().CellSize / 2.0;
        editor.EditSession().ToolColor = {0x0000FF, 0xFFFFFF};
        editor.MouseDown(kLeftButton, centre, centre);
        editor.MouseUp(kLeftButton, centre, centre);

        const CanvasScale scale(editor.View().CellSize, editor.Document().IconSize(), c.dpr);
        EXPECT_EQ(scale.DeviceCell, c.deviceCell);
        EXPECT_LE(scale.DeviceExtent(), static_cast<int>(kCanvasSurfaceSize * c.dpr) + 1);
        const Surface drawn = ScaleCanvas(editor.View().PicMain, scale);
        ASSERT_EQ(drawn.Width(), scale.DeviceExtent());
        for (int d = 0; d < scale.DeviceExtent(); ++d) {
            const bool gridLine = scale.CanvasPixel(d) % editor.View().CellSize == 0;
            ASSERT_EQ(gridLine, d % scale.DeviceCell == 0) << d;
        }
        const int row = cell * scale.DeviceCell + scale.DeviceCell / 2;
        for (int d = cell * scale.DeviceCell + 1; d < (cell + 1) * scale.DeviceCell; ++d)
            ASSERT_EQ(drawn.GetPixel(d, row), 0x0000FFu) << d;
        EXPECT_NE(drawn.GetPixel((cell + 1) * scale.DeviceCell + 2, row), 0x0000FFu);
        EXPECT_EQ(static_cast<int>(scale.CanvasPosition(row)) / editor.View().CellSize, cell);
    }
}

}  // namespace
}  // namespace glora
