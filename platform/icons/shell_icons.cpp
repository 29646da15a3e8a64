#include "platform/icons/shell_icons.h"

#include <algorithm>
#include <utility>

#include "platform/icons/icon_file.h"
#include "platform/icons/ne_resources.h"
#include "platform/icons/pe_resources.h"

namespace glora {
namespace {

// .ico, .cur and .ani files larger than this are not icon files.
constexpr std::uint64_t kMaxWholeFileBytes = 64ull << 20;
// What the icons kept for a second call on one file may take.
constexpr std::uint64_t kMaxRememberedBytes = 16ull << 20;
// Files up to this size are read with one system call, whatever they are: cheaper than the
// header, tree and payload reads they would cost piecewise.
constexpr std::uint64_t kReadAtOnceBytes = 64u << 10;

}  // namespace

const char* IconFileKindName(IconFileKind kind) {
    switch (kind) {
        case IconFileKind::kIcon:
            return "ico";
        case IconFileKind::kCursor:
            return "cur";
        case IconFileKind::kAnimatedCursor:
            return "ani";
        case IconFileKind::kPe:
            return "pe";
        case IconFileKind::kNe:
            return "ne";
        case IconFileKind::kDos:
            return "dos";
        case IconFileKind::kXcursor:
            return "xcursor";
        case IconFileKind::kUnknown:
            break;
    }
    return "unknown";
}

IconFileKind DetectIconFileKind(const ByteSource& bytes) {
    const auto head = bytes.ReadClipped(0, 64);
    const ByteView view(head.data(), head.size());
    if (head.size() >= 2 && head[0] == 'M' && head[1] == 'Z') {
        const auto next = bytes.U32(0x3C);
        if (!next) return IconFileKind::kDos;
        if (bytes.U32(*next) == 0x00004550u) return IconFileKind::kPe;
        if (bytes.U16(*next) == 0x454E) return IconFileKind::kNe;
        return IconFileKind::kDos;
    }
    if (LooksLikeAniFile(view)) return IconFileKind::kAnimatedCursor;
    if (LooksLikeXcursor(view)) return IconFileKind::kXcursor;
    if (LooksLikeIconFile(view)) return head[2] == 2 ? IconFileKind::kCursor : IconFileKind::kIcon;
    return IconFileKind::kUnknown;
}

Status ShellIconFile::Open(const std::filesystem::path& path) {
    *this = ShellIconFile{};
    Status status;
    m_file = RandomAccessFile::Open(path, status);
    if (!m_file) return status;
    m_bytes = std::make_unique<FileByteSource>(*m_file);
    StartAllowances(m_file->Size());
    if (m_file->Size() <= kReadAtOnceBytes) m_bytes->Prefetch(0, m_file->Size());
    m_kind = DetectIconFileKind(*m_bytes);
    if (m_kind == IconFileKind::kIcon || m_kind == IconFileKind::kCursor ||
        m_kind == IconFileKind::kAnimatedCursor || m_kind == IconFileKind::kXcursor) {
        if (m_file->Size() > kMaxWholeFileBytes) return Status::Error("file too large");
        const auto size = static_cast<std::size_t>(m_file->Size());
        // Not zero-filled first: every byte is read below, or the file is refused.
        m_whole.reset(new std::uint8_t[size]);
        const bool read = m_bytes->ReadAt(0, size, m_whole.get());
        if (Status s = ShrinkStatus(); !s) return s;
        if (!read) return Status::Error("file could not be read");
        m_view = ByteView(m_whole.get(), size);
    }
    status = Index();
    if (Status s = ShrinkStatus(); !s) return s;
    return status;
}

Status ShellIconFile::ShrinkStatus() const {
    if (m_file && m_file->Shrank()) {
        m_usable = false;
        return Status::Error(StatusCode::kUnreadable, kFileShrankReason);
    }
    return Status::Ok();
}

Status ShellIconFile::OpenBytes(ByteView bytes) {
    *this = ShellIconFile{};
    m_view = bytes;
    m_bytes = std::make_unique<MemoryByteSource>(bytes);
    StartAllowances(bytes.Size());
    m_kind = DetectIconFileKind(*m_bytes);
    return Index();
}

void ShellIconFile::StartAllowances(std::uint64_t size) {
    m_size = size;
    m_allowance = ResourceAllowanceFor(*m_bytes);
    m_pixels = PixelBudget(kMaxDecodedPixelsPerFile + kDecodedPixelsPerFileByte * size);
}

Status ShellIconFile::Index() {
    Status status;
    switch (m_kind) {
        case IconFileKind::kIcon:
        case IconFileKind::kCursor:
            // In place: the whole file is held as long as the group, and drawing an icon then
            // copies no payload. ReadAll copies what it hands out.
            status = ReadIconFileInPlace(m_view, m_iconFile);
            if (status && m_iconFile.entries.empty()) status = Status::Error("no images");
            break;
        case IconFileKind::kAnimatedCursor:
            status = ParseAniFile(m_view, m_ani);
            if (status && m_ani.frames.empty()) status = Status::Error("no frames");
            break;
        case IconFileKind::kPe:
            status = IndexPeResources(*m_bytes, m_index);
            break;
        case IconFileKind::kNe:
            status = IndexNeResources(*m_bytes, m_index);
            break;
        case IconFileKind::kDos:
            status = Status::Error("DOS program without resources");
            break;
        case IconFileKind::kXcursor:
            status = ReadXcursor(m_view, m_xcursor);
            m_xcursorStills = XcursorStillImages(m_xcursor);
            break;
        case IconFileKind::kUnknown:
            status = Status::Error("not an icon, cursor or program file");
    }
    m_usable = status.ok;
    return status;
}

int ShellIconFile::IconCount() const {
    if (!m_usable) return 0;
    switch (m_kind) {
        case IconFileKind::kIcon:
        case IconFileKind::kCursor:
            return 1;
        case IconFileKind::kAnimatedCursor:
            return static_cast<int>(m_ani.steps.empty() ? m_ani.frames.size() : m_ani.steps.size());
        case IconFileKind::kPe:
        case IconFileKind::kNe:
            return static_cast<int>(m_index.iconGroups.size());
        case IconFileKind::kXcursor:
            return static_cast<int>(m_xcursorStills.size());
        default:
            return 0;
    }
}

const ResourceRef* ShellIconFile::GroupRef(int index) const {
    if (index >= 0) {
        if (static_cast<std::size_t>(index) < m_index.iconGroups.size())
            return &m_index.iconGroups[static_cast<std::size_t>(index)];
        return nullptr;
    }
    const std::int64_t id = -static_cast<std::int64_t>(index);
    for (const ResourceRef& group : m_index.iconGroups) {
        if (group.id == id) return &group;
    }
    return nullptr;
}

Status ShellIconFile::StepFrame(int index, const IconGroup*& frame) const {
    if (index < 0 || index >= IconCount()) return Status::Error("no such step");
    const std::size_t i = static_cast<std::size_t>(index);
    const int number = m_ani.steps.empty() ? index : m_ani.steps[i].frame;
    if (number < 0 || static_cast<std::size_t>(number) >= m_ani.frames.size())
        return Status::Error("no such frame");
    frame = &m_ani.frames[static_cast<std::size_t>(number)];
    return Status::Ok();
}

Status ShellIconFile::IconGroupAt(int index, IconGroup& out) const {
    out = IconGroup{};
    if (!m_usable) return Status::Error("file holds no icons");
    switch (m_kind) {
        case IconFileKind::kIcon:
        case IconFileKind::kCursor:
            if (index != 0) return Status::Error("no such icon");
            out = m_iconFile;
            return Status::Ok();
        case IconFileKind::kAnimatedCursor: {
            const IconGroup* frame = nullptr;
            if (Status st = StepFrame(index, frame); !st) return st;
            out = *frame;
            return Status::Ok();
        }
        case IconFileKind::kPe:
        case IconFileKind::kNe: {
            const ResourceRef* ref = GroupRef(index);
            if (ref == nullptr) return Status::Error("no such icon");
            Status status = LoadResourceGroup(*m_bytes, m_index, *ref, false, m_allowance, out,
                                              /*onePerImage=*/true);
            if (Status s = ShrinkStatus(); !s) return s;
            if (status && out.entries.empty())
                return Status::Error("icon group holds no readable images");
            return status;
        }
        default:
            return Status::Error("file holds no icons");
    }
}

Status ShellIconFile::ExtractIcon(int index, int cx, int cy, LoadedIcon& out) const {
    out = LoadedIcon{};
    if (!m_usable) return Status::Error("file holds no icons");
    switch (m_kind) {
        case IconFileKind::kIcon:
        case IconFileKind::kCursor:
            if (index != 0) return Status::Error("no such icon");
            return LoadIconFromGroup(m_iconFile, cx, cy, out);
        case IconFileKind::kAnimatedCursor: {
            const IconGroup* frame = nullptr;
            if (Status st = StepFrame(index, frame); !st) return st;
            return LoadIconFromGroup(*frame, cx, cy, out);
        }
        case IconFileKind::kXcursor:
            if (index < 0 || index >= IconCount()) return Status::Error("no such size");
            return LoadXcursorImage(m_xcursor[m_xcursorStills[static_cast<std::size_t>(index)]], cx,
                                    cy, m_pixels, out);
        case IconFileKind::kPe:
        case IconFileKind::kNe: {
            const ResourceRef* ref = GroupRef(index);
            if (ref == nullptr) return Status::Error("no such icon");
            const LoadedKey key{ref->fileOffset, ref->size, cx, cy};
            if (auto it = m_loaded.find(key); it != m_loaded.end()) {
                out = it->second;
                return Status::Ok();
            }
            IconGroup group;
            Status status = LoadResourceGroup(*m_bytes, m_index, *ref, false, m_allowance, group,
                                              /*onePerImage=*/true);
            if (Status s = ShrinkStatus(); !s) return s;
            if (!status) return status;
            if (group.entries.empty()) return Status::Error("icon group holds no readable images");
            status = LoadIconFromGroup(group, cx, cy, out, m_pixels);
            if (Status s = ShrinkStatus(); !s) {
                out = LoadedIcon{};
                return s;
            }
            if (status && (!m_keepOnlyShared || IsSharedGroup(*ref))) Remember(key, out);
            return status;
        }
        default:
            return Status::Error("file holds no icons");
    }
}

bool ShellIconFile::IsSharedGroup(const ResourceRef& ref) const {
    if (!m_sharedKnown) {
        // The group bytes named more than once, sorted, found once per file.
        std::vector<std::pair<std::uint64_t, std::uint64_t>> all;
        all.reserve(m_index.iconGroups.size());
        for (const ResourceRef& group : m_index.iconGroups)
            all.emplace_back(group.fileOffset, group.size);
        std::sort(all.begin(), all.end());
        for (std::size_t i = 1; i < all.size(); ++i) {
            if (all[i] == all[i - 1] && (m_sharedGroups.empty() || m_sharedGroups.back() != all[i]))
                m_sharedGroups.push_back(all[i]);
        }
        m_sharedKnown = true;
    }
    return std::binary_search(m_sharedGroups.begin(), m_sharedGroups.end(),
                              std::make_pair(ref.fileOffset, ref.size));
}

void ShellIconFile::Remember(const LoadedKey& key, const LoadedIcon& icon) const {
    std::uint64_t bytes = 0;
    for (const LoadedFrame& frame : icon.frames) {
        bytes += static_cast<std::uint64_t>(frame.image.width) * frame.image.height * 16;
    }
    if (bytes > kMaxRememberedBytes) return;
    if (m_loadedBytes + bytes > kMaxRememberedBytes) {
        m_loaded.clear();
        m_loadedBytes = 0;
    }
    m_loaded.emplace(key, icon);
    m_loadedBytes += bytes;
}

Status ShellIconFile::ReadAll(IconResources& out) const {
    out = IconResources{};
    out.kind = m_kind;
    if (!m_usable) return Status::Error("file holds no icons");
    switch (m_kind) {
        case IconFileKind::kIcon:
        case IconFileKind::kCursor: {
            // The groups handed out own their payloads (they may outlive this file), copied
            // within the file's copy allowance.
            IconGroup group;
            if (Status s = ParseIconFile(m_view, group); !s) return s;
            (m_kind == IconFileKind::kIcon ? out.iconGroups : out.cursorGroups)
                .push_back(std::move(group));
            break;
        }
        case IconFileKind::kAnimatedCursor:
            out.aniCursors.emplace_back(m_view.Span().begin(), m_view.Span().end());
            break;
        case IconFileKind::kPe:
        case IconFileKind::kNe: {
            ProgramIcons icons;
            LoadAllResourceGroups(*m_bytes, m_index, icons, m_allowance);
            if (Status s = ShrinkStatus(); !s) {
                out = IconResources{};
                out.kind = m_kind;
                return s;
            }
            out.iconGroups = std::move(icons.iconGroups);
            out.cursorGroups = std::move(icons.cursorGroups);
            out.aniCursors = std::move(icons.aniCursors);
            break;
        }
        case IconFileKind::kXcursor:
            return Status::Error("a Linux cursor holds no Windows icon groups");
        default:
            return Status::Error("file holds no icons");
    }
    return Status::Ok();
}

int ExtractIconCount(const std::filesystem::path& path) {
    ShellIconFile file;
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
    iconGroups = std::move(all.iconGroups);
    cursorGroups = std::move(all.cursorGroups);
    if (aniCursors != nullptr) *aniCursors = std::move(all.aniCursors);
    return status;
}

}  // namespace glora
