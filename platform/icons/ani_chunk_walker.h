#pragma once

#include <cstdint>
#include <cstring>

#include "platform/io/byte_view.h"

namespace glora {

// One chunk of an animated cursor's RIFF body.
struct AniChunk {
    char id[4] = {};
    ByteView data;            // by its own size, cut to the end of the file
    std::uint64_t start = 0;  // where `data` starts in the body
    std::uint64_t size = 0;   // as declared

    bool Is(const char* name) const { return std::memcmp(id, name, 4) == 0; }
};

// Walks the chunks of an animated cursor's RIFF body and the children of its LIST chunks,
// taking the size slips writers make:
// - after an odd size the pad byte may be missing: the next chunk is taken where an id stands;
// - a LIST may miscount its children by a few bytes: each child is read by its own size, and
//   when the list's declared end and the end of its last child differ, the walk goes on from
//   the one followed by a chunk that may stand there (anih, rate, seq , LIST, and icon inside a
//   list) or by the end of the file, the declared end when both or neither are;
// - a list over-counted past its children stops at a chunk that never stands inside it (anih,
//   rate and seq  stand at the top only, and INFO holds no lists).
// Nothing is read past the body, every step moves forward, and lists nested deeper than
// kMaxAniListDepth are not entered.
class AniChunkWalker {
  public:
    // body: the bytes after "RIFF" size "ACON", to the end of the file.
    explicit AniChunkWalker(ByteView body);

    bool Next(AniChunk& chunk);

    // False when this walker's lists nest kMaxAniListDepth deep: Children() then holds none.
    bool CanEnterLists() const;
    // The children of `list`, a LIST chunk this walker returned.
    AniChunkWalker Children(const AniChunk& list) const;

  private:
    AniChunkWalker(const AniChunkWalker& parent, std::uint64_t pos, std::uint64_t end, bool inInfo);

    bool EndsList(std::uint64_t at) const;
    bool ContinuesAt(std::uint64_t at) const;
    std::uint64_t AfterList(const AniChunk& list, std::uint64_t declaredNext) const;

    ByteView m_body;
    std::uint64_t m_pos = 0;
    std::uint64_t m_end = 0;  // every header ends by here (a list's declared end, at most)
    int m_depth = 0;          // how many lists hold these chunks
    bool m_inInfo = false;
};

}  // namespace glora
