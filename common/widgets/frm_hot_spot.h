#pragma once

#include <cstdint>

#include <QDialog>

#include "common/hot_spot.h"
#include "common/hot_spot_dialog.h"

class QLabel;

namespace glora {

class LinkLabel;
struct LanguageState;

// The cursor hot-spot dialog: the icon enlarged on a grid (`PicCursor`), a left press choosing
// the hot spot, its values in `LblHotX` / `LblHotY`, the cell under the mouse in `lblCoord`,
// and the links Ok and Cancel. The behaviour is the picker's; this window draws it.
class FrmHotSpot : public QDialog {
    Q_OBJECT
  public:
    FrmHotSpot(const LanguageState& language, const Surface& mask, const Surface& image,
               int maxCoord, QWidget* parent = nullptr);

    void Form_Activate();

    const HotSpotPicker& Picker() const { return m_picker; }
    QWidget* PicCursor() const { return m_picCursor; }
    QLabel* LblHotX() const { return m_lblHotX; }
    QLabel* LblHotY() const { return m_lblHotY; }
    QLabel* lblCoord() const { return m_lblCoord; }
    LinkLabel* CmdOk() const { return m_cmdOk; }
    LinkLabel* CmdCancel() const { return m_cmdCancel; }

    // After the dialog closed: false when it was cancelled; else the chosen hot spot.
    bool Chosen(std::int16_t& x, std::int16_t& y) const;

  protected:
    bool event(QEvent* event) override;

  private:
    class View;
    void ShowHotSpot();

    const LanguageState& m_language;
    HotSpotPicker m_picker;
    std::int16_t m_hotSpotX = 0;
    std::int16_t m_hotSpotY = 0;
    QWidget* m_picCursor = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_lblHotX = nullptr;
    QLabel* m_lblHotY = nullptr;
    QLabel* m_lblCoord = nullptr;
    LinkLabel* m_cmdOk = nullptr;
    LinkLabel* m_cmdCancel = nullptr;
};

// The hot-spot dialog asked for before a cursor is written: FrmHotSpot shown modally.
class QtHotSpotDialog final : public HotSpotDialog {
  public:
    explicit QtHotSpotDialog(const LanguageState& language, QWidget* parent = nullptr)
        : m_language(language), m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    bool ChooseHotSpot(const Surface& mask, const Surface& image, int maxCoord, std::int16_t& x,
                       std::int16_t& y) override;

  private:
    const LanguageState& m_language;
    QWidget* m_parent;
};

}  // namespace glora
