#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/icons/ani_file.h"
#include "platform/icons/icon_container.h"
#include "platform/icons/icon_file_kind.h"
#include "platform/icons/icon_group.h"
#include "platform/icons/loaded_icon.h"
#include "platform/icons/loaded_icon_cache.h"
#include "platform/icons/resource_tree.h"
#include "platform/icons/xcursor_file.h"
#include "platform/io/byte_view.h"
#include "platform/io/random_access_file.h"
#include "platform/io/status.h"

namespace glora {

// The reason given when a file became shorter while it was read.
inline constexpr const char* kFileShrankReason = "the file became shorter while it was read";

// One file opened for the shell's icon calls: the kind is found and the icon directory read
// once, so listing a library of hundreds of icons reads its resource tree once. Programs and
// libraries are read piecewise (headers, resource tree, then only the groups asked for).
// The format's own reading is an IconContainer chosen on open; this wraps it with what every
// format shares: the file's allowances, the icons kept for a second call, and the check that
// the file did not shrink while it was read.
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
    const AniFile& Animation() const;
    // Every image of an Xcursor file, as stored (empty otherwise).
    const std::vector<XcursorImage>& XcursorImages() const;

  private:
    void Close();
    // Finds the kind and opens its container over m_bytes (and m_view for kinds read whole).
    Status Index();
    bool Usable() const;
    // A kUnreadable failure (and the file no longer usable) once a read found the file shorter
    // than when it was opened.
    Status ShrinkStatus() const;

    IconFileKind m_kind = IconFileKind::kUnknown;
    std::unique_ptr<RandomAccessFile> m_file;
    std::unique_ptr<ByteSource> m_bytes;
    std::unique_ptr<std::uint8_t[]> m_whole;  // .ico, .cur, .ani and Xcursor files are read whole
    ByteView m_view;
    std::unique_ptr<IconContainer> m_icons;  // reads m_bytes or m_view; null when none usable
    std::uint64_t m_size = 0;
    bool m_keepOnlyShared = false;
    // What the calls on the file have spent and kept. The const calls read through the file
    // and change these, so one file belongs to one thread (see platform/README.md).
    struct Spending {
        IconFileCosts costs;
        LoadedIconCache loaded;
    };
    mutable Spending m_spent;
};

// The shell calls the programs make, one file at a time.
int ExtractIconCount(const std::filesystem::path& path);
Status ExtractIconEx(const std::filesystem::path& path, int index, int cx, int cy, LoadedIcon& out);
Status ReadIconResources(const std::filesystem::path& path, IconResources& out);
Status ReadIconResources(const std::filesystem::path& path, std::vector<IconGroup>& iconGroups,
                         std::vector<IconGroup>& cursorGroups,
                         std::vector<std::vector<std::uint8_t>>* aniCursors = nullptr);

}  // namespace glora
