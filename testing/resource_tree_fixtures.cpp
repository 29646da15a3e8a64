/*
 * Builds byte images of executables, icon, cursor and animated-cursor files for tests.
 * Little-endian helpers append or patch values, and GroupData writes icon and cursor group
 * directories. PeBuilder::Build lays out a one-section PE whose resources sit under type, name and
 * one language directory, and reports each offset through PeLayoutInfo. AliasingGroupsPe reuses
 * those headers but lays out by hand a tree whose groups share or copy one directory naming one
 * image. NeBuilder::Build writes an NE resource table, and IcoFile and AniFileBytes wrap single
 * DIBs and frame lists.
 */
#include "testing/resource_tree_fixtures.h"

#include <algorithm>
#include <map>

namespace glora::test {
namespace {

// Rounds up to a multiple of a, which must not be 0; AlignUp(41, 4) is 44.
std::size_t AlignUp(std::size_t v, std::size_t a) {
    return (v + a - 1) / a * a;
}

// Low byte first; bits above 16 are dropped.
void Append16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Append32(Bytes& b, std::uint32_t v) {
    Append16(b, v & 0xFFFF);
    Append16(b, v >> 16);
}
// Copies exactly four characters and no terminator.
void AppendTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Layout: a reserved 0, type 1 for icons or 2 for cursors, the line count, then one 14-byte line
// per image.
Bytes GroupData(const std::vector<GroupLine>& lines, bool cursor) {
    Bytes b;
    Append16(b, 0);
    Append16(b, cursor ? 2 : 1);
    Append16(b, static_cast<std::uint32_t>(lines.size()));
    for (const GroupLine& l : lines) {
        // Cursor lines give width and height 16 bits each. Icon lines give one byte each plus two
        // zero bytes, so 256 is stored as 0. Both forms keep the line at 14 bytes.
        if (cursor) {
            Append16(b, static_cast<std::uint32_t>(l.width));
            Append16(b, static_cast<std::uint32_t>(l.height));
        } else {
            b.push_back(static_cast<std::uint8_t>(l.width & 0xFF));
            b.push_back(static_cast<std::uint8_t>(l.height & 0xFF));
            b.push_back(0);
            b.push_back(0);
        }
        Append16(b, 1);
        Append16(b, static_cast<std::uint32_t>(l.bitCount));
        Append32(b, l.bytesInRes);
        // The id names the image resource this line stands for.
        Append16(b, static_cast<std::uint32_t>(l.id));
    }
    return b;
}

}  // namespace

// Grows the buffer with zeros when the write lands past its end, so patches may run ahead of
// appended data.
void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
    if (b.size() < at + 2) b.resize(at + 2);
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}
// Has no bounds check; the caller must keep at + 4 within the buffer.
std::uint32_t Get32(const Bytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// A 40-byte header with the height doubled for the mask, 32 bits and compression 0, then opaque
// pixels with 0xFF in the top byte and an all-zero mask. side 16 gives 40 + 1024 + 64 = 1128
// bytes.
Bytes SolidDib(int side, std::uint32_t rgb) {
    Bytes b;
    Append32(b, 40);
    Append32(b, static_cast<std::uint32_t>(side));
    Append32(b, static_cast<std::uint32_t>(2 * side));
    Append16(b, 1);
    Append16(b, 32);
    Append32(b, 0);
    Append32(b, static_cast<std::uint32_t>(side * side * 4));
    for (int i = 0; i < 4; ++i) Append32(b, 0);
    for (int i = 0; i < side * side; ++i) Append32(b, 0xFF000000u | rgb);
    const std::size_t maskRow = static_cast<std::size_t>((side + 31) / 32 * 4);
    b.insert(b.end(), maskRow * static_cast<std::size_t>(side), 0);
    return b;
}

Bytes IconGroupData(const std::vector<GroupLine>& lines) {
    return GroupData(lines, false);
}
Bytes CursorGroupData(const std::vector<GroupLine>& lines) {
    return GroupData(lines, true);
}

// Prefixes the DIB with the two 16-bit hotspot values.
Bytes CursorData(std::uint16_t hotX, std::uint16_t hotY, const Bytes& dib) {
    Bytes b;
    Append16(b, hotX);
    Append16(b, hotY);
    b.insert(b.end(), dib.begin(), dib.end());
    return b;
}

Bytes PeBuilder::Build(PeLayoutInfo* info) const {
    PeLayoutInfo layout;
    // Types ascending; within a type named entries first, then ids, each in insertion order.
    std::map<int, std::vector<std::size_t>> byType;
    for (std::size_t i = 0; i < resources.size(); ++i) byType[resources[i].type].push_back(i);
    // The stable partition puts named entries ahead of id entries and keeps insertion order inside
    // each group.
    for (auto& [type, list] : byType)
        std::stable_partition(list.begin(), list.end(),
                              [&](std::size_t i) { return !resources[i].name.empty(); });

    const std::size_t n = resources.size();
    layout.nameEntry.assign(n, 0);
    layout.langDir.assign(n, 0);
    layout.dataEntry.assign(n, 0);
    layout.nameString.assign(n, 0);
    // The root holds a 16-byte header and 8 bytes per type, so with two types the first type
    // directory starts at 32.
    std::size_t at = 16 + 8 * byType.size();
    std::map<int, std::size_t> typeDir;
    for (auto& [type, list] : byType) {
        typeDir[type] = at;
        // Offset of each resource's 8-byte entry inside its type's directory.
        for (std::size_t k = 0; k < list.size(); ++k) layout.nameEntry[list[k]] = at + 16 + 8 * k;
        at += 16 + 8 * list.size();
    }
    // Each language directory is a 16-byte header plus one 8-byte entry.
    for (std::size_t i = 0; i < n; ++i, at += 24) layout.langDir[i] = at;
    for (std::size_t i = 0; i < n; ++i) {
        if (resources[i].name.empty()) continue;
        layout.nameString[i] = at;
        // A name is a 16-bit length then 16-bit characters; names are packed unaligned, with one
        // alignment after the last.
        at += 2 + 2 * resources[i].name.size();
    }
    at = AlignUp(at, 4);
    // One 16-byte data entry per resource, then the data, each block starting on a 4-byte
    // boundary.
    for (std::size_t i = 0; i < n; ++i, at += 16) layout.dataEntry[i] = at;
    std::vector<std::size_t> dataAt(n);
    for (std::size_t i = 0; i < n; ++i) {
        dataAt[i] = at;
        at = AlignUp(at + resources[i].data.size(), 4);
    }
    // At least 16 bytes, so an empty builder still gets a root header.
    const std::size_t sectionSize = std::max<std::size_t>(at, 16);

    // With section alignment below 0x1000 the section's RVA equals its file offset; otherwise it
    // is placed at 0x1000.
    const bool flat = sectionAlignment < 0x1000;
    const std::size_t optionalSize = pe32Plus ? 240 : 224;
    layout.ntOffset = 0x40;
    // The optional header follows the 4-byte signature and the 20-byte file header.
    layout.optionalHeader = layout.ntOffset + 24;
    layout.sectionTable = layout.optionalHeader + optionalSize;
    // The headers end after a single 40-byte section entry, rounded to fileAlignment, which must
    // not be 0.
    const std::size_t headersEnd = AlignUp(layout.sectionTable + 40, fileAlignment);
    const std::size_t raw = headersEnd;
    const std::uint32_t va = static_cast<std::uint32_t>(flat ? raw : 0x1000);
    layout.resourceFileOffset = raw;
    layout.resourceRva = va;
    layout.typeDirectory = 16;

    Bytes section(sectionSize, 0);
    // The root has no named entries, only type ids, whose count goes at 14.
    Put16(section, 12, 0);
    Put16(section, 14, static_cast<std::uint32_t>(byType.size()));
    std::size_t rootEntry = 16;
    for (auto& [type, list] : byType) {
        Put32(section, rootEntry, static_cast<std::uint32_t>(type));
        // The high bit marks a subdirectory; its offset is from the section start.
        Put32(section, rootEntry + 4, 0x80000000u | static_cast<std::uint32_t>(typeDir[type]));
        rootEntry += 8;
        const std::size_t dir = typeDir[type];
        std::uint32_t named = 0;
        for (std::size_t i : list) named += resources[i].name.empty() ? 0 : 1;
        // Named count at 12, id count at 14, matching the named-first order built above.
        Put16(section, dir + 12, named);
        Put16(section, dir + 14, static_cast<std::uint32_t>(list.size()) - named);
        for (std::size_t i : list) {
            const PeResource& r = resources[i];
            const std::size_t e = layout.nameEntry[i];
            if (r.name.empty()) {
                Put32(section, e, static_cast<std::uint32_t>(r.id));
            } else {
                // The high bit marks a name; each character is written widened to 16 bits after
                // the length.
                Put32(section, e, 0x80000000u | static_cast<std::uint32_t>(layout.nameString[i]));
                Put16(section, layout.nameString[i], static_cast<std::uint32_t>(r.name.size()));
                for (std::size_t c = 0; c < r.name.size(); ++c)
                    Put16(section, layout.nameString[i] + 2 + 2 * c, r.name[c]);
            }
            // A single language entry; its data-entry offset at 20 has no high bit, which makes it
            // a leaf.
            Put32(section, e + 4, 0x80000000u | static_cast<std::uint32_t>(layout.langDir[i]));
            Put16(section, layout.langDir[i] + 14, 1);
            Put32(section, layout.langDir[i] + 16, 0x409);
            Put32(section, layout.langDir[i] + 20, static_cast<std::uint32_t>(layout.dataEntry[i]));
            // The data entry holds the data's RVA and size; sectionSize was laid out large enough
            // for the copy.
            Put32(section, layout.dataEntry[i], va + static_cast<std::uint32_t>(dataAt[i]));
            Put32(section, layout.dataEntry[i] + 4, static_cast<std::uint32_t>(r.data.size()));
            std::copy(r.data.begin(), r.data.end(), section.begin() + static_cast<long>(dataAt[i]));
        }
    }

    const std::size_t rawSize = AlignUp(sectionSize, fileAlignment);
    Bytes file(raw + rawSize, 0);
    file[0] = 'M';
    file[1] = 'Z';
    // The offset at 0x3C points to the PE header at 0x40.
    Put32(file, 0x3C, static_cast<std::uint32_t>(layout.ntOffset));
    const std::size_t nt = layout.ntOffset;
    file[nt] = 'P';
    file[nt + 1] = 'E';
    // The machine value follows pe32Plus; the file has one section.
    Put16(file, nt + 4, pe32Plus ? 0x8664 : 0x14C);
    Put16(file, nt + 6, 1);
    Put16(file, nt + 20, static_cast<std::uint32_t>(optionalSize));
    Put16(file, nt + 22, 0x2102);
    const std::size_t oh = layout.optionalHeader;
    // The optional-header magic differs between PE32 and PE32+.
    Put16(file, oh, pe32Plus ? 0x20B : 0x10B);
    Put32(file, oh + 32, sectionAlignment);
    Put32(file, oh + 36, fileAlignment);
    // Image size, the section's end rounded to sectionAlignment, at 56; header size at 60.
    Put32(file, oh + 56, static_cast<std::uint32_t>(AlignUp(va + sectionSize, sectionAlignment)));
    Put32(file, oh + 60, static_cast<std::uint32_t>(headersEnd));
    // The data directories start at 96 or 112 with a count of 16; the resource entry is the third,
    // at +16 and +20.
    const std::size_t directories = oh + (pe32Plus ? 112 : 96);
    Put32(file, oh + (pe32Plus ? 108 : 92), 16);
    Put32(file, directories + 16, va);
    Put32(file, directories + 20, static_cast<std::uint32_t>(sectionSize));
    const std::size_t st = layout.sectionTable;
    // ".rsrc" fills 5 of the 8 name bytes; the rest stay zero.
    std::copy_n(".rsrc", 5, file.begin() + static_cast<long>(st));
    Put32(file, st + 8, static_cast<std::uint32_t>(sectionSize));
    Put32(file, st + 12, va);
    Put32(file, st + 16, static_cast<std::uint32_t>(rawSize));
    Put32(file, st + 20, static_cast<std::uint32_t>(raw));
    Put32(file, st + 36, 0x40000040u);
    std::copy(section.begin(), section.end(), file.begin() + static_cast<long>(raw));
    // Layout is copied out only when the caller asked for it.
    if (info != nullptr) *info = layout;
    return file;
}

// Builds one icon image (type 3, id 1) and `groups` group resources (type 14, ids 1 to groups),
// each with `entries` identical lines. With ownDirectories each group gets its own language
// directory, data entry and directory copy; otherwise all groups share copy 0.
Bytes AliasingGroupsPe(int groups, int entries, const Bytes& image, bool ownDirectories) {
    // One resource built the usual way gives the headers and the section's place; the section
    // is then laid out again by hand.
    PeBuilder base;
    base.Add(3, 1, {});
    PeLayoutInfo layout;
    Bytes file = base.Build(&layout);
    // Only the headers are kept; the section is rebuilt below and the headers patched.
    file.resize(layout.resourceFileOffset);

    const auto n = static_cast<std::size_t>(groups);
    const std::size_t copies = ownDirectories ? n : 1;  // language directory, data entry, lines
    // The root is 16 + 2 * 8 = 32 bytes, and the icon type directory 16 + 8 = 24, so groupType is
    // at 56.
    const std::size_t iconType = 32, groupType = iconType + 24;
    // The group directory has one entry per group; with n = 3, iconLang is at 96 and groupLang at
    // 120.
    const std::size_t iconLang = groupType + 16 + 8 * n, groupLang = iconLang + 24;
    const std::size_t iconData = groupLang + 24 * copies, groupData = iconData + 16;
    const Bytes directory = IconGroupData(
        std::vector<GroupLine>(static_cast<std::size_t>(entries),
                               GroupLine{0, 0, 32, static_cast<std::uint32_t>(image.size()), 1}));
    // Padding each copy to 4 bytes keeps every copy aligned.
    const std::size_t dirStride = AlignUp(directory.size(), 4);
    const std::size_t dirsAt = groupData + 16 * copies;
    const std::size_t imageAt = AlignUp(dirsAt + dirStride * copies, 4);
    Bytes section(AlignUp(imageAt + image.size(), 4), 0);
    const std::uint32_t va = layout.resourceRva;
    auto lang = [&](std::size_t at, std::size_t data) {
        Put16(section, at + 14, 1);
        Put32(section, at + 16, 0x409);
        Put32(section, at + 20, static_cast<std::uint32_t>(data));
    };

    // The root has two id entries in ascending type order: 3 then 14.
    Put16(section, 14, 2);
    Put32(section, 16, 3);
    Put32(section, 20, 0x80000000u | static_cast<std::uint32_t>(iconType));
    Put32(section, 24, 14);
    Put32(section, 28, 0x80000000u | static_cast<std::uint32_t>(groupType));
    Put16(section, iconType + 14, 1);
    Put32(section, iconType + 16, 1);
    Put32(section, iconType + 20, 0x80000000u | static_cast<std::uint32_t>(iconLang));
    Put16(section, groupType + 14, static_cast<std::uint32_t>(n));
    for (std::size_t g = 0; g < n; ++g) {
        // c picks each group's own copy or the shared copy 0.
        const std::size_t c = ownDirectories ? g : 0;
        Put32(section, groupType + 16 + 8 * g, static_cast<std::uint32_t>(g + 1));
        Put32(section, groupType + 20 + 8 * g,
              0x80000000u | static_cast<std::uint32_t>(groupLang + 24 * c));
    }
    lang(iconLang, iconData);
    Put32(section, iconData, va + static_cast<std::uint32_t>(imageAt));
    Put32(section, iconData + 4, static_cast<std::uint32_t>(image.size()));
    for (std::size_t c = 0; c < copies; ++c) {
        const std::size_t at = dirsAt + dirStride * c;
        lang(groupLang + 24 * c, groupData + 16 * c);
        Put32(section, groupData + 16 * c, va + static_cast<std::uint32_t>(at));
        Put32(section, groupData + 16 * c + 4, static_cast<std::uint32_t>(directory.size()));
        std::copy(directory.begin(), directory.end(), section.begin() + static_cast<long>(at));
    }
    std::copy(image.begin(), image.end(), section.begin() + static_cast<long>(imageAt));

    const std::size_t st = layout.sectionTable;
    // Raw size rounds to 0x200 and image size to 0x1000 here. The data-directory patch uses the
    // PE32 position, optional header + 96.
    const std::size_t rawSize = AlignUp(section.size(), 0x200);
    Put32(file, st + 8, static_cast<std::uint32_t>(section.size()));
    Put32(file, st + 16, static_cast<std::uint32_t>(rawSize));
    Put32(file, layout.optionalHeader + 96 + 20, static_cast<std::uint32_t>(section.size()));
    Put32(file, layout.optionalHeader + 56,
          static_cast<std::uint32_t>(AlignUp(va + section.size(), 0x1000)));
    // Zero padding up to the raw size, appended where the base section was cut off.
    section.resize(rawSize, 0);
    file.insert(file.end(), section.begin(), section.end());
    return file;
}

Bytes NeBuilder::Build(NeLayoutInfo* info) const {
    NeLayoutInfo layout;
    // The resource table follows directly after a 0x40-byte NE header.
    layout.neOffset = 0x40;
    layout.table = layout.neOffset + 0x40;
    std::vector<std::uint16_t> types;
    // Types are kept in order of first appearance.
    for (const NeResource& r : resources)
        if (std::find(types.begin(), types.end(), r.type) == types.end()) types.push_back(r.type);

    // Table: shift, (TYPEINFO + NAMEINFOs) per type, terminator, names, end-of-names byte.
    std::size_t namesAt = 2 + 8 * types.size() + 12 * resources.size() + 2;
    // Name offsets are measured from the table's start, as the NAMEINFO entries store them.
    std::vector<std::size_t> nameOffset(resources.size(), 0);
    std::size_t tableSize = namesAt;
    for (std::size_t i = 0; i < resources.size(); ++i) {
        if (resources[i].name.empty()) continue;
        nameOffset[i] = tableSize;
        tableSize += 1 + resources[i].name.size();
    }
    // Room for the byte that ends the names.
    tableSize += 1;
    const std::size_t restab = layout.table + tableSize;
    const std::size_t unit = std::size_t{1} << alignShift;
    // Data starts past the table's end plus one byte, aligned to the unit; shift 4 gives 16-byte
    // units.
    std::size_t dataAt = AlignUp(restab + 1, unit);

    Bytes file(dataAt, 0);
    file[0] = 'M';
    file[1] = 'Z';
    Put32(file, 0x3C, static_cast<std::uint32_t>(layout.neOffset));
    file[layout.neOffset] = 'N';
    file[layout.neOffset + 1] = 'E';
    Put16(file, layout.neOffset + 0x24, static_cast<std::uint32_t>(layout.table - layout.neOffset));
    Put16(file, layout.neOffset + 0x26, static_cast<std::uint32_t>(restab - layout.neOffset));
    Put16(file, layout.neOffset + 0x3E, 0x030A);

    layout.nameInfo.assign(resources.size(), 0);
    // The table opens with the alignment shift.
    Put16(file, layout.table, alignShift);
    std::size_t at = layout.table + 2;
    for (std::uint16_t type : types) {
        std::uint32_t count = 0;
        for (const NeResource& r : resources) count += r.type == type ? 1 : 0;
        Put16(file, at, type);
        // TYPEINFO holds the type, the count and 4 zero bytes, 8 bytes in all.
        Put16(file, at + 2, count);
        at += 8;
        for (std::size_t i = 0; i < resources.size(); ++i) {
            const NeResource& r = resources[i];
            if (r.type != type) continue;
            layout.nameInfo[i] = at;
            // Length in units, rounded up; 100 bytes at 16-byte units gives 7.
            const std::size_t units = (r.data.size() + unit - 1) / unit;
            // Offset is stored in units, so dataAt must stay a multiple of the unit.
            Put16(file, at, static_cast<std::uint32_t>(dataAt >> alignShift));
            Put16(file, at + 2, static_cast<std::uint32_t>(units));
            Put16(file, at + 4, 0x30);
            // An unnamed resource stores its id as given, a named one its name's offset in the
            // table.
            Put16(file, at + 6, r.name.empty() ? r.id : static_cast<std::uint32_t>(nameOffset[i]));
            at += 12;
            // Each block is zero-padded to whole units before the next starts.
            file.resize(dataAt + units * unit, 0);
            std::copy(r.data.begin(), r.data.end(), file.begin() + static_cast<long>(dataAt));
            dataAt += units * unit;
        }
    }
    // The zero type word after the last NAMEINFO is already zero from the resize.
    layout.terminator = at;
    for (std::size_t i = 0; i < resources.size(); ++i) {
        if (resources[i].name.empty()) continue;
        const std::size_t p = layout.table + nameOffset[i];
        // A length byte, then the name's bytes without a terminator; lengths above 255 are cut to
        // 8 bits.
        file[p] = static_cast<std::uint8_t>(resources[i].name.size());
        std::copy(resources[i].name.begin(), resources[i].name.end(),
                  file.begin() + static_cast<long>(p + 1));
    }
    if (info != nullptr) *info = layout;
    return file;
}

// A 6-byte header and one 16-byte entry, so the payload starts at 6 + 16 = 22. A side of 256 is
// stored as 0, and in a cursor file the two 16-bit fields are the hotspot (3, 4).
Bytes IcoFile(const Bytes& dib, int side, bool cursor) {
    Bytes b;
    Append16(b, 0);
    Append16(b, cursor ? 2 : 1);
    Append16(b, 1);
    b.push_back(static_cast<std::uint8_t>(side & 0xFF));
    b.push_back(static_cast<std::uint8_t>(side & 0xFF));
    b.push_back(0);
    b.push_back(0);
    Append16(b, cursor ? 3 : 1);
    Append16(b, cursor ? 4 : 32);
    Append32(b, static_cast<std::uint32_t>(dib.size()));
    Append32(b, 22);
    b.insert(b.end(), dib.begin(), dib.end());
    return b;
}

// A RIFF file of form ACON: an anih header, an optional seq chunk, and a LIST of type fram holding
// one icon chunk per frame.
Bytes AniFileBytes(const std::vector<Bytes>& frames, const std::vector<std::uint32_t>& seq) {
    Bytes body;
    AppendTag(body, "ACON");
    AppendTag(body, "anih");
    // 36 appears twice: as the chunk size and as the header's own size field.
    Append32(body, 36);
    Append32(body, 36);
    Append32(body, static_cast<std::uint32_t>(frames.size()));
    // The step count is the sequence length, or the frame count when there is no sequence.
    Append32(body, static_cast<std::uint32_t>(seq.empty() ? frames.size() : seq.size()));
    for (int i = 0; i < 4; ++i) Append32(body, 0);
    Append32(body, 10);
    // The flags word is 3 instead of 1 when a seq chunk follows; the rate before it is 10.
    Append32(body, seq.empty() ? 1 : 3);
    if (!seq.empty()) {
        AppendTag(body, "seq ");
        Append32(body, static_cast<std::uint32_t>(4 * seq.size()));
        for (std::uint32_t s : seq) Append32(body, s);
    }
    Bytes list;
    AppendTag(list, "fram");
    for (const Bytes& f : frames) {
        AppendTag(list, "icon");
        Append32(list, static_cast<std::uint32_t>(f.size()));
        list.insert(list.end(), f.begin(), f.end());
        // Odd-sized frames get a pad byte, while the chunk's size field keeps the unpadded length.
        if (f.size() % 2 != 0) list.push_back(0);
    }
    AppendTag(body, "LIST");
    Append32(body, static_cast<std::uint32_t>(list.size()));
    body.insert(body.end(), list.begin(), list.end());
    Bytes file;
    AppendTag(file, "RIFF");
    // The RIFF size counts everything after the size field, starting with "ACON".
    Append32(file, static_cast<std::uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

}  // namespace glora::test
