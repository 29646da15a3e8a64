#pragma once

#include <filesystem>

#include "editor/model/file_dialogs.h"

class QWidget;

namespace glora {

struct LanguageState;

// The file commands' dialogs as Qt file dialogs: the title by text number from the current
// language, the mode's filters (the first selected), default extension and checks. The dialogs
// are Qt's own rather than the desktop's, so they look the same everywhere and tests can drive
// them.
class QtFileDialog final : public FileDialog {
  public:
    explicit QtFileDialog(const LanguageState& language, QWidget* parent = nullptr)
        : m_language(language), m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    FileDialogResult Show(FileDialogMode mode, const std::filesystem::path& folder) override;

  private:
    const LanguageState& m_language;
    QWidget* m_parent;
};

}  // namespace glora
