#pragma once

#include <cstdint>

#include "platform/raster/surface.h"

namespace glora {

// Pixel rules of the Image and Colors menus on a pair of planes: a mask (white = transparent
// bit) and a colour plane of the same size, either the icon's or a selection's. A pixel is
// opaque where its mask is black; transparent where the mask is white and the colour black;
// inverse where the mask is white and the colour is not black.

// Mirrors both planes left to right, or top to bottom.
void FlipPlanes(Surface& mask, Surface& image, bool vertical);
// Rotates both planes by 90 degrees (the planes of W x H become H x W).
void RotatePlanes(Surface& mask, Surface& image, bool right);

// The Image menu's reflect items 6 to 9: from right, from left, from bottom, from top.
enum class ReflectFrom { kRight = 6, kLeft = 7, kBottom = 8, kTop = 9 };
// Left-right reflections need an even width, top-bottom ones an even height.
bool CanReflect(ReflectFrom from, int width, int height);
// Replaces one half of each plane with the other half mirrored.
void ReflectPlanes(Surface& mask, Surface& image, ReflectFrom from);

// Every opaque pixel takes the complement of its colour.
void InvertPlanes(const Surface& mask, Surface& image);
// Every opaque pixel becomes grey: (222 r + 707 g + 71 b) / 1000, rounded (halves to even) or,
// with `truncate`, with the fraction dropped.
void GreyPlanes(const Surface& mask, Surface& image, bool truncate);
// The grey level of one colour by the same rule.
int GreyLevelOf(Color c, bool truncate);

// Replace Color with the two button colours (kTransparentColor = -2 for transparent). False when
// both are transparent: nothing to do.
bool ReplaceColorInPlanes(Surface& mask, Surface& image, std::int32_t left, std::int32_t right);
// Opaque pixels whose x + y is odd take the shade colour.
constexpr Color kShadeColor = Rgb(10, 36, 106);
void ShadePlanes(const Surface& mask, Surface& image);
// A raised button border of 1, 2 or 3 rings (for 16, 32, 48 pixels): light top and left, dark
// bottom and right; the top-right and bottom-left corner pixel of each ring keep their colour.
constexpr Color kButtonLight = Rgb(250, 250, 250);
constexpr Color kButtonDark = Rgb(64, 64, 64);
void ButtonizePlanes(Surface& mask, Surface& image);

}  // namespace glora
