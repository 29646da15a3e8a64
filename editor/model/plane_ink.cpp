/*
 * Turns button colours into mask and colour values and draws finished lines, boxes and ellipses
 * into both planes. Each shape is drawn twice with the same corners, once on the mask and once on
 * the colour plane, so the two planes stay in step. The other button's ink is used only for the
 * inside of outlined-and-filled shapes.
 */
#include "editor/model/plane_ink.h"

#include "platform/raster/shapes.h"

namespace glora {

PlaneInk InkFor(std::int32_t toolColor) {
    // -2 is the transparent button colour: a white mask bit over black colour.
    if (toolColor == -2) return {kWhite, kBlack};
    // Only the low 24 bits are kept, so a high byte in the tool colour never reaches the colour
    // plane.
    return {kBlack, static_cast<Color>(toolColor) & 0xFFFFFF};
}

void DrawShapeOnPlanes(const ToolParts& parts, Surface& mask, Surface& image, int cx0, int cy0,
                       int cx1, int cy1, std::int32_t own, std::int32_t other) {
    const PlaneInk t = InkFor(own);
    const PlaneInk o = InkFor(other);
    switch (parts.shape) {
        case ShapeKind::kLine:
            // The platform's line leaves its end pixel out; the tool sets it afterwards.
            DrawLine(image, cx0, cy0, cx1, cy1, t.image);
            DrawLine(mask, cx0, cy0, cx1, cy1, t.mask);
            image.SetPixel(cx1, cy1, t.image);
            mask.SetPixel(cx1, cy1, t.mask);
            break;
        case ShapeKind::kBox:
            if (parts.ink == ShapeInk::kOutline) {
                DrawBox(mask, cx0, cy0, cx1, cy1, t.mask);
                DrawBox(image, cx0, cy0, cx1, cy1, t.image);
            } else if (parts.ink == ShapeInk::kFilled) {
                FillBox(mask, cx0, cy0, cx1, cy1, t.mask);
                FillBox(image, cx0, cy0, cx1, cy1, t.image);
            } else {
                FillBox(mask, cx0, cy0, cx1, cy1, o.mask);
                FillBox(image, cx0, cy0, cx1, cy1, o.image);
                DrawBox(mask, cx0, cy0, cx1, cy1, t.mask);
                DrawBox(image, cx0, cy0, cx1, cy1, t.image);
            }
            break;
        case ShapeKind::kEllipse:
            if (parts.ink == ShapeInk::kOutline) {
                // One is added to the far corner because the ellipse leaves its right and bottom
                // edges out, so the cells at cx1 and cy1 fall inside it.
                DrawEllipse(image, cx0, cy0, cx1 + 1, cy1 + 1, t.image);
                DrawEllipse(mask, cx0, cy0, cx1 + 1, cy1 + 1, t.mask);
            } else {
                // Filled: the pen draws the outline over the fill, so both are this button's
                // colour; with outline the fill takes the other button's colour.
                const PlaneInk fill = parts.ink == ShapeInk::kFilled ? t : o;
                FillEllipseOutlined(image, cx0, cy0, cx1 + 1, cy1 + 1, fill.image, t.image);
                FillEllipseOutlined(mask, cx0, cy0, cx1 + 1, cy1 + 1, fill.mask, t.mask);
            }
            break;
        case ShapeKind::kNone:
            break;
    }
}

}  // namespace glora
