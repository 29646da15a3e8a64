#pragma once

#include <string>

#include "common/file_dialog.h"
#include "common/question_box.h"

namespace glora {

// The open dialog with preview as a builder's model sees it: the chosen file, or an empty text
// when the dialog was cancelled. `titleText` is the language text of its title.
class OpenImagePrompt {
  public:
    virtual ~OpenImagePrompt() = default;
    virtual std::string OpenImage(int titleText) = 0;
};

// What a builder asks its user through: the open dialog with preview, the save dialog and the
// question on leaving. The window passes real dialogs, tests scripted answers.
struct BuilderDialogs {
    OpenImagePrompt& Open;
    FileDialog& Files;
    QuestionBox& Questions;
};

}  // namespace glora
