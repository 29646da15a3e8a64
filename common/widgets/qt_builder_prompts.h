#pragma once

#include <string>

#include <QString>

#include "common/builder_prompts.h"

class QWidget;

namespace glora {

struct LanguageState;

// The kind of file a builder adds and the kind it saves.
struct BuilderFileKinds {
    QString OpenFilter;     // "Windows Icon (*.ico)"
    QString SaveFilter;     // "Windows Icon (*.ico)"
    QString SaveExtension;  // "ico", added to a name typed without it
};

// A builder's prompts as real dialogs: the open dialog with preview, Qt's save dialog (a new
// name is accepted, an existing file is replaced only after the user confirms) and a message box
// with Yes, No and Cancel titled with the program's name.
class QtBuilderPrompts : public BuilderPrompts {
  public:
    QtBuilderPrompts(const LanguageState& language, BuilderFileKinds kinds, std::string title,
                     QWidget* parent = nullptr)
        : m_language(language), m_kinds(std::move(kinds)), m_title(std::move(title)),
          m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    std::string OpenImage(int titleText) override;
    std::string AskSavePath(int titleText) override;
    PromptAnswer AskYesNoCancel(int textNumber) override;

  private:
    const LanguageState& m_language;
    BuilderFileKinds m_kinds;
    std::string m_title;
    QWidget* m_parent;
};

}  // namespace glora
