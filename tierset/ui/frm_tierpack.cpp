#include "tierset/ui/frm_tierpack.h"

#include <algorithm>

#include <QCloseEvent>
#include <QLabel>
#include <QStyle>

#include "common/lang_text.h"
#include "common/widgets/command_panel.h"
#include "common/widgets/icon_picture.h"
#include "platform/icons/picture_loader.h"
#include "tierset/ui/slot_view.h"

namespace glora {
namespace {

constexpr int kMargin = 8;
constexpr int kPanelOpenHeight = 145;
constexpr int kColumnWidth = 90;  // at least; wider when a column's heading needs it
constexpr int kHeadingHeight = 24;
constexpr int kRowTops[] = {kMargin + kHeadingHeight, kMargin + kHeadingHeight + 32,
                            kMargin + kHeadingHeight + 32 + 48};

QString Text(const LanguageState& language, int number) {
    return QString::fromStdString(LangText(language, number));
}

}  // namespace

FrmTierpack::FrmTierpack(const LanguageState& language, BuilderDialogs dialogs,
                         ImageChooser& chooser, MessageSink& messages, QWidget* parent)
    : QWidget(parent),
      m_language(language),
      m_model(dialogs, chooser, messages),
      m_panel(new CommandPanel(kPanelOpenHeight, this)),
      m_menu(new QMenu(this)) {
    m_panel->move(kMargin, kMargin);
    QStyle* s = style();
    m_add = m_panel->AddCommand(s->standardIcon(QStyle::SP_FileDialogNewFolder));
    m_delete = m_panel->AddCommand(s->standardIcon(QStyle::SP_TrashIcon));
    m_save = m_panel->AddCommand(s->standardIcon(QStyle::SP_DialogSaveButton));
    m_helpLabel = m_panel->AddCommand(s->standardIcon(QStyle::SP_DialogHelpButton));
    m_exit = m_panel->AddCommand(s->standardIcon(QStyle::SP_DialogCloseButton), true);
    m_deleteAction = m_menu->addAction(QString());

    connect(m_add, &LinkLabel::Click, this, [this] {
        m_model.Add();
        Refresh();
    });
    auto deleteSlot = [this] {
        m_model.Delete();
        Refresh();
    };
    connect(m_delete, &LinkLabel::Click, this, deleteSlot);
    connect(m_deleteAction, &QAction::triggered, this, deleteSlot);
    connect(m_save, &LinkLabel::Click, this, [this] {
        m_model.Save();
        Refresh();
    });
    connect(m_helpLabel, &LinkLabel::Click, this, [this] {
        if (m_help) m_help();
    });
    connect(m_exit, &LinkLabel::Click, this, &QWidget::close);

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
        auto* view = new SlotView(slot, TierSlotSize(slot), this);
        connect(view, &SlotView::Pressed, this, &FrmTierpack::PressSlot);
        m_slots[static_cast<std::size_t>(slot)] = view;
    }
}

void FrmTierpack::Place() {
    // The panel and the columns take the width their texts need in the current language.
    m_panel->FitTexts();
    const int gridLeft = m_panel->width() + 2 * kMargin;
    int columnWidth = kColumnWidth;
    for (const QLabel* heading : m_columns) {
        columnWidth = std::max(columnWidth, heading->sizeHint().width() + 8);
    }
    for (int column = 0; column < 4; ++column) {
        m_columns[static_cast<std::size_t>(column)]->setGeometry(
            gridLeft + column * columnWidth, kMargin, columnWidth, kHeadingHeight - 4);
    }
    for (int slot = 0; slot < kTierSlotCount; ++slot) {
        SlotView* view = m_slots[static_cast<std::size_t>(slot)];
        const int column = slot / 3;
        const int row = slot % 3;
        view->move(gridLeft + column * columnWidth + (columnWidth - view->width()) / 2,
                   kRowTops[row]);
    }
    setFixedSize(gridLeft + 4 * columnWidth + kMargin, kRowTops[2] + 48 + 6 + 2 * kMargin + 10);
}

void FrmTierpack::ApplyTexts() {
    setWindowTitle(Text(m_language, kTextTierpackCaption));
    m_panel->Heading()->SetCaptionTitle(Text(m_language, kTextTierpackHeading));
    m_add->setText(Text(m_language, kTextAddIcon));
    m_save->setText(Text(m_language, kTextSaveTierset));
    m_exit->setText(Text(m_language, kTextTierpackExit));
    m_delete->setText(Text(m_language, kTextTierpackDelete));
    m_deleteAction->setText(Text(m_language, kTextTierpackDelete));
    m_helpLabel->setText(Text(m_language, kTextTierpackHelp));
    for (int column = 0; column < 4; ++column) {
        m_columns[static_cast<std::size_t>(column)]->setText(
            Text(m_language, kTextColumnMono + column));
    }
    Place();
}

void FrmTierpack::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) ApplyTexts();
    QWidget::changeEvent(event);
}

void FrmTierpack::closeEvent(QCloseEvent* event) {
    if (m_model.MayExit()) {
        event->accept();
    } else {
        event->ignore();
    }
    Refresh();
}

void FrmTierpack::PressSlot(int slot, Qt::MouseButton button) {
    const bool menu =
        m_model.PressSlot(slot, button == Qt::RightButton ? SlotButton::kRight : SlotButton::kLeft);
    Refresh();
    if (menu) m_menu->popup(QCursor::pos());
}

void FrmTierpack::RefreshPicture(int slot) {
    SlotView* view = m_slots[static_cast<std::size_t>(slot)];
    const std::vector<std::uint8_t> file = m_model.Slots().EncodeSlot(slot);
    LoadedIcon icon;
    if (file.empty() || !LoadPictureBytes(ByteView(file), icon) || icon.IsEmpty()) {
        view->SetPicture(QImage());
        return;
    }
    view->SetPicture(IconPicture(icon, palette().color(QPalette::Window)));
}

void FrmTierpack::Refresh() {
    for (int slot = 0; slot < kTierSlotCount; ++slot) {
        RefreshPicture(slot);
        m_slots[static_cast<std::size_t>(slot)]->SetRaised(slot == m_model.RaisedSlot());
    }
    m_panel->SetCommandEnabled(m_save, m_model.SaveEnabled());
    m_panel->SetCommandEnabled(m_delete, m_model.DeleteEnabled());
}

}  // namespace glora
