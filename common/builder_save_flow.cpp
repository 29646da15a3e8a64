/*
 * Shared save and leave steps of the builders: ChooseTarget runs the save dialog, Write hands the
 * bytes to an atomic write and turns any failure into a note, and MayLeave asks Yes / No / Cancel
 * only for unsaved work.
 */
#include "common/builder_save_flow.h"

#include "platform/io/atomic_file.h"

namespace glora {

std::string BuilderSaveFlow::ChooseTarget() const {
    const FileDialogResult chosen = m_dialogs.Files.Show(m_saveDialog);
    return chosen.Ok ? chosen.Path : std::string();
}

std::optional<SaveFailure> BuilderSaveFlow::Write(const std::string& target,
                                                  std::span<const std::uint8_t> bytes) const {
    const Status st = WriteFileAtomically(target, bytes);
    if (st) return std::nullopt;
    // A read-only target is the user's to change: the note names it and nothing more.
    if (st.Code() == StatusCode::kReadOnly) return SaveFailure{kTextFileReadOnly, "\n\n" + target};
    // Any other failure uses the builder's generic text, with the target and the status reason
    // after its separator.
    return Failed(target + ": " + st.reason);
}

SaveFailure BuilderSaveFlow::Failed(std::string_view why) const {
    return SaveFailure{m_texts.SaveFailed, m_texts.FailureSeparator + std::string(why)};
}

bool BuilderSaveFlow::MayLeave(bool unsaved, const std::function<bool()>& save) const {
    if (!unsaved) return true;
    switch (m_dialogs.Questions.AskYesNoCancel(m_texts.LeaveQuestion, "")) {
        case QuestionAnswer::kYes:
            // Leaving follows the save's own result, so a failed or abandoned save keeps the
            // window open.
            return save();
        case QuestionAnswer::kNo:
            return true;
        case QuestionAnswer::kCancel:
            return false;
    }
    return false;
}

}  // namespace glora
