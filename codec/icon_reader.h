#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "codec/alpha_image.h"
#include "codec/codec_state.h"
#include "codec/message_sink.h"
#include "platform/io/byte_view.h"
#include "platform/raster/surface.h"

namespace glora {

// Readers of icon files. Each works on the file's bytes; the path forms read the file and call
// them. Reads are bounds-checked: bytes a file lacks read as zero where the format allows it,
// and nothing is allocated beyond the image sizes the codec supports.

// True when the file starts with an icon (not cursor) directory whose first entry is plausible.
// Shows nothing.
bool IsIconFile(ByteView file);
bool IsIconFile(const std::filesystem::path& path);
// The same test for a cursor directory (idType 2).
bool IsCursorFile(ByteView file);
// The hot spot of entry `index` of a cursor file (its wPlanes and wBitCount); nothing for an
// icon file or an entry outside the file.
std::optional<std::array<int, 2>> CursorHotSpot(ByteView file, int index);

// idCount when above 0, else 0 (also on any failure). Shows nothing.
std::int32_t GetIconCount(ByteView file);
std::int32_t GetIconCount(const std::filesystem::path& path);

// Kept for the editor's open until it takes OpenIconImages (codec/icon_images.h), which every
// other program uses. Decodes the entry state.ChosenFormat names into state.DecodedMask / state.DecodedColor, laid out
// as ChosenFormat's size and depth say (32 bits and other depths as 24). A wrong size shows text
// 132 plus "\n\nW x H pix"; an unreadable file text 140; both leave no decoded surfaces. An
// image with alpha also leaves its alpha in state.DecodedAlpha.
// Image bytes missing from a short file decode as zero (black, opaque).
bool DecodeIconImage(CodecState& state, ByteView file, MessageSink& messages);
bool DecodeIconImage(CodecState& state, const std::filesystem::path& path, MessageSink& messages);

// A single-image icon as the editor's open draws it: the mask-only and image-only draws.
struct LoadedPicture {
    Surface Mask;   // monochrome, white = transparent
    Surface Image;  // colour plane, black where transparent
    // The image with its own alpha, as stored; empty when it has none.
    AlphaImage Alpha;
    int Width() const { return Image.Width(); }
};

// Kept for the editor's open, as DecodeIconImage. Loads the first image of a single-image icon. Its header must give a 16, 32 or 48 square size
// (else text 132 plus the size); the image must be complete and of 1, 4, 8, 24 or 32 bits (else
// text 140). At 32 bits with alpha a pixel is opaque when alpha >= 128.
bool LoadSingleIcon(ByteView file, LoadedPicture& out, MessageSink& messages);
bool LoadSingleIcon(const std::filesystem::path& path, LoadedPicture& out, MessageSink& messages);

}  // namespace glora
