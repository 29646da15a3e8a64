#pragma once

#include <string>

namespace glora {

enum class PromptAnswer { kYes, kNo, kCancel };

// What a builder window asks its user: the file to add (the open dialog with preview), the
// target of a save and the question on leaving. The window answers with real dialogs, tests
// with a script. Texts are language text numbers; the window supplies its own file filter.
class BuilderPrompts {
  public:
    virtual ~BuilderPrompts() = default;
    // The chosen file, or an empty text when the dialog was cancelled.
    virtual std::string OpenImage(int titleText) = 0;
    // The target path, or empty when cancelled. An existing target has already been confirmed.
    virtual std::string AskSavePath(int titleText) = 0;
    // Text `textNumber` with Yes, No and Cancel and the question icon; closing the box is Cancel.
    virtual PromptAnswer AskYesNoCancel(int textNumber) = 0;
};

}  // namespace glora
