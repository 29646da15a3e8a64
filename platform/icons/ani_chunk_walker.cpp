#include "platform/icons/ani_chunk_walker.h"

#include <algorithm>

#include "platform/icons/icon_limits.h"

namespace glora {

namespace {

constexpr std::uint64_t kHeaderBytes = 8;

bool IsIdByte(std::uint8_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ';
}

// True when a chunk header that could be real stands at `at`: an id of letters, digits and
// spaces, and a size that fits in the body.
bool IsChunkAt(ByteView body, std::uint64_t at) {
    if (!body.Has(at, kHeaderBytes)) return false;
    for (std::uint64_t i = 0; i < 4; ++i)
        if (!IsIdByte(body[static_cast<std::size_t>(at + i)])) return false;
    return body.Has(at + kHeaderBytes, *body.U32(at + 4));
}

// True when a whole chunk header with this id stands at `at`.
bool HeaderAt(ByteView body, std::uint64_t at, const char* id) {
    return body.Has(at, kHeaderBytes) && std::memcmp(body.Data() + at, id, 4) == 0;
}

}  // namespace

AniChunkWalker::AniChunkWalker(ByteView body) : m_body(body), m_end(body.Size()) {}

AniChunkWalker::AniChunkWalker(const AniChunkWalker& parent, std::uint64_t pos, std::uint64_t end,
                               bool inInfo)
    : m_body(parent.m_body),
      m_pos(pos),
      m_end(end),
      m_depth(parent.m_depth + 1),
      m_inInfo(inInfo) {}

bool AniChunkWalker::CanEnterLists() const {
    return m_depth < kMaxAniListDepth;
}

AniChunkWalker AniChunkWalker::Children(const AniChunk& list) const {
    // Too deep: a walker with no room for a header holds nothing.
    if (!CanEnterLists()) return AniChunkWalker(*this, list.start, list.start, false);
    const bool info = list.data.Size() >= 4 && std::memcmp(list.data.Data(), "INFO", 4) == 0;
    // The children's headers stay inside this walker's bounds too, so what is walked under one
    // list never reaches into its siblings' chunks: each header is visited a bounded number of
    // times, however lists nest and what sizes they claim.
    const std::uint64_t end = std::min(list.start + list.size, m_end);
    return AniChunkWalker(*this, list.start + 4, end, info);
}

bool AniChunkWalker::EndsList(std::uint64_t at) const {
    if (m_depth == 0) return false;
    if (HeaderAt(m_body, at, "anih") || HeaderAt(m_body, at, "rate") ||
        HeaderAt(m_body, at, "seq "))
        return true;
    return m_inInfo && HeaderAt(m_body, at, "LIST");
}

bool AniChunkWalker::ContinuesAt(std::uint64_t at) const {
    if (at == m_body.Size()) return true;
    for (const char* id : {"anih", "rate", "seq ", "LIST"})
        if (HeaderAt(m_body, at, id)) return true;
    // Frames stand inside lists only: one met at the top means the walk lost its way.
    return m_depth > 0 && HeaderAt(m_body, at, "icon");
}

std::uint64_t AniChunkWalker::AfterList(const AniChunk& list, std::uint64_t declaredNext) const {
    if (ContinuesAt(declaredNext) || !CanEnterLists()) return declaredNext;
    AniChunkWalker children = Children(list);
    AniChunk child;
    while (children.Next(child)) {
    }
    return ContinuesAt(children.m_pos) ? children.m_pos : declaredNext;
}

bool AniChunkWalker::Next(AniChunk& chunk) {
    // A child's header lies wholly before its list's declared end; the child itself may not.
    if (m_pos > m_end || m_end - m_pos < kHeaderBytes) return false;
    if (!m_body.Has(m_pos, kHeaderBytes) || EndsList(m_pos)) return false;
    std::memcpy(chunk.id, m_body.Data() + m_pos, 4);
    chunk.size = *m_body.U32(m_pos + 4);
    chunk.start = m_pos + kHeaderBytes;
    chunk.data = *m_body.Sub(chunk.start, std::min(chunk.size, m_body.Size() - chunk.start));
    std::uint64_t next = chunk.start + chunk.size;
    if (chunk.size % 2 == 1) {
        // A real pad byte is 0, which no chunk id starts with.
        const bool unpadded = IsChunkAt(m_body, next);
        const bool padded = IsChunkAt(m_body, next + 1) && m_body.U8(next) == 0;
        if (!unpadded || padded) next += 1;
    }
    if (chunk.Is("LIST")) next = AfterList(chunk, next);
    m_pos = next;
    return true;
}

}  // namespace glora
