#include "platform/icons/ani_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "platform/icons/ani_chunk_walker.h"
#include "platform/icons/icon_file.h"
#include "platform/icons/icon_limits.h"

namespace glora {

namespace {

constexpr std::uint64_t kAnihBytes = 36;
constexpr std::size_t kMaxInfoText = 1024;

std::string ReadText(ByteView data) {
    std::string text;
    for (std::size_t i = 0; i < data.Size() && text.size() < kMaxInfoText; ++i) {
        if (data[i] == 0) break;
        text.push_back(static_cast<char>(data[i]));
    }
    return text;
}

std::vector<std::uint32_t> ReadDwords(ByteView data) {
    const std::size_t n = std::min<std::size_t>(data.Size() / 4, kMaxAniSteps);
    std::vector<std::uint32_t> values(n);
    for (std::size_t i = 0; i < n; ++i) values[i] = *data.U32(4 * i);
    return values;
}

int ClampToInt(std::uint32_t v) {
    return static_cast<int>(std::min<std::uint32_t>(v, std::numeric_limits<int>::max()));
}

bool FourCcAt(ByteView region, std::uint64_t at, const char* name) {
    if (!region.Has(at, 4)) return false;
    return std::memcmp(region.Data() + at, name, 4) == 0;
}

struct AniChunks {
    bool hasAnih = false;
    std::array<std::uint8_t, kAnihBytes> anih{};
    std::size_t anihBytes = 0;  // how much of the header the file holds
    // Kept apart so that a file without frames is refused for what it really lacks.
    bool hasFram = false, framNestedTooDeep = false;
    std::vector<ByteView> icons;
    bool hasRate = false, hasSeq = false;
    std::vector<std::uint32_t> rate, seq;
};

void CollectFrames(AniChunkWalker walker, AniChunks& found) {
    AniChunk chunk;
    while (walker.Next(chunk)) {
        if (chunk.Is("icon")) {
            if (found.icons.size() < static_cast<std::size_t>(kMaxAniFrames))
                found.icons.push_back(chunk.data);
        } else if (chunk.Is("LIST")) {
            if (walker.CanEnterLists())
                CollectFrames(walker.Children(chunk), found);
            else
                found.framNestedTooDeep = true;
        }
    }
}

}  // namespace

bool LooksLikeAniFile(ByteView bytes) {
    return FourCcAt(bytes, 0, "RIFF") && FourCcAt(bytes, 8, "ACON");
}

Status ParseAniFile(ByteView bytes, AniFile& out) {
    out = AniFile{};
    if (!LooksLikeAniFile(bytes))
        return Status::Error("not an animated cursor (no RIFF ACON header)");

    // The RIFF size is not trusted: the chunks run to the end of the file.
    AniChunks found;
    AniChunkWalker walker(bytes.From(12));
    AniChunk chunk;
    while (walker.Next(chunk)) {
        if (chunk.Is("anih")) {
            if (found.hasAnih) continue;  // the first header counts
            found.hasAnih = true;
            // At most the 36 bytes of the header, whatever the chunk's size says.
            found.anihBytes = std::min<std::size_t>(chunk.data.Size(), kAnihBytes);
            std::memcpy(found.anih.data(), chunk.data.Data(), found.anihBytes);
        } else if (chunk.Is("rate")) {
            if (found.hasRate) continue;
            found.hasRate = true;
            found.rate = ReadDwords(chunk.data);
        } else if (chunk.Is("seq ")) {
            if (found.hasSeq) continue;
            found.hasSeq = true;
            found.seq = ReadDwords(chunk.data);
        } else if (chunk.Is("LIST")) {
            if (FourCcAt(chunk.data, 0, "INFO")) {
                AniChunkWalker info = walker.Children(chunk);
                AniChunk item;
                while (info.Next(item)) {
                    if (item.Is("INAM") && out.title.empty()) out.title = ReadText(item.data);
                    if (item.Is("IART") && out.artist.empty()) out.artist = ReadText(item.data);
                }
            } else if (FourCcAt(chunk.data, 0, "fram")) {
                found.hasFram = true;
                CollectFrames(walker.Children(chunk), found);
            }
        }
    }
    if (!found.hasAnih) return Status::Error("animated cursor header (anih) missing");
    if (found.anihBytes < kAnihBytes)
        return Status::Error(
            "animated cursor header (anih) cut short: " + std::to_string(found.anihBytes) + " of " +
            std::to_string(kAnihBytes) + " bytes");

    const ByteView anih(found.anih.data(), found.anih.size());
    out.declaredFrames = *anih.U32(4);
    out.declaredSteps = *anih.U32(8);
    out.width = ClampToInt(*anih.U32(12));
    out.height = ClampToInt(*anih.U32(16));
    out.bitCount = ClampToInt(*anih.U32(20));
    out.planes = ClampToInt(*anih.U32(24));
    out.displayRate = ClampToInt(*anih.U32(28));
    out.flags = *anih.U32(32);
    out.hasRate = found.hasRate;
    out.hasSequence = found.hasSeq;
    if ((out.flags & kAniFlagIcon) == 0)
        return Status::Error("animated cursor frames are raw bitmaps, not icons");

    // Frames: as many as declared and present (all present when none are declared).
    std::size_t frameCount = found.icons.size();
    if (out.declaredFrames != 0) frameCount = std::min<std::size_t>(frameCount, out.declaredFrames);
    if (frameCount == 0) {
        if (!found.hasFram) return Status::Error("animated cursor holds no frames (no fram list)");
        if (found.framNestedTooDeep)
            return Status::Error(
                "animated cursor holds no frames (its fram lists nest deeper than " +
                std::to_string(kMaxAniListDepth) + ")");
        return Status::Error("animated cursor holds no frames (no icon chunk in its fram list)");
    }
    std::uint64_t copyBudget = IconFileCopyAllowance(bytes.Size());
    out.frames.resize(frameCount);
    for (std::size_t i = 0; i < frameCount; ++i) {
        // Each frame is read from its own chunk only; a damaged one stays empty.
        if (!ParseIconFile(found.icons[i], out.frames[i], copyBudget)) out.frames[i] = IconGroup{};
    }

    // Steps: as declared (the frames when none are), no more than a seq chunk holds, and without
    // seq no more than the frames, since step i then shows frame i.
    std::size_t stepCount = out.declaredSteps != 0 ? out.declaredSteps : frameCount;
    stepCount = std::min<std::size_t>(stepCount, kMaxAniSteps);
    if (found.hasSeq)
        stepCount = std::min(stepCount, found.seq.size());
    else
        stepCount = std::min(stepCount, frameCount);
    const int defaultRate = std::max(1, out.displayRate);
    out.steps.resize(stepCount);
    for (std::size_t i = 0; i < stepCount; ++i) {
        AniStep& step = out.steps[i];
        step.frame = found.hasSeq
                         ? static_cast<int>(std::min<std::uint64_t>(found.seq[i], frameCount - 1))
                         : static_cast<int>(i);
        step.jiffies = i < found.rate.size() ? std::max(1, ClampToInt(found.rate[i])) : defaultRate;
    }
    // Only an empty seq chunk leaves no steps: every other count is at least one here.
    if (out.steps.empty()) return Status::Error("animated cursor holds no steps (empty seq chunk)");
    return Status::Ok();
}

Status LoadAniIcon(const AniFile& ani, int cx, int cy, LoadedIcon& out) {
    out = LoadedIcon{};
    out.isCursor = true;
    PixelBudget budget;
    int firstGood = -1;
    Status firstError = Status::Ok();
    out.frames.resize(ani.frames.size());
    for (std::size_t i = 0; i < ani.frames.size(); ++i) {
        LoadedIcon one;
        const Status s = LoadIconFromGroup(ani.frames[i], cx, cy, one, budget);
        if (!s) {
            if (firstError.ok) firstError = s;
            continue;
        }
        out.frames[i] = std::move(one.frames.front());
        if (firstGood < 0) firstGood = static_cast<int>(i);
    }
    if (firstGood < 0) {
        out = LoadedIcon{};
        return firstError.ok ? Status::Error("animated cursor holds no frames") : firstError;
    }
    // A step whose frame could not be loaded shows the first frame that could.
    out.steps = ani.steps;
    for (AniStep& step : out.steps) {
        const auto f = static_cast<std::size_t>(step.frame);
        if (f >= out.frames.size() || out.frames[f].image.width == 0) step.frame = firstGood;
    }
    return Status::Ok();
}

}  // namespace glora
