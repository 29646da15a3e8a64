#pragma once

#include <functional>

#include <QDialog>

#include "common/lang_text.h"
#include "common/settings.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace glora {

// The tips window: a random tip of the ten, Next for another, and a check box for showing it
// at start. Close stores the box; the title bar's close box does not.
class FrmTips : public QDialog {
    Q_OBJECT
  public:
    // `random` answers a number in [0, 1).
    FrmTips(const LanguageState& language, const Settings& settings, std::function<double()> random,
            QWidget* parent = nullptr);
    void Form_Activate();
    void NextTip();

    QLabel* TipLabel() const { return m_tip; }
    QCheckBox* Check1() const { return m_check; }
    QPushButton* Command1() const { return m_next; }
    QPushButton* Command2() const { return m_close; }

  private:
    const LanguageState& m_language;
    const Settings& m_settings;
    std::function<double()> m_random;
    QLabel* m_tip = nullptr;
    QCheckBox* m_check = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_close = nullptr;
};

}  // namespace glora
