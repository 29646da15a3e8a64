#pragma once

#include <QString>

#include "common/file_dialog.h"

class QWidget;

namespace glora {

struct LanguageState;

// A filter as a file dialog shows it: the kind in the language (or its description), then the
// pattern in parentheses.
QString FilterText(const LanguageState& language, const FileFilter& filter);

// File dialogs as Qt file dialogs: the title by text number from the current language, the
// filters (the first selected), default extension, start folder and checks of the options. The
// dialogs are Qt's own rather than the desktop's, so they look the same everywhere and tests can
// drive them. The answer names the real file even where names on its path are not UTF-8; a path
// that cannot be told apart from another is refused with text 300 while the dialog stays open.
class QtFileDialog final : public FileDialog {
  public:
    explicit QtFileDialog(const LanguageState& language, QWidget* parent = nullptr)
        : m_language(language), m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    FileDialogResult Show(const FileDialogOptions& options) override;

  private:
    const LanguageState& m_language;
    QWidget* m_parent;
};

}  // namespace glora
