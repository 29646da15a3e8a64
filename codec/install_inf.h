#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "codec/cursor_roles.h"
#include "platform/io/byte_view.h"
#include "platform/io/status.h"

namespace glora {

// The largest install.inf read; real ones are a few kilobytes.
inline constexpr std::uint64_t kMaxInstallInfBytes = 1u << 20;
// The longest value once its %names% are filled in; a longer one is refused, so a small file of
// names that name each other cannot grow without bound.
inline constexpr std::size_t kMaxInfValueChars = 4096;

// One role of a cursor set and the file its install.inf names for it: the last part of the path
// the file gives, as written (the folder it is copied to on Windows does not matter here).
struct InfCursor {
    CursorRole role;
    std::string file;
};

// What the install.inf of a Windows cursor set says.
struct CursorSetInf {
    std::string schemeName;          // empty when the file names none
    std::vector<InfCursor> cursors;  // each role once, in scheme order
};

// Reads the usual layout: a [Strings] section of names (a "Strings.LANG" section too), and the
// scheme's registry lines, either one value under "Control Panel\Cursors\Schemes" listing the
// files in scheme order or one line per role under "Control Panel\Cursors"; %name% is filled in
// from [Strings], %% is a percent sign and unknown names (%10%, the Windows folder) become
// nothing. Without registry lines, the [Strings] keys that name a role (RoleOfInfKey) and a
// .cur or .ani file are taken. Text in UTF-16 (with its mark), UTF-8 or Windows' Latin
// code page; ';' starts a comment outside quotes, a '\' at a line's end continues it. Fails
// with the reason when the bytes are larger than kMaxInstallInfBytes, a value grows past
// kMaxInfValueChars, or no role is found at all.
Status ParseInstallInf(ByteView bytes, CursorSetInf& out);

}  // namespace glora
