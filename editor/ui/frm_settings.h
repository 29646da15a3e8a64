#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "common/language_files.h"
#include "common/settings.h"
#include "common/widgets/language_combo.h"
#include "editor/model/ico_association.h"

class QCheckBox;
class QLabel;

namespace glora {

class LinkLabel;
struct LanguageState;

// The program settings: whether the editor opens ".ico" files (`Check1`) and the interface
// language (`Combo1`). Choosing a language switches to it at once: the main window and the
// dialog re-read their captions. Ok stores the association and the language; Cancel stores
// nothing, and the language chosen stays in force until the program ends.
class FrmSettings : public QDialog {
    Q_OBJECT
  public:
    // `activateMain` re-applies the main window's captions (its Form_Activate).
    FrmSettings(LanguageState& language, Settings settings, DesktopPaths desktop,
                std::filesystem::path appFolder, std::function<void()> activateMain,
                QWidget* parent = nullptr);

    void Form_Activate();

    QCheckBox* Check1() const { return m_check1; }
    LanguageCombo* Combo1() const { return m_combo1; }
    LinkLabel* Label2() const { return m_label2; }  // Ok
    LinkLabel* Label3() const { return m_label3; }  // Cancel

  protected:
    bool event(QEvent* event) override;

  private:
    void LanguageSwitched();
    void Ok();

    LanguageState& m_language;
    Settings m_settings;
    DesktopPaths m_desktop;
    std::filesystem::path m_appFolder;
    std::function<void()> m_activateMain;
    QCheckBox* m_check1 = nullptr;
    QLabel* m_label1 = nullptr;
    LanguageCombo* m_combo1 = nullptr;
    LinkLabel* m_label2 = nullptr;
    LinkLabel* m_label3 = nullptr;
};

}  // namespace glora
