#pragma once

#include <cstdint>

#include <QDialog>

#include "common/hot_spot_dialog.h"
#include "explorer/model/hot_spot_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace glora {

struct LanguageState;

// The explorer's hot-spot window: the X and Y boxes, the framed read-out of the cell under the
// pointer (`lblCoord`), the zoomed icon (`picImage`) and Cancel / Save. The behaviour is the
// form's; this window draws it, passes the mouse and the typed text on, and refuses a Save the
// form refuses with a message.
class FrmCursorHotSpot : public QDialog {
    Q_OBJECT
  public:
    FrmCursorHotSpot(HotSpotForm& form, const LanguageState& language, QWidget* parent = nullptr);

    QLineEdit* txtXcoord() const { return m_txtX; }
    QLineEdit* txtYcoord() const { return m_txtY; }
    QLabel* lblCoord() const { return m_lblCoord; }
    QWidget* picImage() const { return m_picImage; }
    QPushButton* Command1() const { return m_save; }
    QPushButton* Command2() const { return m_cancel; }

    // After the window closed with Save: the hot spot.
    std::int16_t HotSpotX() const { return m_x; }
    std::int16_t HotSpotY() const { return m_y; }

  private:
    class Picture;
    void Save();
    void ShowBoxes();

    HotSpotForm& m_form;
    const LanguageState& m_language;
    QLineEdit* m_txtX = nullptr;
    QLineEdit* m_txtY = nullptr;
    QLabel* m_lblCoord = nullptr;
    QWidget* m_picImage = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
    std::int16_t m_x = 0;
    std::int16_t m_y = 0;
};

// The hot-spot dialog of the explorer's cursor saves: one form for the whole run, so the boxes
// keep their values for the next cursor.
class ExplorerHotSpotDialog final : public HotSpotDialog {
  public:
    explicit ExplorerHotSpotDialog(const LanguageState& language, QWidget* parent = nullptr)
        : m_language(language), m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    bool ChooseHotSpot(const Surface& mask, const Surface& image, int maxCoord, std::int16_t& x,
                       std::int16_t& y) override;
    bool ChooseOwnHotSpot(const Surface& mask, const Surface& image, int maxCoord, std::int16_t& x,
                          std::int16_t& y) override;

  private:
    bool Show(std::int16_t& x, std::int16_t& y);

    const LanguageState& m_language;
    QWidget* m_parent;
    HotSpotForm m_form;
};

}  // namespace glora
