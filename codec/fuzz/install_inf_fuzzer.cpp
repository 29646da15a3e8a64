// The install.inf reader on arbitrary bytes: no crash, no read outside them, every role at most
// once, in scheme order, and names within the reader's cap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "codec/install_inf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glora;
    CursorSetInf set;
    if (!ParseInstallInf(ByteView(data, size), set)) return 0;
    if (set.cursors.empty() || set.cursors.size() > kCursorRoleCount) std::abort();
    for (std::size_t i = 0; i < set.cursors.size(); ++i) {
        const InfCursor& c = set.cursors[i];
        if (c.file.empty() || c.file.size() > kMaxInfValueChars) std::abort();
        if (i > 0 && !(set.cursors[i - 1].role < c.role)) std::abort();
        NamesOfRole(c.role);
    }
    return 0;
}
