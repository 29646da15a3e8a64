#pragma once

#include <deque>
#include <string>
#include <vector>

#include "common/builder_dialogs.h"

namespace glora::test {

// Answers a builder's dialogs from queues; an empty queue answers "cancelled". Every dialog and
// question is recorded by its text number, and the save dialogs' options are kept.
class ScriptedPrompts : public OpenImagePrompt, public FileDialog, public QuestionBox {
  public:
    std::deque<std::string> opens;
    std::deque<std::string> saves;
    std::deque<QuestionAnswer> answers;
    std::vector<int> asked;  // the title or question text of every prompt, in order
    std::vector<FileDialogOptions> saveOptions;

    BuilderDialogs Dialogs() { return {*this, *this, *this}; }

    std::string OpenImage(int titleText) override { return Next(opens, titleText); }
    FileDialogResult Show(const FileDialogOptions& options) override {
        saveOptions.push_back(options);
        FileDialogResult r;
        r.Path = Next(saves, options.TitleText);
        r.Ok = !r.Path.empty();
        return r;
    }
    QuestionAnswer AskYesNoCancel(int textNumber, std::string_view) override {
        asked.push_back(textNumber);
        if (answers.empty()) return QuestionAnswer::kCancel;
        const QuestionAnswer a = answers.front();
        answers.pop_front();
        return a;
    }

  private:
    std::string Next(std::deque<std::string>& queue, int text) {
        asked.push_back(text);
        if (queue.empty()) return {};
        std::string s = queue.front();
        queue.pop_front();
        return s;
    }
};

}  // namespace glora::test
