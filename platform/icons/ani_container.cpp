/*
 * Presents a parsed animated cursor as an icon container. Open parses the whole file into m_ani
 * and keeps it only when it has frames. Count, Group and Load each turn an index into a frame
 * through StepFrame, while ReadAll hands out the raw file bytes.
 */
#include "platform/icons/ani_container.h"

#include <utility>

namespace glora {

Status AniContainer::Open(ByteView whole, std::unique_ptr<IconContainer>& out) {
    std::unique_ptr<AniContainer> file(new AniContainer(whole));
    // On failure the new container is dropped and `out` is left as it was.
    if (Status st = ParseAniFile(whole, file->m_ani); !st) return st;
    if (file->m_ani.frames.empty()) return Status::Error("no frames");
    out = std::move(file);
    return Status::Ok();
}

int AniContainer::Count() const {
    // Without steps, index n is simply frame n.
    return static_cast<int>(m_ani.steps.empty() ? m_ani.frames.size() : m_ani.steps.size());
}

Status AniContainer::StepFrame(int index, const IconGroup*& frame) const {
    if (index < 0 || index >= Count()) return Status::Error("no such step");
    const std::size_t i = static_cast<std::size_t>(index);
    // A step names its frame: with steps {2, 0}, index 0 shows frame 2.
    const int number = m_ani.steps.empty() ? index : m_ani.steps[i].frame;
    // Rechecked so that a step naming a frame past the list yields an error instead of an
    // out-of-range read.
    if (number < 0 || static_cast<std::size_t>(number) >= m_ani.frames.size())
        return Status::Error("no such frame");
    frame = &m_ani.frames[static_cast<std::size_t>(number)];
    return Status::Ok();
}

Status AniContainer::Group(int index, IconFileCosts&, IconGroup& out) const {
    const IconGroup* frame = nullptr;
    if (Status st = StepFrame(index, frame); !st) return st;
    out = *frame;
    return Status::Ok();
}

// The frames were copied within the file's allowance when it was parsed: decoding one spends
// no pixel allowance.
Status AniContainer::Load(int index, int cx, int cy, IconFileCosts&, LoadedIcon& out) const {
    const IconGroup* frame = nullptr;
    if (Status st = StepFrame(index, frame); !st) return st;
    return LoadIconFromGroup(*frame, cx, cy, out);
}

Status AniContainer::ReadAll(IconFileCosts&, IconResources& out) const {
    // Appends a copy of every byte of the file as one cursor, not the decoded frames.
    out.aniCursors.emplace_back(m_whole.Span().begin(), m_whole.Span().end());
    return Status::Ok();
}

}  // namespace glora
