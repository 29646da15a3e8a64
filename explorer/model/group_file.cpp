#include "explorer/model/group_file.h"

#include <cstddef>

#include "platform/icons/icon_decoder.h"

namespace glora {
namespace {

void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
constexpr std::uint32_t kInfoHeaderBytes = 40;

// The bytes of the payload that belong to the image when padding is cut: a DIB with a plain
// 40-byte header is cut to what the header needs. Larger headers may keep data (a colour
// profile) after the pixels, and PNGs or DIBs shorter than their header asks for stay whole.
std::size_t ImageBytes(const IconEntry& e, bool cutDibPadding) {
    const ByteView payload = e.Payload();
    const auto whole = static_cast<std::size_t>(payload.Size());
    if (!cutDibPadding || payload.U32(0).value_or(0) != kInfoHeaderBytes) return whole;
    const std::uint64_t needed = MeasureDibPayload(payload);
    return needed > 0 && needed < whole ? static_cast<std::size_t>(needed) : whole;
}

std::uint8_t SideByte(int side) {
    return static_cast<std::uint8_t>(side >= 256 || side <= 0 ? 0 : side);
}

}  // namespace

GroupFilePieces SplitGroupFile(const IconGroup& group, bool cutDibPadding) {
    GroupFilePieces file;
    std::vector<const IconEntry*> entries;
    std::vector<std::size_t> sizes;
    std::uint64_t total = 0;
    for (const IconEntry& e : group.entries) {
        if (e.Payload().Size() == 0) continue;
        entries.push_back(&e);
        sizes.push_back(ImageBytes(e, cutDibPadding));
        total += sizes.back();
    }
    // Offsets are 32-bit; the per-file copy limits keep real groups far below this.
    const std::uint64_t header = 6 + 16 * static_cast<std::uint64_t>(entries.size());
    if (entries.empty() || entries.size() > 0xFFFF || header + total > 0xFFFFFFFFull) return file;

    std::vector<std::uint8_t>& out = file.directory;
    out.reserve(static_cast<std::size_t>(header));
    Put16(out, 0);
    Put16(out, group.isCursor ? 2 : 1);
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    auto offset = static_cast<std::uint32_t>(header);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const IconEntry* e = entries[i];
        const IconEntryInfo info = PeekIconEntry(*e);
        out.push_back(SideByte(info.width));
        out.push_back(SideByte(info.height));
        out.push_back(static_cast<std::uint8_t>(
            !info.isPng && info.bitCount > 0 && info.bitCount < 8 ? 1u << info.bitCount : 0));
        out.push_back(0);
        if (group.isCursor) {
            Put16(out, e->hotspotX);
            Put16(out, e->hotspotY);
        } else {
            Put16(out, 1);
            Put16(out, static_cast<std::uint32_t>(info.bitCount));
        }
        Put32(out, static_cast<std::uint32_t>(sizes[i]));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(sizes[i]);
    }
    file.pieces.reserve(entries.size() + 1);
    file.pieces.emplace_back(out);
    for (std::size_t i = 0; i < entries.size(); ++i)
        file.pieces.emplace_back(entries[i]->Payload().Data(), sizes[i]);
    file.size = header + total;
    return file;
}

std::vector<std::uint8_t> EncodeGroupFile(const IconGroup& group, bool cutDibPadding) {
    const GroupFilePieces file = SplitGroupFile(group, cutDibPadding);
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(file.size));
    for (std::span<const std::uint8_t> piece : file.pieces)
        out.insert(out.end(), piece.begin(), piece.end());
    return out;
}

}  // namespace glora
