#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/icons/icon_group.h"
#include "platform/icons/loaded_icon.h"
#include "platform/io/byte_view.h"
#include "platform/io/status.h"

namespace glora {

// The anih flag bits.
constexpr std::uint32_t kAniFlagIcon = 1;      // frames are icon or cursor files
constexpr std::uint32_t kAniFlagSequence = 2;  // a seq chunk orders the steps

// An animated cursor read from a RIFF "ACON" file. Frames are the distinct images, steps the
// playback order: every step names a frame that exists and lasts at least one jiffy.
struct AniFile {
    std::vector<IconGroup> frames;
    std::vector<AniStep> steps;
    int displayRate = 0;        // default jiffies per step, as anih says (0 read as 1 for steps)
    std::string title, artist;  // INFO INAM / IART
    // As anih declares them; the vectors above hold what the file really has.
    std::uint32_t declaredFrames = 0, declaredSteps = 0;
    int width = 0, height = 0, bitCount = 0, planes = 0;
    std::uint32_t flags = 0;
    bool hasRate = false, hasSequence = false;
};

// True when the bytes start with "RIFF" .... "ACON".
bool LooksLikeAniFile(ByteView bytes);

// Reads an ANI file. Chunks are read by their own sizes as far as the file reaches, and lists
// that miscount their children or pad bytes left out are taken as AniChunkWalker says; anih is
// read as at most 36 bytes; frames and steps are capped by kMaxAniFrames / kMaxAniSteps and by
// the chunks present; seq entries past the last frame are clamped to it. A file is refused only
// when its header or its frames are really missing, and the reason says which.
Status ParseAniFile(ByteView bytes, AniFile& out);

// Loads every frame at cx x cy (0: natural size) with the steps of the file.
Status LoadAniIcon(const AniFile& ani, int cx, int cy, LoadedIcon& out);

}  // namespace glora
