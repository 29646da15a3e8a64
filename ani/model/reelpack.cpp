/*
 * Implements the ANI builder's commands on its frame list. Edits to the list or the interval set
 * the unsaved mark. Save and ExportLinuxCursor both go through ReadContent, which checks the
 * interval, reads every frame into memory and asks about unlike frames before any file dialog
 * opens. The whole file is then encoded at once and written through BuilderSaveFlow, and MayExit
 * hands that flow Save as the way to save before leaving.
 */
#include "ani/model/reelpack.h"

#include <utility>

#include "ani/model/cursor_frame.h"
#include "ani/model/frame_shapes.h"
#include "codec/ani_writer.h"
#include "codec/xcursor_export.h"
#include "common/file_types.h"
#include "common/linux_cursor_dialog.h"

namespace glora {
namespace {

bool EndsInCur(std::string_view path) {
    // The check is case-sensitive and needs no dot: "c.CUR" is skipped, while any name ending in
    // "cur" is tried.
    return path.size() >= 3 && path.substr(path.size() - 3) == "cur";
}

}  // namespace

FileDialogOptions SaveAniDialogOptions() {
    return SaveOneKindOptions(kTextSaveAniTitle, AnimatedCursorFilter(), ".ani");
}

Reelpack::Reelpack(BuilderDialogs dialogs, MessageSink& messages)
    : m_dialogs(dialogs),
      m_saveFlow(dialogs, SaveAniDialogOptions(), {kTextLeaveUnsavedAni, kTextSaveAniFailed, " "}),
      m_messages(messages) {}

void Reelpack::AddFrame() {
    const std::string path = m_dialogs.Open.OpenImage(kTextAddFrameTitle);
    if (path.empty()) return;
    // The new frame is selected only when it was really appended; a refused file leaves the
    // selection alone.
    if (AddFramePath(path)) Select(static_cast<int>(m_frames.size()) - 1);
}

bool Reelpack::AddFramePath(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    // The file is checked here but not kept: ReadContent reads every frame again at save time,
    // because a file may change or vanish in between.
    if (Status st = ReadCursorFrame(path, bytes); !st) {
        m_messages.ShowMessage(kTextNotACursor, "\n\n" + path + ": " + st.reason,
                               MessageIcon::kStop);
        return false;
    }
    m_frames.push_back(path);
    m_dirty = true;
    return true;
}

void Reelpack::DropFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        // Each refused cursor shows its own message; files with other names are skipped silently.
        if (EndsInCur(path)) AddFramePath(path);
    }
    // The first frame is selected whenever the list has any frames, even if none of the dropped
    // files was added.
    if (!m_frames.empty()) Select(0);
}

void Reelpack::Select(int index) {
    // Any index out of range, including -1, means no selection.
    m_selected = (index >= 0 && index < static_cast<int>(m_frames.size())) ? index : -1;
}

void Reelpack::DeleteFrame() {
    if (m_selected < 0) return;
    const int position = m_selected;
    m_frames.erase(m_frames.begin() + position);
    // Deleting the last frame clears the unsaved mark, since an empty list has nothing to save.
    m_dirty = !m_frames.empty();
    // Deleting frame 0 passes -1, so no frame stays selected.
    Select(position - 1);
}

void Reelpack::Swap(int a, int b) {
    // Both indices must be in range; MoveUp and MoveDown check this before calling.
    std::swap(m_frames[static_cast<std::size_t>(a)], m_frames[static_cast<std::size_t>(b)]);
    // The selection follows the moved frame to its new place.
    m_selected = b;
    m_dirty = true;
}

void Reelpack::MoveUp() {
    if (m_selected > 0) Swap(m_selected, m_selected - 1);
}

void Reelpack::MoveDown() {
    if (m_selected >= 0 && m_selected + 1 < static_cast<int>(m_frames.size())) {
        Swap(m_selected, m_selected + 1);
    }
}

void Reelpack::SetIntervalText(std::string text) {
    // Setting the same text again leaves the unsaved mark as it is.
    if (text == m_interval) return;
    m_interval = std::move(text);
    // An interval change counts as an unsaved edit only when there are frames to save.
    if (!m_frames.empty()) m_dirty = true;
}

