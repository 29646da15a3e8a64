#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "codec/codec_state.h"
#include "codec/message_sink.h"
#include "codec/palettes.h"
#include "platform/io/byte_view.h"
#include "platform/io/status.h"
#include "platform/raster/surface.h"

namespace glora {

// Writers of one-image icons and cursors and the in-place rewrite of a multi-image file.
// `colorCount` is 2, 16 or 256 for 1, 4 or 8 bits, anything else (the suite passes -1) for 24.
// The planes must be the same square size of 16, 32 or 48 pixels. Files are replaced atomically:
// on failure the old file stays as it was.

// The bytes of a one-image icon (or cursor, with state.HotSpotX / HotSpotY in the entry). An
// 8-bit write rebuilds state.Palette256. Empty when the planes are not a supported size.
std::vector<std::uint8_t> EncodeIconFile(CodecState& state, const Surface& mask,
                                         const Surface& color, int colorCount);
std::vector<std::uint8_t> EncodeCursorFile(CodecState& state, const Surface& mask,
                                           const Surface& color, int colorCount);
// The icon at the depth `survey` (SurveyColorPlane of `color`) found, the same bytes as with its
// colorCount, from the palette the survey already holds.
std::vector<std::uint8_t> EncodeIconFile(CodecState& state, const Surface& mask,
                                         const Surface& color, const ColorPlaneSurvey& survey);

// A one-image icon or cursor of planes of any size from 1 to 256 pixels each way (rows padded to
// four bytes), for images beyond the editor's sizes; the same bytes as EncodeIconFile and
// EncodeCursorFile at 16, 32 and 48.
std::vector<std::uint8_t> EncodeAnySizeFile(CodecState& state, const Surface& mask,
                                            const Surface& color, int colorCount, bool cursor);

// The payload alone (header, palette, colour rows, mask rows) of planes of any size from 1 to
// 256 pixels each way, as EncodeAnySizeFile stores it; empty when the planes do not fit.
std::vector<std::uint8_t> EncodePlanesPayload(CodecState& state, const Surface& mask,
                                              const Surface& color, int colorCount);

// Show nothing; `error`, when given, receives the reason of a failure.
bool SaveIconFile(CodecState& state, const Surface& mask, const Surface& color, int colorCount,
                  const std::filesystem::path& path, Status* error = nullptr);
bool SaveCursorFile(CodecState& state, const Surface& mask, const Surface& color, int colorCount,
                    const std::filesystem::path& path, Status* error = nullptr);

// The source file again with the entry state.LoadedFormat.Index replaced by the planes: the new
// image first (its entry sized by LoadedFormat.Width / Height; in a cursor with the replaced
// entry's hot spot), the others after it in their old order, data unchanged and packed. False, with
// a plain message, when the source is not a directory holding that entry and all the others' data.
bool ReplaceIconImage(CodecState& state, const Surface& mask, const Surface& color, int colorCount,
                      ByteView source, std::vector<std::uint8_t>& out, MessageSink& messages);
// Writes the result to `target`; an empty target, or one naming the source file, rewrites the
// source in place. Failures show the system's description of the error (no icon); `error`, when
// given, receives the failure (its code tells a read-only target apart).
bool ReplaceIconImage(CodecState& state, const Surface& mask, const Surface& color, int colorCount,
                      const std::filesystem::path& source, const std::filesystem::path& target,
                      MessageSink& messages, Status* error = nullptr);

// The same with a ready payload of `bitCount` bits (a 32-bit image with its alpha, say) in place
// of the planes; the directory entry takes its size from `replaced`.
bool ReplaceIconEntry(const ImageFormat& replaced, std::span<const std::uint8_t> payload,
                      int bitCount, ByteView source, std::vector<std::uint8_t>& out,
                      MessageSink& messages);
bool ReplaceIconEntry(const ImageFormat& replaced, std::span<const std::uint8_t> payload,
                      int bitCount, const std::filesystem::path& source,
                      const std::filesystem::path& target, MessageSink& messages,
                      Status* error = nullptr);

}  // namespace glora
