#include "explorer/model/found_icon_commands.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <iterator>
#include <optional>
#include <system_error>

#include "codec/alpha_icon_writer.h"
#include "codec/ani_writer.h"
#include "codec/export_picture.h"
#include "codec/icon_writer.h"
#include "codec/palettes.h"
#include "codec/png_writer.h"
#include "codec/xcursor_to_cursor.h"
#include "explorer/model/file_icons.h"
#include "explorer/model/group_file.h"
#include "explorer/model/linux_cursor_files.h"
#include "explorer/model/output_names.h"
#include "platform/icons/shell_icons.h"
#include "platform/io/atomic_file.h"
#include "platform/io/file_bytes.h"

namespace glora {

SaveKind SaveKindOfPath(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::size_t i = 0; i < std::size(kSaveExtensions); ++i) {
        if (ext == kSaveExtensions[i]) return static_cast<SaveKind>(i);
    }
    return SaveKind::kNone;
}

std::filesystem::path WithFilterExtension(const std::filesystem::path& path, int filterIndex) {
    if (!path.extension().empty() || filterIndex < 0 ||
        filterIndex >= static_cast<int>(std::size(kSaveExtensions))) {
        return path;
    }
    std::filesystem::path out = path;
    out += kSaveExtensions[filterIndex];
    return out;
}

FileDialogOptions SaveDialogOptions() {
    FileDialogOptions options;
    options.Save = true;
    options.TitleText = kTextSaveTitle;
    options.Filters = {
        {"Windows Icon (*.ico)", "*.ico"},   {"Windows Bitmap (*.bmp)", "*.bmp"},
        {"Compuserve GIF (*.gif)", "*.gif"}, {"Windows Cursor (*.cur)", "*.cur"},
        {"PNG Picture (*.png)", "*.png"},    {"Windows Animated Cursor (*.ani)", "*.ani"}};
    // No default extension: a bare name takes the chosen filter's (WithFilterExtension).
    options.PathMustExist = true;
    options.AskBeforeOverwrite = true;
    return options;
}

std::filesystem::path EditFileName(const std::filesystem::path& folder, const IconTag& tag) {
    static std::atomic<unsigned> serial{0};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string unique =
        std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) + '-' +
        std::to_string(::getpid()) + '-' + std::to_string(serial++);
    return folder / (SafeFileStem(tag.path.filename().string()) + '_' + std::to_string(tag.index) +
                     '_' + unique + ".ico");
}

namespace {

// The writers follow a link at the target and replace the file it names; a save of a found icon
// is never meant to reach elsewhere, so a link is refused here. A read-only file, a folder and
// the like are refused by the atomic writer itself.
Status CheckTarget(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) {
        return Status::Error("the name is a link");
    }
    return Status::Ok();
}

}  // namespace

Status FoundIconCommands::WritePlanes(SaveKind kind, const Surface& mask, const Surface& color,
                                      const std::filesystem::path& path, const AlphaImage* alpha) {
    if (Status st = CheckTarget(path); !st) return st;
    Status error;
    if (alpha != nullptr && alpha->HasSoftEdges()) {
        if (kind == SaveKind::kIcon) return SaveEncodedIcon(EncodeAlphaIconFile(*alpha), path);
        if (kind == SaveKind::kCursor) {
            return SaveEncodedIcon(
                EncodeAlphaCursorFile(*alpha, m_codec.HotSpotX, m_codec.HotSpotY), path);
        }
    }
    switch (kind) {
        case SaveKind::kIcon:
            if (!SaveIconFile(m_codec, mask, color, NeededColorCount(color), path, &error)) {
                return error.ok ? Status::Error("cannot write the file") : error;
            }
            return Status::Ok();
        case SaveKind::kCursor:
            if (!SaveCursorFile(m_codec, mask, color, NeededColorCount(color), path, &error)) {
                return error.ok ? Status::Error("cannot write the file") : error;
            }
            return Status::Ok();
        case SaveKind::kBitmap:
            return ExportBitmapFile(mask, color, path);
        case SaveKind::kGif:
            return ExportGifFile(m_gif, mask, color, path);
        case SaveKind::kPng:
            return SavePngFile(
                alpha != nullptr && !alpha->Empty() ? *alpha : AlphaImageOfPlanes(mask, color),
                path);
        case SaveKind::kAni:
            return Status::Error("only an animated or Linux cursor is saved as .ani");
        case SaveKind::kNone:
            break;
    }
    return Status::Error("not a kind of file that can be saved");
}

Status FoundIconCommands::WriteIcon(const IconTag& tag, int size,
                                    const std::filesystem::path& path) {
    Surface mask, color;
    AlphaImage alpha;
    if (Status st = RenderTaggedIcon(tag, size, mask, color, &alpha); !st) return st;
    return WritePlanes(SaveKind::kIcon, mask, color, path, &alpha);
}