bool Reelpack::ReadContent(AniContent& content) {
    // An empty list stops here without a message.
    if (m_frames.empty()) return false;
    const auto interval = ParseIntervalText(m_interval);
    if (!interval) {
        m_messages.ShowMessage(kTextBadInterval, "", MessageIcon::kWarning);
        return false;
    }
    // Every frame is in memory before the target is chosen, so the target may be a frame, and
    // frames that differ are known before the user picks a name.
    content.displayRate = DisplayRateForInterval(*interval);
    std::vector<CursorShape> shapes;
    for (const std::string& path : m_frames) {
        std::vector<std::uint8_t> bytes;
        CursorShape shape;
        if (Status st = ReadCursorFrame(path, bytes, &shape); !st) {
            // A frame that cannot be read is reported with the save-failed text, so it reads like
            // any other failed save.
            const SaveFailure failure = m_saveFlow.Failed(path + ": " + st.reason);
            m_messages.ShowMessage(failure.TextNumber, failure.Suffix, MessageIcon::kStop);
            return false;
        }
        content.frames.push_back(std::move(bytes));
        shapes.push_back(shape);
    }
    if (const auto unlike = DescribeUnlikeFrames(m_frames, shapes); !unlike.empty()) {
        std::string list = "\n";
        for (const std::string& line : unlike) list += "\n" + line;
        // Any answer other than Yes, including a cancelled question, stops before the save dialog
        // opens.
        if (m_dialogs.Questions.AskYesNo(kTextFramesDifferQuestion, list) != QuestionAnswer::kYes) {
            return false;
        }
    }
    return true;
}

bool Reelpack::ExportLinuxCursor() {
    AniContent content;
    if (!ReadContent(content)) return false;
    const FileDialogResult chosen = m_dialogs.Files.Show(LinuxCursorDialogOptions());
    // A cancelled dialog or an empty name ends the export quietly.
    if (!chosen.Ok || chosen.Path.empty()) return false;
    content.title = AniTitleForPath(chosen.Path);
    const std::vector<std::uint8_t> bytes = EncodeAniFile(content);
    // An empty encoding is how EncodeAniFile reports that the frames do not fit in one file.
    if (bytes.empty()) {
        const SaveFailure failure =
            m_saveFlow.Failed(chosen.Path + ": the frames together are too large for one file");
        m_messages.ShowMessage(failure.TextNumber, failure.Suffix, MessageIcon::kStop);
        return false;
    }
    // The unsaved mark is left alone here, because exporting is not saving the list.
    return ExportXcursorFile(ByteView(bytes), chosen.Path, m_messages);
}

bool Reelpack::Save() {
    // The lambda returns false, so `return show(...)` both reports the failure and ends Save.
    auto show = [&](const SaveFailure& failure) {
        m_messages.ShowMessage(failure.TextNumber, failure.Suffix, MessageIcon::kStop);
        return false;
    };
    auto fail = [&](const std::string& why) { return show(m_saveFlow.Failed(why)); };
    AniContent content;
    if (!ReadContent(content)) return false;

    const std::string target = m_saveFlow.ChooseTarget();
    // An empty target means the save dialog was cancelled.
    if (target.empty()) return false;
    content.title = AniTitleForPath(target);
    const std::vector<std::uint8_t> bytes = EncodeAniFile(content);
    if (bytes.empty()) return fail(target + ": the frames together are too large for one file");
    // Write returns a failure only when something went wrong.
    if (const auto failure = m_saveFlow.Write(target, bytes)) return show(*failure);
    // The mark is cleared only after a complete write, so every failure before this keeps Save
    // enabled.
    m_dirty = false;
    return true;
}

bool Reelpack::MayExit() {
    // The flow decides whether to ask from the unsaved mark, and it calls Save when the user
    // agrees to save first.
    return m_saveFlow.MayLeave(m_dirty, [this] { return Save(); });
}

}  // namespace glora
