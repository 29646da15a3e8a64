/*
 * Opens one icon-bearing file or buffer once and serves the shell's icon calls from it. Open picks
 * a file byte source, reads small files with one prefetch and copies whole-read kinds into memory;
 * Index then sets the file's byte and pixel allowances and opens the format's container. Each
 * later call checks Usable, hands the work to the container with the shared costs, then checks
 * again whether the file shrank, and that failure overrides the container's status. ExtractIcon
 * also keeps icons in the shared cache keyed by group bytes and size. The free functions build a
 * fresh ShellIconFile for every call.
 */
#include "platform/icons/shell_icons.h"

#include <utility>

#include "platform/icons/ani_container.h"
#include "platform/icons/open_icon_container.h"
#include "platform/icons/xcursor_container.h"

namespace glora {
namespace {

// .ico, .cur and .ani files larger than this are not icon files.
constexpr std::uint64_t kMaxWholeFileBytes = 64ull << 20;
// Files up to this size are read with one system call, whatever they are: cheaper than the
// header, tree and payload reads they would cost piecewise.
constexpr std::uint64_t kReadAtOnceBytes = 64u << 10;

}  // namespace

// Open and OpenBytes call this first, so reopening an object drops the previous file's container,
// allowances and cached icons.
void ShellIconFile::Close() {
    // The container reads through the byte source, which reads the file: last made, first gone.
    m_icons.reset();
    m_bytes.reset();
    m_file.reset();
    m_whole.reset();
    m_view = ByteView();
    m_kind = IconFileKind::kUnknown;
    m_size = 0;
    m_keepOnlyShared = false;
    m_spent = Spending{};
}

Status ShellIconFile::Open(const std::filesystem::path& path) {
    Close();
    Status status;
    m_file = RandomAccessFile::Open(path, status);
    if (!m_file) return status;
    m_bytes = std::make_unique<FileByteSource>(*m_file);
    m_size = m_file->Size();
    // The bound is inclusive: a file of exactly 64 KiB is still fetched in one read.
    if (m_size <= kReadAtOnceBytes) m_bytes->Prefetch(0, m_size);
    m_kind = DetectIconFileKind(*m_bytes);
    // Whole-read kinds are parsed from m_view; other kinds leave m_view empty and read piecewise
    // through m_bytes.
    if (IsReadWhole(m_kind)) {
        if (m_size > kMaxWholeFileBytes) return Status::Error("file too large");
        const auto size = static_cast<std::size_t>(m_size);
        // Not zero-filled first: every byte is read below, or the file is refused.
        m_whole.reset(new std::uint8_t[size]);
        const bool read = m_bytes->ReadAt(0, size, m_whole.get());
        // Checked before the read result, so a file that shrank reports kUnreadable with
        // kFileShrankReason rather than the generic read failure.
        if (Status s = ShrinkStatus(); !s) return s;
        if (!read) return Status::Error("file could not be read");
        m_view = ByteView(m_whole.get(), size);
    }
    status = Index();
    if (Status s = ShrinkStatus(); !s) return s;
    return status;
}

Status ShellIconFile::OpenBytes(ByteView bytes) {
    Close();
    // OpenBytes sets m_view for every kind, and m_file stays null, so IsOpen is false and
    // ShrinkStatus is always Ok.
    m_view = bytes;
    m_bytes = std::make_unique<MemoryByteSource>(bytes);
    m_size = bytes.Size();
    m_kind = DetectIconFileKind(*m_bytes);
    return Index();
}

Status ShellIconFile::Index() {
    m_spent.costs.bytes = ResourceAllowanceFor(*m_bytes);
    // The pixel budget grows linearly with size: the base allowance plus the per-byte rate times
    // m_size.
    m_spent.costs.pixels =
        PixelBudget(kMaxDecodedPixelsPerFile + kDecodedPixelsPerFileByte * m_size);
    return OpenIconContainer(m_kind, m_view, *m_bytes, m_icons);
}

bool ShellIconFile::Usable() const {
    // Once any read sees the file shorter, every later call fails as though the file held no
    // icons.
    return m_icons != nullptr && !(m_file && m_file->Shrank());
}

Status ShellIconFile::ShrinkStatus() const {
    if (m_file && m_file->Shrank())
        return Status::Error(StatusCode::kUnreadable, kFileShrankReason);
    return Status::Ok();
}

int ShellIconFile::IconCount() const {
    return Usable() ? m_icons->Count() : 0;
}

Status ShellIconFile::IconGroupAt(int index, IconGroup& out) const {
    // Cleared first so a failure never leaves an earlier group in out.
    out = IconGroup{};
    if (!Usable()) return Status::Error("file holds no icons");
    Status status = m_icons->Group(index, m_spent.costs, out);
    if (Status s = ShrinkStatus(); !s) return s;
    return status;
}

Status ShellIconFile::ExtractIcon(int index, int cx, int cy, LoadedIcon& out) const {
    out = LoadedIcon{};
    if (!Usable()) return Status::Error("file holds no icons");
    // Only groups the file's tables can name twice are worth keeping.
    const std::optional<GroupBytes> group = m_icons->BytesOf(index);
    // When BytesOf gives nothing, the key holds empty GroupBytes but is neither looked up nor
    // stored.
    const LoadedIconCache::Key key{group.value_or(GroupBytes{}), cx, cy};
    if (group) {
        if (const LoadedIcon* kept = m_spent.loaded.Find(key)) {
            // A cache hit is a copy and spends none of the file's allowance.
            out = *kept;
            return Status::Ok();
        }
    }
    Status status = m_icons->Load(index, cx, cy, m_spent.costs, out);
    if (Status s = ShrinkStatus(); !s) {
        // Cleared so the caller never receives an icon decoded from bytes that changed underneath.
        out = LoadedIcon{};
        return s;
    }
    // Only successful loads are remembered; after KeepOnlySharedIcons, only groups whose bytes
    // another group also names.
    if (status && group && (!m_keepOnlyShared || m_spent.loaded.IsShared(*m_icons, *group)))
        m_spent.loaded.Remember(key, out);
    return status;
}

Status ShellIconFile::ReadAll(IconResources& out) const {
    out = IconResources{};
    out.kind = m_kind;
    if (!Usable()) return Status::Error("file holds no icons");
    Status status = m_icons->ReadAll(m_spent.costs, out);
    if (Status s = ShrinkStatus(); !s) {
        // The kind survives the reset so callers can still tell what the file was.
        out = IconResources{};
        out.kind = m_kind;
        return s;
    }
    return status;
}

const AniFile& ShellIconFile::Animation() const {
    static const AniFile kNone;
    // The concrete container type decides; other kinds get a static empty value that lives as long
    // as the program.
    const auto* ani = dynamic_cast<const AniContainer*>(m_icons.get());
    return ani != nullptr ? ani->Animation() : kNone;
}

const std::vector<XcursorImage>& ShellIconFile::XcursorImages() const {
    static const std::vector<XcursorImage> kNone;
    const auto* xcursor = dynamic_cast<const XcursorContainer*>(m_icons.get());
    return xcursor != nullptr ? xcursor->Images() : kNone;
}

int ExtractIconCount(const std::filesystem::path& path) {
    ShellIconFile file;
    // Open's status is not needed: IconCount gives 0 whenever no container was opened.
    file.Open(path);
    return file.IconCount();
}

Status ExtractIconEx(const std::filesystem::path& path, int index, int cx, int cy,
                     LoadedIcon& out) {
    ShellIconFile file;
    Status status = file.Open(path);
    if (!status) {
        out = LoadedIcon{};
        return status;
    }
    return file.ExtractIcon(index, cx, cy, out);
}

Status ReadIconResources(const std::filesystem::path& path, IconResources& out) {
    ShellIconFile file;
    Status status = file.Open(path);
    if (!status) {
        out = IconResources{};
        // Kind stays kUnknown when the file itself could not be opened, since Close reset it.
        out.kind = file.Kind();
        return status;
    }
    return file.ReadAll(out);
}

Status ReadIconResources(const std::filesystem::path& path, std::vector<IconGroup>& iconGroups,
                         std::vector<IconGroup>& cursorGroups,
                         std::vector<std::vector<std::uint8_t>>* aniCursors) {
    IconResources all;
    Status status = ReadIconResources(path, all);
    // Moved even on failure, so the caller gets whatever ReadIconResources left, possibly empty
    // groups.
    iconGroups = std::move(all.iconGroups);
    cursorGroups = std::move(all.cursorGroups);
    if (aniCursors != nullptr) *aniCursors = std::move(all.aniCursors);
    return status;
}

}  // namespace glora
