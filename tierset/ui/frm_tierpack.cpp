/*
 * Lays out and drives the tierset builder's window: four column headings and one SlotView per
 * slot, plus a one-item menu for deleting a slot. All the window's actions go to the Tierpack
 * model. After a slot click the window calls Refresh, and RefreshOwnControls redraws every slot by
 * encoding it as a one-image icon file and decoding that back into a picture. The layout gives all
 * columns one shared width, taken from the widest heading in the current language.
 */
#include "tierset/ui/frm_tierpack.h"

#include <algorithm>

#include <QLabel>

#include "common/widgets/icon_picture.h"
#include "platform/icons/picture_loader.h"
#include "tierset/ui/slot_view.h"

namespace glora {
namespace {

constexpr int kMargin = 8;
constexpr int kPanelOpenHeight = 145;
constexpr int kColumnWidth = 90;  // at least; wider when a column's heading needs it
constexpr int kHeadingHeight = 24;
// Row tops come to 32, 64 and 112 pixels, leaving 32 pixels for the first row and 48 for the
// second.
constexpr int kRowTops[] = {kMargin + kHeadingHeight, kMargin + kHeadingHeight + 32,
                            kMargin + kHeadingHeight + 32 + 48};

// These text numbers are handed to BuilderWindow for the shared side panel.
constexpr BuilderPanelTexts kPanelTexts{
    kTextTierpackCaption, kTextTierpackHeading, kTextAddIcon,     kTextTierpackDelete,
    kTextSaveTierset,     kTextTierpackHelp,    kTextTierpackExit};

}  // namespace

FrmTierpack::FrmTierpack(const LanguageState& language, BuilderDialogs dialogs,
                         ImageChooser& chooser, MessageSink& messages, QWidget* parent)
    : BuilderWindow(language, kPanelTexts, kPanelOpenHeight, parent),
      m_model(dialogs, chooser, messages),
      m_menu(new QMenu(this)) {
    // The action starts with no text; ApplyOwnTexts sets it in the current language.
    m_deleteAction = m_menu->addAction(QString());
    connect(m_deleteAction, &QAction::triggered, this, &FrmTierpack::RunDelete);

    // The headings and slot views must exist before texts and pictures are applied, since the Own
    // methods dereference every entry of m_columns and m_slots.
    BuildGrid();
    ApplyTexts();
    Refresh();
}

void FrmTierpack::BuildGrid() {
    for (int column = 0; column < 4; ++column) {
        auto* heading = new QLabel(this);
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        m_columns[static_cast<std::size_t>(column)] = heading;
    }
    for (int slot = 0; slot < kTierSlotCount; ++slot) {
        // Each view's size is the slot's icon size from TierSlotSize plus SlotView's border.
        auto* view = new SlotView(slot, TierSlotSize(slot), this);
        connect(view, &SlotView::Pressed, this, &FrmTierpack::PressSlot);
        m_slots[static_cast<std::size_t>(slot)] = view;
    }
}

void FrmTierpack::PlaceOwnControls(int gridLeft) {
    // The columns take the width their headings need in the current language.
    int columnWidth = kColumnWidth;
    // The widest heading plus 8 pixels of padding wins, but never less than 90. A heading whose
    // hint is 120 makes every column 128 wide.
    for (const QLabel* heading : m_columns) {
        columnWidth = std::max(columnWidth, heading->sizeHint().width() + 8);
    }
    for (int column = 0; column < 4; ++column) {
        m_columns[static_cast<std::size_t>(column)]->setGeometry(
            gridLeft + column * columnWidth, kMargin, columnWidth, kHeadingHeight - 4);
    }
    for (int slot = 0; slot < kTierSlotCount; ++slot) {
        SlotView* view = m_slots[static_cast<std::size_t>(slot)];
        // Three slots per column: slot 7 is column 2, row 1, and slot 11 is column 3, row 2.
        const int column = slot / 3;
        const int row = slot % 3;
        // The view is centred in its column, so smaller icons get wider gaps on each side.
        view->move(gridLeft + column * columnWidth + (columnWidth - view->width()) / 2,
                   kRowTops[row]);
    }
    // The height comes to 112 + 48 + 6 + 16 + 10 = 192 pixels, whatever the language; only the
    // width grows with the headings.
    setFixedSize(gridLeft + 4 * columnWidth + kMargin, kRowTops[2] + 48 + 6 + 2 * kMargin + 10);
}

void FrmTierpack::ApplyOwnTexts() {
    m_deleteAction->setText(Text(kTextTierpackDelete));
    for (int column = 0; column < 4; ++column) {
        // The heading texts are consecutive numbers starting at kTextColumnMono, one per column
        // from left to right.
        m_columns[static_cast<std::size_t>(column)]->setText(Text(kTextColumnMono + column));
    }
}

void FrmTierpack::PressSlot(int slot, Qt::MouseButton button) {
    // Only the right button maps to kRight; a middle or any other button counts as a left click.
    // The model's answer says whether the menu should open.
    const bool menu =
        m_model.PressSlot(slot, button == Qt::RightButton ? SlotButton::kRight : SlotButton::kLeft);
    // The refresh runs before the popup, so the pressed slot already shows as raised while the
    // menu is open.
    Refresh();
    if (menu) m_menu->popup(QCursor::pos());
}

void FrmTierpack::RefreshPicture(int slot) {
    SlotView* view = m_slots[static_cast<std::size_t>(slot)];
    const std::vector<std::uint8_t> file = m_model.Slots().EncodeSlot(slot);
    LoadedIcon icon;
    // An empty slot, bytes that fail to load, or an icon that decodes to nothing all clear the
    // picture.
    if (file.empty() || !LoadPictureBytes(ByteView(file), icon) || icon.IsEmpty()) {
        view->SetPicture(QImage());
        return;
    }
    // The icon is composed on the window's background colour, the same colour SlotView fills
    // behind it.
    view->SetPicture(IconPicture(icon, palette().color(QPalette::Window)));
}

void FrmTierpack::RefreshOwnControls() {
    for (int slot = 0; slot < kTierSlotCount; ++slot) {
        RefreshPicture(slot);
        // A view is raised only when its index equals the model's RaisedSlot, so a value outside
        // the range raises none.
        m_slots[static_cast<std::size_t>(slot)]->SetRaised(slot == m_model.RaisedSlot());
    }
}

}  // namespace glora
