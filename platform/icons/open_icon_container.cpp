/*
 * Sends a file kind to the container type that indexes it. Icon, cursor, animated-cursor and
 * Xcursor files are opened from the whole buffer. PE and NE programs are read through the
 * ByteSource, with a flag telling ProgramContainer which of the two it is. DOS programs and
 * unknown kinds get an error here.
 */
#include "platform/icons/open_icon_container.h"

#include "platform/icons/ani_container.h"
#include "platform/icons/icon_dir_container.h"
#include "platform/icons/program_container.h"
#include "platform/icons/xcursor_container.h"

namespace glora {

Status OpenIconContainer(IconFileKind kind, ByteView whole, const ByteSource& bytes,
                         std::unique_ptr<IconContainer>& out) {
    // Resetting first means the errors returned in this function leave `out` empty.
    out.reset();
    switch (kind) {
        case IconFileKind::kIcon:
        case IconFileKind::kCursor:
            return IconDirContainer::Open(whole, kind == IconFileKind::kCursor, out);
        case IconFileKind::kAnimatedCursor:
            return AniContainer::Open(whole, out);
        case IconFileKind::kPe:
        case IconFileKind::kNe:
            return ProgramContainer::Open(bytes, kind == IconFileKind::kNe, out);
        case IconFileKind::kDos:
            // A DOS program is recognised, but it has no resource table to read, so it holds no
            // icons.
            return Status::Error("DOS program without resources");
        case IconFileKind::kXcursor:
            return XcursorContainer::Open(whole, out);
        // An unknown kind, or any value the switch does not list, falls through to the shared
        // error below.
        case IconFileKind::kUnknown:
            break;
    }
    return Status::Error("not an icon, cursor or program file");
}

}  // namespace glora
