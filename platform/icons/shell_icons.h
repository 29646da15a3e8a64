#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/icons/ani_file.h"
#include "platform/icons/icon_group.h"
#include "platform/icons/loaded_icon.h"
#include "platform/icons/resource_tree.h"
#include "platform/icons/xcursor_file.h"
#include "platform/io/byte_view.h"
#include "platform/io/random_access_file.h"
#include "platform/io/status.h"

namespace glora {

// The reason given when a file became shorter while it was read.
inline constexpr const char* kFileShrankReason = "the file became shorter while it was read";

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

// Everything a file holds for native extraction and listing.
struct IconResources {
    IconFileKind kind = IconFileKind::kUnknown;
    std::vector<IconGroup> iconGroups;                  // stored order; an .ico file gives one
    std::vector<IconGroup> cursorGroups;                // stored order; a .cur file gives one
    std::vector<std::vector<std::uint8_t>> aniCursors;  // .ani files and RT_ANICURSOR data
};

// One file opened for the shell's icon calls: the kind is found and the icon directory read
// once, so listing a library of hundreds of icons reads its resource tree once. Programs and
// libraries are read piecewise (headers, resource tree, then only the groups asked for).
class ShellIconFile {
  public:
    // Opens a regular file. The status tells why a file holds no icons; Kind() is still set
    // whenever the file could be read.
    Status Open(const std::filesystem::path& path);
    // The same over bytes in memory, which must outlive this object.
    Status OpenBytes(ByteView bytes);

    // True when Open found a regular file and opened it, whatever its bytes hold.
    bool IsOpen() const { return m_file != nullptr; }
    IconFileKind Kind() const { return m_kind; }
    // The count for index -1: .ico and .cur files 1, programs and libraries their icon groups,
    // .ani files their steps, Xcursor files their nominal sizes; 0 when the file holds none or
    // cannot be read.
    int IconCount() const;
    // Icon `index` loaded at cx x cy (0: natural size): index n is the n-th icon group in stored
    // order, a negative index the group whose resource id is -index; for an .ico or .cur file
    // index 0 is the file; for an .ani file index n is step n as a still image; for an Xcursor
    // index n is the first frame of its n-th nominal size (smallest first), a cursor.
    // All calls on one file spend one allowance (ReadAllowanceBytes of its size for the bytes
    // read, a pixel allowance for the decoding); a group the file's tables name again (by the
    // same directory bytes) is not read or decoded again. A kLimitReached failure says that
    // allowance ran out: later icons of the file fail the same way.
    Status ExtractIcon(int index, int cx, int cy, LoadedIcon& out) const;
    // The group ExtractIcon(index, ...) would draw from, undecoded, for a caller that picks the
    // image itself (a thumbnail's largest). Entries read in place (.ico, .cur) point into this
    // file's bytes and are valid while it lives.
    Status IconGroupAt(int index, IconGroup& out) const;
    // For a caller that asks for each icon once (an extraction): only an icon whose group bytes
    // another group also names is kept for the second call, instead of every icon. Asking again
    // for any other icon still works; it is read and decoded again.
    void KeepOnlySharedIcons() { m_keepOnlyShared = true; }
    // Every group, whole, for native extraction and listing, within the same allowance: groups
    // past it stay empty, marked allowanceReached.
    Status ReadAll(IconResources& out) const;
    // The size of the file (or the bytes) opened.
    std::uint64_t FileSize() const { return m_size; }
    // The parsed animation of an .ani file (empty otherwise).
    const AniFile& Animation() const { return m_ani; }
    // Every image of an Xcursor file, as stored (empty otherwise).
    const std::vector<XcursorImage>& XcursorImages() const { return m_xcursor; }

  private:
    struct LoadedKey;
    Status Index();
    // A kUnreadable failure (and the file no longer usable) once a read found the file shorter
    // than when it was opened.
    Status ShrinkStatus() const;
    void StartAllowances(std::uint64_t size);
    void Remember(const LoadedKey& key, const LoadedIcon& icon) const;
    // True when more than one icon group names the bytes of `ref`.
    bool IsSharedGroup(const ResourceRef& ref) const;
    // The icon group reference of a program's icon `index` (see ExtractIcon), or null.
    const ResourceRef* GroupRef(int index) const;
    // The frame an animated cursor shows at step `index`.
    Status StepFrame(int index, const IconGroup*& frame) const;

    IconFileKind m_kind = IconFileKind::kUnknown;
    std::unique_ptr<RandomAccessFile> m_file;
    std::unique_ptr<ByteSource> m_bytes;
    std::unique_ptr<std::uint8_t[]> m_whole;  // .ico, .cur and .ani files are read whole
    ByteView m_view;
    mutable bool m_usable = false;
    ResourceIndex m_index;
    IconGroup m_iconFile;
    AniFile m_ani;
    std::vector<XcursorImage> m_xcursor;
    std::vector<std::size_t> m_xcursorStills;  // XcursorStillImages of m_xcursor
    std::uint64_t m_size = 0;
    mutable ReadAllowance m_allowance;
    mutable PixelBudget m_pixels;
    // Icons already loaded, by their group's bytes in the file and the size asked for.
    struct LoadedKey {
        std::uint64_t offset, size;
        int cx, cy;
        auto operator<=>(const LoadedKey&) const = default;
    };
    mutable std::map<LoadedKey, LoadedIcon> m_loaded;
    mutable std::uint64_t m_loadedBytes = 0;
    bool m_keepOnlyShared = false;
    mutable bool m_sharedKnown = false;
    mutable std::vector<std::pair<std::uint64_t, std::uint64_t>> m_sharedGroups;  // offset, size
};

// The shell calls the programs make, one file at a time.
int ExtractIconCount(const std::filesystem::path& path);
Status ExtractIconEx(const std::filesystem::path& path, int index, int cx, int cy, LoadedIcon& out);
Status ReadIconResources(const std::filesystem::path& path, IconResources& out);
Status ReadIconResources(const std::filesystem::path& path, std::vector<IconGroup>& iconGroups,
                         std::vector<IconGroup>& cursorGroups,
                         std::vector<std::vector<std::uint8_t>>* aniCursors = nullptr);

}  // namespace glora
