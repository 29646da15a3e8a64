#pragma once

#include <array>

#include <QMenu>

#include "common/widgets/builder_window.h"
#include "tierset/model/tierpack.h"

class QLabel;

namespace glora {

class SlotView;

// The tierset builder's window: the builders' side panel on the left and the twelve slots on the
// right, in four columns by depth (monochrome, 16, 256, true colour) and three rows by size. It
// draws the model's state and forwards clicks to it.
class FrmTierpack : public BuilderWindow {
    Q_OBJECT
  public:
    FrmTierpack(const LanguageState& language, BuilderDialogs dialogs, ImageChooser& chooser,
                MessageSink& messages, QWidget* parent = nullptr);

    Tierpack& Model() { return m_model; }

    // Controls, for tests.
    SlotView* Slot(int slot) const { return m_slots[static_cast<std::size_t>(slot)]; }
    QMenu* SlotMenu() const { return m_menu; }

  private:
    void OnAdd() override { m_model.Add(); }
    void OnDelete() override { m_model.Delete(); }
    void OnSave() override { m_model.Save(); }
    bool MayClose() override { return m_model.MayExit(); }
    bool SaveEnabled() const override { return m_model.SaveEnabled(); }
    bool DeleteEnabled() const override { return m_model.DeleteEnabled(); }
    void ApplyOwnTexts() override;
    void PlaceOwnControls(int left) override;
    // Shows the slots: pictures and the raised one.
    void RefreshOwnControls() override;

    void BuildGrid();
    void PressSlot(int slot, Qt::MouseButton button);
    void RefreshPicture(int slot);

    Tierpack m_model;
    std::array<QLabel*, 4> m_columns{};
    std::array<SlotView*, kTierSlotCount> m_slots{};
    QMenu* m_menu;
    QAction* m_deleteAction;
};

}  // namespace glora
