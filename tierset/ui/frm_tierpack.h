#pragma once

#include <array>
#include <functional>

#include <QMenu>
#include <QWidget>

#include "tierset/model/tierpack.h"

class QLabel;

namespace glora {

struct LanguageState;
class CommandPanel;
class LinkLabel;
class SlotView;

// The tierset builder's window: the command panel on the left and the twelve slots on the right,
// in four columns by depth (monochrome, 16, 256, true colour) and three rows by size. It draws
// the model's state and forwards clicks to it.
class FrmTierpack : public QWidget {
    Q_OBJECT
  public:
    FrmTierpack(const LanguageState& language, BuilderDialogs dialogs, ImageChooser& chooser,
                MessageSink& messages, QWidget* parent = nullptr);

    Tierpack& Model() { return m_model; }
    // The Help command calls this.
    void SetHelpHandler(std::function<void()> help) { m_help = std::move(help); }

    // Controls, for tests.
    LinkLabel* AddLabel() const { return m_add; }
    LinkLabel* DeleteLabel() const { return m_delete; }
    LinkLabel* SaveLabel() const { return m_save; }
    LinkLabel* ExitLabel() const { return m_exit; }
    SlotView* Slot(int slot) const { return m_slots[static_cast<std::size_t>(slot)]; }
    CommandPanel* Panel() const { return m_panel; }
    QMenu* SlotMenu() const { return m_menu; }

    // Captions from the current language file.
    void ApplyTexts();

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildGrid();
    void Place();
    void PressSlot(int slot, Qt::MouseButton button);
    // Shows the model's state: pictures, raised slot, enabled commands.
    void Refresh();
    void RefreshPicture(int slot);

    const LanguageState& m_language;
    Tierpack m_model;
    std::function<void()> m_help;
    CommandPanel* m_panel;
    LinkLabel* m_add;
    LinkLabel* m_delete;
    LinkLabel* m_save;
    LinkLabel* m_helpLabel;
    LinkLabel* m_exit;
    std::array<QLabel*, 4> m_columns{};
    std::array<SlotView*, kTierSlotCount> m_slots{};
    QMenu* m_menu;
    QAction* m_deleteAction;
};

}  // namespace glora
