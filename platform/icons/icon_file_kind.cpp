/*
 * Sorts a file into one of the IconFileKind values by its first bytes, and names each kind.
 * DetectIconFileKind hands at most 64 leading bytes to the ANI, Xcursor and icon checks. For an MZ
 * header it instead follows the 32-bit offset at 0x3C to the newer header. IsReadWhole then tells
 * callers which kinds to load whole.
 */
#include "platform/icons/icon_file_kind.h"

#include "platform/icons/ani_file.h"
#include "platform/icons/icon_file.h"
#include "platform/icons/xcursor_file.h"

namespace glora {

const char* IconFileKindName(IconFileKind kind) {
    switch (kind) {
        case IconFileKind::kIcon:
            return "ico";
        case IconFileKind::kCursor:
            return "cur";
        case IconFileKind::kAnimatedCursor:
            return "ani";
        case IconFileKind::kPe:
            return "pe";
        case IconFileKind::kNe:
            return "ne";
        case IconFileKind::kDos:
            return "dos";
        case IconFileKind::kXcursor:
            return "xcursor";
        case IconFileKind::kUnknown:
            break;
    }
    return "unknown";
}

IconFileKind DetectIconFileKind(const ByteSource& bytes) {
    const auto head = bytes.ReadClipped(0, 64);
    const ByteView view(head.data(), head.size());
    if (head.size() >= 2 && head[0] == 'M' && head[1] == 'Z') {
        const auto next = bytes.U32(0x3C);
        // An MZ file too short to hold the offset at 0x3C is taken as plain DOS rather than
        // refused.
        if (!next) return IconFileKind::kDos;
        if (bytes.U32(*next) == 0x00004550u) return IconFileKind::kPe;
        if (bytes.U16(*next) == 0x454E) return IconFileKind::kNe;
        return IconFileKind::kDos;
    }
    if (LooksLikeAniFile(view)) return IconFileKind::kAnimatedCursor;
    if (LooksLikeXcursor(view)) return IconFileKind::kXcursor;
    // LooksLikeIconFile accepts only idType 1 or 2, so the low byte of idType at offset 2 alone
    // picks cursor over icon.
    if (LooksLikeIconFile(view)) return head[2] == 2 ? IconFileKind::kCursor : IconFileKind::kIcon;
    return IconFileKind::kUnknown;
}

bool IsReadWhole(IconFileKind kind) {
    return kind == IconFileKind::kIcon || kind == IconFileKind::kCursor ||
           kind == IconFileKind::kAnimatedCursor || kind == IconFileKind::kXcursor;
}

}  // namespace glora
