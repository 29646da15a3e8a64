#pragma once

#include <QComboBox>

namespace glora {

struct LanguageState;

// The interface-language list of a settings dialog: the files of the language folder, the
// current language selected. Choosing a line switches to that language at once and emits
// Switched, so the windows re-read their captions.
class LanguageCombo : public QComboBox {
    Q_OBJECT
  public:
    explicit LanguageCombo(LanguageState& language, QWidget* parent = nullptr);

    // Lists the files and selects the current language, which counts as choosing it: connect
    // Switched first.
    void Fill();

  signals:
    void Switched();

  private:
    void Choose(int index);

    LanguageState& m_language;
};

}  // namespace glora
