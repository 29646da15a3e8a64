#pragma once

#include <string>

#include "codec/image_chooser.h"
#include "codec/message_sink.h"
#include "common/builder_dialogs.h"
#include "common/builder_save_flow.h"
#include "tierset/model/tierset.h"

namespace glora {

// Language texts of the tierset builder.
constexpr int kTextTierpackCaption = 168;
constexpr int kTextTierpackHeading = 169;
constexpr int kTextAddIcon = 170;
constexpr int kTextSaveTierset = 171;
constexpr int kTextTierpackExit = 172;
constexpr int kTextTierpackDelete = 173;
constexpr int kTextColumnMono = 174;  // then 175, 176, 177
constexpr int kTextTierpackHelp = 28;
constexpr int kTextSaveTiersetTitle = 178;
constexpr int kTextLeaveTierset = 179;
constexpr int kTextAddIconTitle = 180;
constexpr int kTextTiersetFull = 188;
constexpr int kTextTiersetWriteFailed = 136;

// The image chooser's texts in the tierset builder: what picking an image does is adding it.
constexpr int kTextChooseImageToAdd = 297;
constexpr int kTextChooserAdd = 298;
// A file of several images none of which fits a slot.
constexpr int kTextNoImageFits = 299;
// A greyed 32-bit line picked in the chooser: no column takes that depth; the message names the
// one that takes the image once saved at 24 bits.
constexpr int kTextNoColumnFor32Bits = 329;

// The save dialog of a tierset.
FileDialogOptions SaveTiersetDialogOptions();

enum class SlotButton { kLeft, kRight };

// The tierset builder's document and commands: the slots, the raised slot and the state of the
// Save and Delete commands. The window draws this state and forwards its events here.
class Tierpack {
  public:
    Tierpack(BuilderDialogs dialogs, ImageChooser& chooser, MessageSink& messages);

    const Tierset& Slots() const { return m_tierset; }
    int SelectedSlot() const { return m_selected; }
    // The slot shown raised, -1 when none is.
    int RaisedSlot() const { return m_raised; }
    int LastAddedSlot() const { return m_lastAdded; }
    bool SaveEnabled() const { return m_saveEnabled; }
    bool DeleteEnabled() const { return m_tierset.UsedCount() > 0; }

    // Asks for an icon file (and, when it holds several images, for the image through the
    // chooser, where the images that fit no slot are greyed) and puts the image into its slot.
    // False when nothing was added; a refusal has been shown.
    bool Add();
    // Adds image `index` of a file without asking; the same checks and messages as Add.
    bool AddImageFile(const std::string& path, int index);
    // A mouse press on a slot; true when the slot's menu should open (right button, used slot).
    bool PressSlot(int slot, SlotButton button);
    // Empties the raised slot.
    void Delete();
    // Asks for the target and writes the file in one piece. False when cancelled or failed (the
    // failure has been shown and the old file is whole).
    bool Save();
    // The question on leaving, asked while any slot is used (saved or not); true when the window
    // may close.
    bool MayExit();

  private:
    BuilderDialogs m_dialogs;
    BuilderSaveFlow m_saveFlow;
    ImageChooser& m_chooser;
    MessageSink& m_messages;
    Tierset m_tierset;
    int m_selected = 0;
    int m_raised = -1;
    int m_lastAdded = -1;
    bool m_saveEnabled = false;
};

}  // namespace glora
