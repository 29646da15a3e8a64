#include "platform/icons/icon_file.h"

#include <algorithm>

#include "platform/icons/icon_decoder.h"
#include "platform/icons/icon_limits.h"

namespace glora {

namespace {
constexpr std::uint64_t kDirHeaderBytes = 6;
constexpr std::uint64_t kDirEntryBytes = 16;
}  // namespace

bool LooksLikeIconFile(ByteView bytes) {
    const auto reserved = bytes.U16(0);
    const auto type = bytes.U16(2);
    const auto count = bytes.U16(4);
    return reserved && type && count && *reserved == 0 && (*type == 1 || *type == 2) &&
           *count > 0 && bytes.Has(0, kDirHeaderBytes + kDirEntryBytes);
}

std::uint64_t IconFileCopyAllowance(std::uint64_t fileSize) {
    return std::min(kMaxCopiedBytesPerFile, ReadAllowanceBytes(fileSize));
}

Status ParseIconFile(ByteView bytes, IconGroup& out) {
    std::uint64_t budget = IconFileCopyAllowance(bytes.Size());
    return ParseIconFile(bytes, out, budget);
}

Status ParseIconFile(ByteView bytes, IconGroup& out, std::uint64_t& copyBudget) {
    out = IconGroup{};
    const auto reserved = bytes.U16(0);
    const auto type = bytes.U16(2);
    const auto count = bytes.U16(4);
    if (!reserved || !type || !count) return Status::Error("file too short for an icon directory");
    if (*reserved != 0) return Status::Error("not an icon file (reserved field is not 0)");
    if (*type != 1 && *type != 2) return Status::Error("not an icon file (unknown image type)");
    out.isCursor = *type == 2;

    // The directory can only hold as many entries as the bytes after the header.
    const std::uint64_t present = (bytes.Size() - kDirHeaderBytes) / kDirEntryBytes;
    const std::uint64_t n = std::min<std::uint64_t>({*count, present, kMaxEntriesPerGroup});
    if (n == 0) return Status::Error("icon directory holds no images");

    for (std::uint64_t i = 0; i < n; ++i) {
        const std::uint64_t at = kDirHeaderBytes + kDirEntryBytes * i;
        IconEntry e;
        const int w = *bytes.U8(at);
        const int h = *bytes.U8(at + 1);
        e.width = w == 0 ? 256 : w;
        e.height = h == 0 ? 256 : h;
        e.colorCount = *bytes.U8(at + 2);
        const std::uint16_t planes = *bytes.U16(at + 4);
        const std::uint16_t bits = *bytes.U16(at + 6);
        const std::uint32_t size = *bytes.U32(at + 8);
        const std::uint32_t offset = *bytes.U32(at + 12);
        if (out.isCursor) {
            e.hotspotX = planes;
            e.hotspotY = bits;
            e.planes = 1;
        } else {
            e.planes = planes;
            e.bitCount = bits;
        }
        // The payload is whatever of the claimed span the file really has.
        // A DIB whose directory understates its size still gets the bytes its header asks for.
        std::uint64_t length = 0;
        if (offset < bytes.Size()) {
            const ByteView rest = bytes.From(offset);
            length = std::min<std::uint64_t>(std::max<std::uint64_t>(size, MeasureDibPayload(rest)),
                                             rest.Size());
        }
        if (length + kEntryCostBytes > copyBudget) {
            out.allowanceReached = true;
            break;
        }
        copyBudget -= length + kEntryCostBytes;
        const auto payload = bytes.Sub(offset, length);
        if (payload) e.data.assign(payload->Span().begin(), payload->Span().end());
        if (out.isCursor) e.bitCount = PeekIconEntry(e).bitCount;
        out.entries.push_back(std::move(e));
    }
    return Status::Ok();
}

}  // namespace glora
