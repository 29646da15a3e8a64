#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "common/builder_dialogs.h"

namespace glora {

// The note on a target that exists and may not be written.
constexpr int kTextFileReadOnly = 139;

// A note to show with the stop icon: text `TextNumber` followed by `Suffix`.
struct SaveFailure {
    int TextNumber = 0;
    std::string Suffix;
    friend bool operator==(const SaveFailure&, const SaveFailure&) = default;
};

// How the builders save and leave: the save dialog, the write in one piece with the note that
// says why it failed, and Yes / No / Cancel before leaving unsaved work (Yes saves first). Each
// builder gives its own dialog and texts; what it writes and when its work counts as unsaved stay
// its own.
class BuilderSaveFlow {
  public:
    struct Texts {
        int LeaveQuestion = 0;  // asked before leaving unsaved work
        int SaveFailed = 0;     // a save that failed for any reason but a read-only target
        // Between that text and what failed: each builder's note has always read its own way.
        std::string FailureSeparator;
    };

    BuilderSaveFlow(BuilderDialogs dialogs, FileDialogOptions saveDialog, Texts texts)
        : m_dialogs(dialogs), m_saveDialog(std::move(saveDialog)), m_texts(std::move(texts)) {}

    // The save dialog's answer: the target, or empty when the dialog was cancelled.
    std::string ChooseTarget() const;
    // Writes `bytes` to `target` so that it is either the old file or the whole new one. The note
    // to show when the write failed; the old file is then untouched.
    std::optional<SaveFailure> Write(const std::string& target,
                                     std::span<const std::uint8_t> bytes) const;
    // The note for a save stopped by `why` (a frame that cannot be read, a file too large).
    SaveFailure Failed(std::string_view why) const;
    // The question on leaving, asked only with `unsaved` work: true when the window may close
    // (No, or Yes and `save` succeeded).
    bool MayLeave(bool unsaved, const std::function<bool()>& save) const;

  private:
    BuilderDialogs m_dialogs;
    FileDialogOptions m_saveDialog;
    Texts m_texts;
};

}  // namespace glora
