#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builders of small programs, libraries, icon files and animated cursors for the resource
// reader tests. Each builder records where it put its structures so a test can break them.
namespace glora::test {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& b, std::size_t at, std::uint32_t v);
void Put32(Bytes& b, std::size_t at, std::uint32_t v);
std::uint32_t Get32(const Bytes& b, std::size_t at);

// A 32-bit DIB icon image of side x side pixels, every pixel opaque in `rgb` (0x00RRGGBB).
Bytes SolidDib(int side, std::uint32_t rgb);

// One line of a group directory.
struct GroupLine {
    int width = 32, height = 32;  // cursor groups store height doubled themselves
    int bitCount = 32;
    std::uint32_t bytesInRes = 0;
    int id = 1;
};
// An RT_GROUP_ICON / RT_GROUP_CURSOR payload.
Bytes IconGroupData(const std::vector<GroupLine>& lines);
Bytes CursorGroupData(const std::vector<GroupLine>& lines);
// An RT_CURSOR payload: hot spot then the image.
Bytes CursorData(std::uint16_t hotX, std::uint16_t hotY, const Bytes& dib);

// A PE32 or PE32+ image with one resource section.
struct PeResource {
    int type = 0;
    int id = 0;  // used when name is empty
    std::u16string name;
    Bytes data;
};

struct PeLayoutInfo {
    std::size_t ntOffset = 0;  // "PE\0\0"
    std::size_t optionalHeader = 0;
    std::size_t sectionTable = 0;
    std::size_t resourceFileOffset = 0;  // start of the resource data in the file
    std::uint32_t resourceRva = 0;
    std::size_t typeDirectory = 0;        // the root directory's first type, relative
    std::vector<std::size_t> nameEntry;   // per resource: its entry in the name directory, relative
    std::vector<std::size_t> langDir;     // per resource: its language directory, relative
    std::vector<std::size_t> dataEntry;   // per resource: its data entry, relative
    std::vector<std::size_t> nameString;  // per resource: its name string (named ones), relative
};

struct PeBuilder {
    bool pe32Plus = false;
    // Below a page the image is laid out flat, with the section at the same RVA as file offset.
    std::uint32_t sectionAlignment = 0x1000;
    std::uint32_t fileAlignment = 0x200;
    std::vector<PeResource> resources;

    void Add(int type, int id, Bytes data) { resources.push_back({type, id, {}, std::move(data)}); }
    void AddNamed(int type, std::u16string name, Bytes data) {
        resources.push_back({type, 0, std::move(name), std::move(data)});
    }
    Bytes Build(PeLayoutInfo* info = nullptr) const;
};

// An NE module with a resource table.
struct NeResource {
    std::uint16_t type = 0;  // with the top bit for integer types
    std::uint16_t id = 0;    // with the top bit for integer ids; 0 with a name
    std::string name;
    Bytes data;
};

struct NeLayoutInfo {
    std::size_t neOffset = 0;
    std::size_t table = 0;              // resource table (file offset)
    std::vector<std::size_t> nameInfo;  // per resource: its NAMEINFO (file offset)
    std::size_t terminator = 0;         // the 0 type id ending the list (file offset)
};

struct NeBuilder {
    std::uint16_t alignShift = 4;
    std::vector<NeResource> resources;  // grouped by type in order of first appearance

    void Add(std::uint16_t type, std::uint16_t id, Bytes data) {
        resources.push_back({type, id, {}, std::move(data)});
    }
    Bytes Build(NeLayoutInfo* info = nullptr) const;
};

// A hostile program whose resource tables point at the same bytes again and again: `groups` icon
// groups (ids 1..groups) that all share one directory of `entries` lines, every line naming icon
// 1, whose payload is `image`. With `ownDirectories` each group gets a directory of its own
// (same content), so no two groups share directory bytes.
Bytes AliasingGroupsPe(int groups, int entries, const Bytes& image, bool ownDirectories = false);

// A one-image .ico (or .cur) file.
Bytes IcoFile(const Bytes& dib, int side, bool cursor = false);
// An .ani file whose frames are the given .ico files, with an optional seq chunk.
Bytes AniFileBytes(const std::vector<Bytes>& frames, const std::vector<std::uint32_t>& seq);

}  // namespace glora::test
