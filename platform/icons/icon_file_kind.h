#pragma once

#include "platform/io/byte_source.h"

namespace glora {

// What a file is, judged by its content, never by its name.
enum class IconFileKind {
    kUnknown,
    kIcon,            // .ico directory (idType 1)
    kCursor,          // .cur directory (idType 2)
    kAnimatedCursor,  // RIFF "ACON"
    kPe,              // MZ + PE32 / PE32+
    kNe,              // MZ + NE (16-bit program or library, .icl)
    kDos,             // MZ with no newer header: holds no icons
    kXcursor,         // the desktop's own cursor file ("Xcur")
};

// A short English name of a kind ("ico", "cur", "ani", "pe", "ne", "dos", "xcursor",
// "unknown").
const char* IconFileKindName(IconFileKind kind);

// The kind of the bytes (the MZ header's e_lfanew is followed to tell PE from NE).
IconFileKind DetectIconFileKind(const ByteSource& bytes);

// True for the kinds read whole into memory (.ico, .cur, .ani and Xcursor files); programs and
// libraries are read piecewise.
bool IsReadWhole(IconFileKind kind);

}  // namespace glora