Status FoundIconCommands::WriteOriginal(const IconTag& tag, const std::filesystem::path& path) {
    if (Status st = CheckTagFile(tag); !st) return st;
    if (Status st = CheckTarget(path); !st) return st;
    ShellIconFile file;
    if (Status st = file.Open(tag.path); !st) return st;
    std::vector<std::uint8_t> bytes;
    if (tag.animated) {
        // The steps of an animated cursor belong to one file: it goes out whole.
        if (Status st = ReadFileBytes(tag.path, bytes); !st) return st;
    } else {
        IconResources all;
        if (Status st = file.ReadAll(all); !st) return st;
        // A cursor file's one picture is its cursor group; elsewhere index n is the n-th icon
        // group.
        const std::vector<IconGroup>& groups =
            file.Kind() == IconFileKind::kCursor ? all.cursorGroups : all.iconGroups;
        if (tag.index < 0 || static_cast<std::size_t>(tag.index) >= groups.size()) {
            return Status::Error("the file no longer holds this icon");
        }
        bytes = EncodeGroupFile(groups[static_cast<std::size_t>(tag.index)],
                                file.Kind() == IconFileKind::kNe);
    }
    if (bytes.empty()) return Status::Error("the icon holds no readable images");
    return WriteFileAtomically(path, bytes);
}

Status FoundIconCommands::WriteLinuxCursor(const IconTag& tag, SaveKind kind,
                                           const std::filesystem::path& path) {
    if (Status st = CheckTagFile(tag); !st) return st;
    if (Status st = CheckTarget(path); !st) return st;
    ShellIconFile file;
    if (Status st = file.Open(tag.path); !st) return st;
    const WindowsCursorKind target = kind == SaveKind::kAni      ? WindowsCursorKind::kAnimated
                                     : kind == SaveKind::kCursor ? WindowsCursorKind::kCursor
                                                                 : WindowsCursorKind::kIcon;
    std::vector<std::uint8_t> bytes;
    if (Status st = EncodeXcursorAsWindows(file.XcursorImages(), target,
                                           AniTitleForPath(path.string()), std::nullopt, bytes);
        !st) {
        return st;
    }
    return WriteFileAtomically(path, bytes);
}

void FoundIconCommands::Failed(const std::filesystem::path& path, const std::string& reason) {
    if (m_deps.messages == nullptr) return;
    std::string suffix = "\n\n" + path.string();
    if (!reason.empty()) suffix += ": " + reason;
    m_deps.messages->ShowMessage(kTextSaveFailed, suffix, MessageIcon::kStop);
}

bool FoundIconCommands::Render(const IconTag& tag, int size, Surface& mask, Surface& color,
                               AlphaImage& alpha) {
    if (Status st = RenderTaggedIcon(tag, size, mask, color, &alpha); !st) {
        Failed(tag.path, st.reason);
        return false;
    }
    return true;
}

bool FoundIconCommands::SaveIcon(const IconTag& tag, int size) {
    Surface mask, color;
    AlphaImage alpha;
    if (!Render(tag, size, mask, color, alpha) || m_deps.dialog == nullptr) return false;
    const FileDialogResult chosen = m_deps.dialog->Show(SaveDialogOptions());
    if (!chosen.Ok) return false;
    const std::filesystem::path path = WithFilterExtension(chosen.Path, chosen.FilterIndex);
    const SaveKind kind = SaveKindOfPath(path);
    // Another ending names no kind the dialog offers: nothing is written.
    if (kind == SaveKind::kNone) return false;
    const bool whole =
        kind == SaveKind::kCursor || kind == SaveKind::kAni || kind == SaveKind::kIcon;
    if (whole && IsXcursorFile(tag.path)) {
        if (Status st = WriteLinuxCursor(tag, kind, path); !st) {
            Failed(path, st.reason);
            return false;
        }
        return true;
    }
    if (kind == SaveKind::kAni && tag.animated) {
        // An animated cursor's steps belong to its file, which goes out whole.
        if (Status st = WriteOriginal(tag, path); !st) {
            Failed(path, st.reason);
            return false;
        }
        return true;
    }
    if (kind == SaveKind::kCursor) {
        std::int16_t x = m_codec.HotSpotX, y = m_codec.HotSpotY;
        if (m_deps.hotSpot == nullptr ||
            !m_deps.hotSpot->ChooseHotSpot(mask, color, size - 1, x, y)) {
            return false;
        }
        m_codec.HotSpotX = static_cast<std::int16_t>(std::clamp<int>(x, 0, size - 1));
        m_codec.HotSpotY = static_cast<std::int16_t>(std::clamp<int>(y, 0, size - 1));
    }
    if (Status st = WritePlanes(kind, mask, color, path, &alpha); !st) {
        Failed(path, st.reason);
        return false;
    }
    return true;
}

bool FoundIconCommands::EditIcon(const IconTag& tag, int size) {
    Surface mask, color;
    AlphaImage alpha;
    if (!Render(tag, size, mask, color, alpha)) return false;
    std::error_code ec;
    std::filesystem::create_directories(m_deps.editFolder, ec);
    std::filesystem::permissions(m_deps.editFolder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ec);
    const std::filesystem::path path = EditFileName(m_deps.editFolder, tag);
    if (Status st = WritePlanes(SaveKind::kIcon, mask, color, path, &alpha); !st) {
        Failed(path, st.reason);
        return false;
    }
    if (m_deps.launcher == nullptr) return false;
    if (Status st = m_deps.launcher->StartProgram(m_deps.editorProgram, {path.string()}); !st) {
        if (m_deps.messages != nullptr) {
            m_deps.messages->ShowPlainMessage(m_deps.editorProgram.string() + ": " + st.reason,
                                              MessageIcon::kStop);
        }
        return false;
    }
    return true;
}

}  // namespace glora
