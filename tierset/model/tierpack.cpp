#include "tierset/model/tierpack.h"

#include <functional>
#include <utility>
#include <vector>

#include "codec/icon_images.h"
#include "codec/image_list.h"
#include "codec/mask_alpha.h"
#include "common/file_types.h"
#include "platform/icons/icon_limits.h"
#include "platform/io/file_bytes.h"

namespace glora {
namespace {

using Refuse = std::function<void(const SlotRefusal&)>;

// The chooser's view of a multi-image file: the images that fit a slot are the ones it offers
// (the others are greyed and have no preview), and opening another says why it does not fit.
class SlotChooserPreview final : public ChooserPreviewSource {
  public:
    SlotChooserPreview(ByteView file, const IconFileImages& images, const IconImageList& list,
                       Refuse refuse)
        : m_file(file), m_images(images), m_list(list), m_refuse(std::move(refuse)) {}

    // A preview that cannot be drawn is left empty: the reason comes if the image is taken.
    bool DecodePreview(int item, ChooserPreviewPlanes& out) override {
        if (!m_list.IsEditable(item)) return false;
        out = PlanesOfImage(m_images.Images[static_cast<std::size_t>(item)]);
        return !out.Color.IsEmpty();
    }

    bool ConfirmOpen(int item) override {
        SlotImage image;
        if (auto refusal = ReadSlotImage(m_file, item, image)) {
            if (item >= 0 && static_cast<std::size_t>(item) < m_list.Images.size() &&
                m_list.Images[static_cast<std::size_t>(item)].BitCount == 32) {
                // The text says it all, in the user's language.
                refusal->TextNumber = kTextNoColumnFor32Bits;
                refusal->Reason.clear();
            }
            m_refuse(*refusal);
            return false;
        }
        return true;
    }

  private:
    ByteView m_file;
    const IconFileImages& m_images;
    const IconImageList& m_list;
    Refuse m_refuse;
};

// Marks as editable exactly the images a slot takes, and selects the first of them.
void OfferSlotImages(ByteView file, IconImageList& list) {
    list.Selected = -1;
    for (std::size_t i = 0; i < list.Images.size(); ++i) {
        SlotImage image;
        const bool fits = !ReadSlotImage(file, static_cast<int>(i), image).has_value();
        list.Images[i].Editable = fits;
        if (fits && list.Selected < 0) list.Selected = static_cast<int>(i);
    }
}

}  // namespace

FileDialogOptions SaveTiersetDialogOptions() {
    return SaveOneKindOptions(kTextSaveTiersetTitle, IconFilter(), ".ico");
}

Tierpack::Tierpack(BuilderDialogs dialogs, ImageChooser& chooser, MessageSink& messages)
    : m_dialogs(dialogs),
      m_saveFlow(dialogs, SaveTiersetDialogOptions(),
                 {kTextLeaveTierset, kTextTiersetWriteFailed, "\n\n"}),
      m_chooser(chooser),
      m_messages(messages) {}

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
        m_messages.ShowMessage(text, "\n\n" + path + (why.empty() ? "" : ": " + why),
                               MessageIcon::kStop);
        return false;
    };
    auto refuseImage = [&](const SlotRefusal& r) { refuse(r.TextNumber, r.Reason); };
    std::vector<std::uint8_t> bytes;
    if (Status st = ReadFileBytes(path, bytes, kMaxIconFileBytes); !st) {
        return refuse(140, st.reason);
    }
    const ByteView file(bytes);
    const auto count = IconFileImageCount(file);
    if (!count) return refuse(140, "not an icon or cursor file");
    if (index < 0) {
        index = 0;
        if (*count > 1) {
            // One image of several: the user picks it, so size, depth and data are its own.
            IconFileImages images;
            IconOpenOptions options;
            options.AcceptPng = false;
            options.EntryCount = *count;
            OpenIconImages(file, images, options);
            IconImageList list;
            if (!ListIconImages(images, *count, list)) {
                return refuse(140, "an image of the file lies outside it");
            }
            OfferSlotImages(file, list);
            if (!list.AnyEditable()) {
                m_messages.ShowMessage(kTextNoImageFits, "\n\n" + path, MessageIcon::kStop);
                return false;
            }
            SlotChooserPreview preview(file, images, list, refuseImage);
            index = m_chooser.ChooseImage(list, preview);
            // A chooser lets only a fitting image through; one that did not ask is checked below.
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
    const std::string target = m_saveFlow.ChooseTarget();
    if (target.empty()) return false;
    if (const auto failure = m_saveFlow.Write(target, m_tierset.Encode())) {
        m_messages.ShowMessage(failure->TextNumber, failure->Suffix, MessageIcon::kStop);
        return false;
    }
    m_saveEnabled = false;
    return true;
}

bool Tierpack::MayExit() {
    return m_saveFlow.MayLeave(m_tierset.UsedCount() > 0, [this] { return Save(); });
}

}  // namespace glora
