#include "tierset/model/tierpack.h"

#include <vector>

#include "platform/io/atomic_file.h"
#include "platform/io/file_bytes.h"

namespace glora {

FileDialogOptions SaveTiersetDialogOptions() {
    return SaveOneKindOptions(kTextSaveTiersetTitle, {"Windows Icon (*.ico)", "*.ico"}, ".ico");
}

bool Tierpack::Add() {
    if (m_tierset.IsFull()) {
        m_messages.ShowMessage(kTextTiersetFull, "", MessageIcon::kStop);
        return false;
    }
    const std::string path = m_dialogs.Open.OpenImage(kTextAddIconTitle);
    if (path.empty()) return false;
    return AddImageFile(path, -1);
}

bool Tierpack::AddImageFile(const std::string& path, int index) {
    if (m_tierset.IsFull()) {
        m_messages.ShowMessage(kTextTiersetFull, "", MessageIcon::kStop);
        return false;
    }
    auto refuse = [&](int text, const std::string& why) {
        m_messages.ShowMessage(text, "\n\n" + path + ": " + why, MessageIcon::kStop);
        return false;
    };
    std::vector<std::uint8_t> bytes;
    if (Status st = ReadFileBytes(path, bytes, kMaxTierSourceBytes); !st) {
        return refuse(140, st.reason);
    }
    const ByteView file(bytes);
    const auto count = IconFileImageCount(file);
    if (!count) return refuse(140, "not an icon or cursor file");
    if (index < 0) {
        index = 0;
        if (*count > 1) {
            // One image of several: the user picks it, so size, depth and data are its own.
            IconImageList list;
            if (!ListIconImages(file, *count, list)) {
                return refuse(140, "an image of the file lies outside it");
            }
            index = m_chooser.ChooseImage(list);
            if (index < 0) return false;
        }
    }
    SlotImage image;
    if (auto refusal = ReadSlotImage(file, index, image)) {
        return refuse(refusal->TextNumber, refusal->Reason);
    }
    m_lastAdded = image.Slot;
    m_tierset.Put(std::move(image));
    PressSlot(m_lastAdded, SlotButton::kLeft);
    m_saveEnabled = true;
    return true;
}

bool Tierpack::PressSlot(int slot, SlotButton button) {
    if (slot < 0 || slot >= kTierSlotCount) return false;
    m_raised = -1;
    if (!m_tierset.IsUsed(slot)) return false;
    m_selected = slot;
    m_raised = slot;
    return button == SlotButton::kRight;
}

void Tierpack::Delete() {
    // Only the slot the user sees raised is emptied: after a press on an empty slot nothing is.
    if (m_raised < 0) return;
    m_tierset.Clear(m_raised);
    m_raised = -1;
    m_saveEnabled = m_tierset.UsedCount() > 0;
}

bool Tierpack::Save() {
    if (m_tierset.UsedCount() == 0) return false;
    const FileDialogResult chosen = m_dialogs.Files.Show(SaveTiersetDialogOptions());
    if (!chosen.Ok || chosen.Path.empty()) return false;
    const std::string& target = chosen.Path;
    if (Status st = WriteFileAtomically(target, m_tierset.Encode()); !st) {
        m_messages.ShowMessage(kTextTiersetWriteFailed, "\n\n" + target + ": " + st.reason,
                               MessageIcon::kStop);
        return false;
    }
    m_saveEnabled = false;
    return true;
}

bool Tierpack::MayExit() {
    if (m_tierset.UsedCount() == 0) return true;
    switch (m_dialogs.Questions.AskYesNoCancel(kTextLeaveTierset, "")) {
        case QuestionAnswer::kYes:
            return Save();
        case QuestionAnswer::kNo:
            return true;
        case QuestionAnswer::kCancel:
            return false;
    }
    return false;
}

}  // namespace glora
