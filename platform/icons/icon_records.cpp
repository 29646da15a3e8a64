/*
 * Converts the on-disk icon records between little-endian bytes and their structs. Each Read
 * checks the record's full kSize once, then takes every field at its fixed offset. Each AppendTo
 * writes the fields back in the same order and widths, so a record that is read and appended again
 * gives back the same bytes.
 */
#include "platform/icons/icon_records.h"

#include "platform/io/little_endian.h"

namespace glora {

std::optional<IconDir> IconDir::Read(ByteView bytes, std::uint64_t offset) {
    // This one Has check covers every field, so the dereferences below never meet an empty
    // optional. A record cut short by the end of the view yields nullopt instead of a partial
    // record.
    if (!bytes.Has(offset, kSize)) return std::nullopt;
    IconDir d;
    d.idReserved = *bytes.U16(offset);
    d.idType = *bytes.U16(offset + 2);
    d.idCount = *bytes.U16(offset + 4);
    return d;
}

// Appends after whatever `out` already holds and never clears it, so header and entries can be
// written one after another into one buffer.
void IconDir::AppendTo(std::vector<std::uint8_t>& out) const {
    AppendLe16(out, idReserved);
    AppendLe16(out, idType);
    AppendLe16(out, idCount);
}

std::optional<IconDirEntry> IconDirEntry::Read(ByteView bytes, std::uint64_t offset) {
    if (!bytes.Has(offset, kSize)) return std::nullopt;
    IconDirEntry e;
    e.bWidth = *bytes.U8(offset);
    e.bHeight = *bytes.U8(offset + 1);
    e.bColorCount = *bytes.U8(offset + 2);
    e.bReserved = *bytes.U8(offset + 3);
    e.wPlanes = *bytes.U16(offset + 4);
    e.wBitCount = *bytes.U16(offset + 6);
    e.dwBytesInRes = *bytes.U32(offset + 8);
    e.dwImageOffset = *bytes.U32(offset + 12);
    return e;
}

void IconDirEntry::AppendTo(std::vector<std::uint8_t>& out) const {
    out.push_back(bWidth);
    out.push_back(bHeight);
    out.push_back(bColorCount);
    out.push_back(bReserved);
    AppendLe16(out, wPlanes);
    AppendLe16(out, wBitCount);
    AppendLe32(out, dwBytesInRes);
    AppendLe32(out, dwImageOffset);
}

std::optional<BitmapInfoHeader> BitmapInfoHeader::Read(ByteView bytes, std::uint64_t offset) {
    if (!bytes.Has(offset, kSize)) return std::nullopt;
    BitmapInfoHeader h;
    h.biSize = *bytes.U32(offset);
    h.biWidth = *bytes.I32(offset + 4);
    h.biHeight = *bytes.I32(offset + 8);
    h.biPlanes = *bytes.U16(offset + 12);
    h.biBitCount = *bytes.U16(offset + 14);
    h.biCompression = *bytes.U32(offset + 16);
    h.biSizeImage = *bytes.U32(offset + 20);
    h.biXPelsPerMeter = *bytes.I32(offset + 24);
    h.biYPelsPerMeter = *bytes.I32(offset + 28);
    h.biClrUsed = *bytes.U32(offset + 32);
    h.biClrImportant = *bytes.U32(offset + 36);
    return h;
}

void BitmapInfoHeader::AppendTo(std::vector<std::uint8_t>& out) const {
    AppendLe32(out, biSize);
    // The signed fields are cast so negative values keep their two's-complement bits: a biHeight
    // of -32 is written as E0 FF FF FF.
    AppendLe32(out, static_cast<std::uint32_t>(biWidth));
    AppendLe32(out, static_cast<std::uint32_t>(biHeight));
    AppendLe16(out, biPlanes);
    AppendLe16(out, biBitCount);
    AppendLe32(out, biCompression);
    AppendLe32(out, biSizeImage);
    AppendLe32(out, static_cast<std::uint32_t>(biXPelsPerMeter));
    AppendLe32(out, static_cast<std::uint32_t>(biYPelsPerMeter));
    AppendLe32(out, biClrUsed);
    AppendLe32(out, biClrImportant);
}

}  // namespace glora
