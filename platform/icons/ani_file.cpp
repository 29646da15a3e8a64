#include "platform/icons/ani_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "platform/icons/icon_file.h"
#include "platform/icons/icon_limits.h"

namespace glora {

namespace {

constexpr std::uint64_t kAnihBytes = 36;
constexpr std::size_t kMaxInfoText = 1024;

struct Chunk {
    char id[4] = {};
    ByteView data;  // the chunk's data, cut to what its parent really holds

    bool Is(const char* name) const { return std::memcmp(id, name, 4) == 0; }
};

// True when a chunk header that could be real stands at `at`: an id of letters, digits and
// spaces, and a size that fits in the region.
bool IsChunkAt(ByteView region, std::uint64_t at) {
    if (!region.Has(at, 8)) return false;
    for (std::uint64_t i = 0; i < 4; ++i) {
        const std::uint8_t c = region[static_cast<std::size_t>(at + i)];
        const bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ';
        if (!ok) return false;
    }
    return region.Has(at + 8, *region.U32(at + 4));
}

bool FourCcAt(ByteView region, std::uint64_t at, const char* name) {
    if (!region.Has(at, 4)) return false;
    return std::memcmp(region.Data() + at, name, 4) == 0;
}

// Walks the chunks of one region. A size reaching past the region is cut to it. After an odd
// size the pad byte is expected, but some writers leave it out: the next chunk is taken where a
// chunk id really stands.
class ChunkWalker {
  public:
    explicit ChunkWalker(ByteView region) : m_region(region) {}

    bool Next(Chunk& chunk) {
        if (!m_region.Has(m_pos, 8)) return false;
        std::memcpy(chunk.id, m_region.Data() + m_pos, 4);
        const std::uint64_t size = *m_region.U32(m_pos + 4);
        const std::uint64_t start = m_pos + 8;
        chunk.data = *m_region.Sub(start, std::min<std::uint64_t>(size, m_region.Size() - start));
        std::uint64_t next = start + size;
        if (size % 2 == 1) {
            // A real pad byte is 0, which no chunk id starts with.
            const bool unpadded = IsChunkAt(m_region, next);
            const bool padded = IsChunkAt(m_region, next + 1) && m_region.U8(next) == 0;
            if (!unpadded || padded) next += 1;
        }
        m_pos = next;
        return true;
    }

  private:
    ByteView m_region;
    std::uint64_t m_pos = 0;
};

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

struct AniChunks {
    bool hasAnih = false;
    std::array<std::uint8_t, kAnihBytes> anih{};
    std::vector<ByteView> icons;
    bool hasRate = false, hasSeq = false;
    std::vector<std::uint32_t> rate, seq;
};

void CollectFrames(ByteView region, int depth, AniChunks& found) {
    ChunkWalker walker(region);
    Chunk chunk;
    while (walker.Next(chunk)) {
        if (chunk.Is("icon")) {
            if (found.icons.size() < static_cast<std::size_t>(kMaxAniFrames))
                found.icons.push_back(chunk.data);
        } else if (chunk.Is("LIST") && depth < kMaxAniListDepth) {
            CollectFrames(chunk.data.From(4), depth + 1, found);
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
    ChunkWalker walker(bytes.From(12));
    Chunk chunk;
    while (walker.Next(chunk)) {
        if (chunk.Is("anih")) {
            if (found.hasAnih) continue;  // the first header counts
            found.hasAnih = true;
            // At most the 36 bytes of the header, whatever the chunk's size says.
            const std::size_t n = std::min<std::size_t>(chunk.data.Size(), kAnihBytes);
            std::memcpy(found.anih.data(), chunk.data.Data(), n);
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
                ChunkWalker info(chunk.data.From(4));
                Chunk item;
                while (info.Next(item)) {
                    if (item.Is("INAM") && out.title.empty()) out.title = ReadText(item.data);
                    if (item.Is("IART") && out.artist.empty()) out.artist = ReadText(item.data);
                }
            } else if (FourCcAt(chunk.data, 0, "fram")) {
                CollectFrames(chunk.data.From(4), 1, found);
            }
        }
    }
    if (!found.hasAnih) return Status::Error("animated cursor header (anih) missing");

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
    if (frameCount == 0) return Status::Error("animated cursor holds no frames");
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
    if (out.steps.empty()) return Status::Error("animated cursor holds no steps");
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
