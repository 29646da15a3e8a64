/*
 * Saves and edits icons the explorer has listed. SaveIcon and EditIcon first redraw the tagged
 * icon through RenderTaggedIcon, so an unreadable source is reported before any dialog, then ask
 * for a path and hand the planes to WritePlanes. Xcursor files and animated cursors bypass the
 * planes through WriteLinuxCursor and WriteOriginal, which convert or copy the source file whole.
 * Every write first refuses a link at the target, and the tag-based writers recheck the source's
 * size and time. The cursor hot spot kept in m_codec and the last folder written persist between
 * commands.
 */
#include "explorer/model/found_icon_commands.h"

#include <algorithm>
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
#include "common/file_types.h"
#include "common/save_endings.h"
#include "explorer/model/file_icons.h"
#include "explorer/model/group_file.h"
#include "explorer/model/linux_cursor_files.h"
#include "explorer/model/output_names.h"
#include "explorer/model/source_reasons.h"
#include "platform/icons/shell_icons.h"
#include "platform/io/atomic_file.h"
#include "platform/io/file_bytes.h"

namespace glora {

// Order matters: the save dialog's filters are built from this table, so a dialog's filter index
// picks the row at the same position.
const SaveKindEntry kSaveKinds[6] = {
    {SaveKind::kIcon, ".ico", IconFilter}, {SaveKind::kBitmap, ".bmp", BitmapFilter},
    {SaveKind::kGif, ".gif", GifFilter},   {SaveKind::kCursor, ".cur", CursorFilter},
    {SaveKind::kPng, ".png", PngFilter},   {SaveKind::kAni, ".ani", AnimatedCursorFilter}};

SaveKind SaveKindOfPath(const std::filesystem::path& path) {
    const std::string ending = LowerEnding(path);
    for (const SaveKindEntry& entry : kSaveKinds) {
        if (ending == entry.ending) return entry.kind;
    }
    return SaveKind::kNone;
}

// An existing extension is kept; otherwise the chosen filter's ending is appended, e.g. "pic" with
// filter 4 becomes "pic.png"; an index outside the table leaves the path bare.
std::filesystem::path WithFilterExtension(const std::filesystem::path& path, int filterIndex) {
    if (!path.extension().empty() || filterIndex < 0 ||
        filterIndex >= static_cast<int>(std::size(kSaveKinds))) {
        return path;
    }
    std::filesystem::path out = path;
    out += kSaveKinds[filterIndex].ending;
    return out;
}

FileDialogOptions SaveDialogOptions() {
    FileDialogOptions options;
    options.Save = true;
    options.TitleText = kTextSaveTitle;
    for (const SaveKindEntry& entry : kSaveKinds) {
        options.Filters.push_back(entry.filter());
        // Filters and written endings are pushed in step, one of each per row of the table.
        options.WrittenEndings.push_back(entry.ending);
    }
    // No default extension: a bare name takes the chosen filter's (WithFilterExtension).
    options.PathMustExist = true;
    options.AskBeforeOverwrite = true;
    return options;
}

FileDialogOptions EditDialogOptions(bool cursor, const std::filesystem::path& folder) {
    FileDialogOptions options = cursor ? SaveOneKindOptions(kTextSaveTitle, CursorFilter(), ".cur")
                                       : SaveOneKindOptions(kTextSaveTitle, IconFilter(), ".ico");
    options.StartFolder = folder;
    return options;
}

namespace {

// The writers follow a link at the target and replace the file it names; a save of a found icon
// is never meant to reach elsewhere, so a link is refused here. A read-only file, a folder and
// the like are refused by the atomic writer itself.
Status CheckTarget(const std::filesystem::path& path) {
    std::error_code ec;
    // symlink_status does not follow the link, so a link at the target is caught; a path that does
    // not exist yet passes.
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
    // Soft edges take priority over the planes for icons and cursors only; the cursor gets the hot
    // spot currently held in m_codec.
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
                // A writer can fail without filling in a reason, in which case error still reads
                // ok and a plain message stands in.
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
            // A non-empty alpha image is written as is; otherwise transparency is rebuilt from the
            // two planes.
            return SavePngFile(
                alpha != nullptr && !alpha->Empty() ? *alpha : AlphaImageOfPlanes(mask, color),
                path);
        case SaveKind::kAni:
            // An .ani is built only from a source file, never from drawn planes, so SaveIcon
            // routes that kind elsewhere first.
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
    // Always a one-image icon whatever the source kind, with alpha kept when the source frame had
    // it at this size.
    return WritePlanes(SaveKind::kIcon, mask, color, path, &alpha);
}

Status FoundIconCommands::WriteOriginal(const IconTag& tag, const std::filesystem::path& path) {
    if (Status st = CheckTagSource(tag); !st) return st;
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
        // Index n picks the n-th group from the freshly read file; a file that shrank is reported
        // as changed, e.g. index 3 with three groups fails.
        if (tag.index < 0 || static_cast<std::size_t>(tag.index) >= groups.size()) {
            return Status::Error(StatusCode::kChanged, "the file no longer holds this icon");
        }
        // The group is encoded again as a file of its own, with the flag set when the source file
        // is of the NE kind.
        bytes = EncodeGroupFile(groups[static_cast<std::size_t>(tag.index)],
                                file.Kind() == IconFileKind::kNe);
    }
    // An empty encoding means there is nothing to copy, and no file is written.
    if (bytes.empty()) return Status::Error("the icon holds no readable images");
    return WriteFileAtomically(path, bytes);
}

Status FoundIconCommands::WriteLinuxCursor(const IconTag& tag, SaveKind kind,
                                           const std::filesystem::path& path) {
    if (Status st = CheckTagSource(tag); !st) return st;
    if (Status st = CheckTarget(path); !st) return st;
    ShellIconFile file;
    if (Status st = file.Open(tag.path); !st) return st;
    // .ani maps to an animated cursor and .cur to a cursor; every other kind, in practice .ico
    // from SaveIcon, becomes an icon.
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

std::string FoundIconCommands::SourceFailure(const std::filesystem::path& path,
                                             const Status& status) const {
    std::string reason = status.reason;
    if (m_deps.language != nullptr) {
        // A status code with its own language text (a non-zero id) replaces the model's reason;
        // otherwise status.reason stays.
        if (const int text = SourceReasonText(status.Code()); text != 0) {
            reason = LangText(*m_deps.language, text);
        }
    }
    // An empty reason leaves just the path, with no trailing colon.
    return path.string() + (reason.empty() ? "" : ": " + reason);
}

void FoundIconCommands::Failed(const std::filesystem::path& path, const Status& status) {
    // Without a message sink a failure stays silent; callers still get false.
    if (m_deps.messages == nullptr) return;
    // The path and reason follow the save-failed text after a blank line.
    std::string suffix = "\n\n" + path.string();
    if (!status.reason.empty()) suffix += ": " + status.reason;
    m_deps.messages->ShowMessage(kTextSaveFailed, suffix, MessageIcon::kStop);
}

bool FoundIconCommands::Render(const IconTag& tag, int size, Surface& mask, Surface& color,
                               AlphaImage& alpha, CursorSpot* cursor) {
    if (Status st = RenderTaggedIcon(tag, size, mask, color, &alpha, cursor); !st) {
        if (m_deps.messages != nullptr) {
            m_deps.messages->ShowMessage(kTextIconUnreadable, "\n\n" + SourceFailure(tag.path, st),
                                         MessageIcon::kStop);
        }
        return false;
    }
    return true;
}

bool FoundIconCommands::SaveIcon(const IconTag& tag, int size) {
    Surface mask, color;
    AlphaImage alpha;
    CursorSpot cursor;
    // Rendering happens before the dialog, so an unreadable source is reported without asking for
    // a path; no dialog means nothing is saved.
    if (!Render(tag, size, mask, color, alpha, &cursor) || m_deps.dialog == nullptr) return false;
    FileDialogOptions options = SaveDialogOptions();
    options.StartFolder = m_lastFolder;
    const FileDialogResult chosen = m_deps.dialog->Show(options);
    if (!chosen.Ok) return false;
    const std::filesystem::path path = WithFilterExtension(chosen.Path, chosen.FilterIndex);
    const SaveKind kind = SaveKindOfPath(path);
    // The dialog refuses the endings no kind writes; a name that got past it is not written.
    if (kind == SaveKind::kNone) return false;
    // Only kinds that can hold a whole cursor send an Xcursor source to the converter; bitmap, GIF
    // and PNG use the drawn planes like any icon.
    const bool whole =
        kind == SaveKind::kCursor || kind == SaveKind::kAni || kind == SaveKind::kIcon;
    if (whole && IsXcursorFile(tag.path)) {
        if (Status st = WriteLinuxCursor(tag, kind, path); !st) {
            Failed(path, st);
            return false;
        }
        return true;
    }
    if (kind == SaveKind::kAni && tag.animated) {
        // An animated cursor's steps belong to its file, which goes out whole.
        if (Status st = WriteOriginal(tag, path); !st) {
            Failed(path, st);
            return false;
        }
        return true;
    }
    // A cursor's hot spot is chosen in a dialog first: the source's own spot is offered when it is
    // a cursor, otherwise the last saved one. Cancelling, or having no hot spot dialog, writes
    // nothing.
    if (kind == SaveKind::kCursor) {
        std::int16_t x = m_codec.HotSpotX, y = m_codec.HotSpotY;
        bool chosenSpot = false;
        if (m_deps.hotSpot != nullptr && cursor.isCursor) {
            // A cursor offers its own hot spot, to keep or to change.
            x = static_cast<std::int16_t>(cursor.x);
            y = static_cast<std::int16_t>(cursor.y);
            chosenSpot = m_deps.hotSpot->ChooseOwnHotSpot(mask, color, size - 1, x, y);
        } else if (m_deps.hotSpot != nullptr) {
            chosenSpot = m_deps.hotSpot->ChooseHotSpot(mask, color, size - 1, x, y);
        }
        if (!chosenSpot) return false;
        // The chosen spot is clamped into the picture and kept for later saves, e.g. x 50 at size
        // 32 becomes 31.
        m_codec.HotSpotX = static_cast<std::int16_t>(std::clamp<int>(x, 0, size - 1));
        m_codec.HotSpotY = static_cast<std::int16_t>(std::clamp<int>(y, 0, size - 1));
    }
    if (Status st = WritePlanes(kind, mask, color, path, &alpha); !st) {
        Failed(path, st);
        return false;
    }
    // The next dialog starts in this folder after a successful write here.
    m_lastFolder = path.parent_path();
    return true;
}

bool FoundIconCommands::EditIcon(const IconTag& tag, int size) {
    Surface mask, color;
    AlphaImage alpha;
    CursorSpot cursor;
    if (!Render(tag, size, mask, color, alpha, &cursor) || m_deps.dialog == nullptr) return false;
    const FileDialogResult chosen =
        m_deps.dialog->Show(EditDialogOptions(cursor.isCursor, m_lastFolder));
    if (!chosen.Ok) return false;
    std::filesystem::path path = chosen.Path;
    // A bare name gets the one kind the edit dialog offered.
    if (path.extension().empty()) path += cursor.isCursor ? ".cur" : ".ico";
    Status st;
    if (cursor.isCursor) {
        // The editor gets the cursor with its own hot spot; the hot spot the explorer offers for
        // the next cursor saved stays the user's last choice.
        const std::int16_t keptX = m_codec.HotSpotX, keptY = m_codec.HotSpotY;
        // The cursor's own hot spot is swapped in only for this write, since WritePlanes reads it
        // from m_codec; the saved choice is put back right after.
        m_codec.HotSpotX = static_cast<std::int16_t>(cursor.x);
        m_codec.HotSpotY = static_cast<std::int16_t>(cursor.y);
        st = WritePlanes(SaveKind::kCursor, mask, color, path, &alpha);
        m_codec.HotSpotX = keptX;
        m_codec.HotSpotY = keptY;
    } else {
        st = WritePlanes(SaveKind::kIcon, mask, color, path, &alpha);
    }
    // The editor is never started on a file that is not there.
    if (!st) {
        Failed(path, st);
        return false;
    }
    m_lastFolder = path.parent_path();
    // With no launcher the written file stays, but the command reports false.
    if (m_deps.launcher == nullptr) return false;
    if (Status started = m_deps.launcher->StartProgram(m_deps.editorProgram, {path.string()});
        !started) {
        if (m_deps.messages != nullptr) {
            // A launch failure names the editor program and its reason in a plain message.
            m_deps.messages->ShowPlainMessage(m_deps.editorProgram.string() + ": " + started.reason,
                                              MessageIcon::kStop);
        }
        return false;
    }
    return true;
}

}  // namespace glora
