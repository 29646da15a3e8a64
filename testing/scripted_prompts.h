#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/builder_dialogs.h"

namespace glora::test {

// A file dialog's answer: the path chosen, empty for Cancel, and the filter in force when it
// closed. Made from a path alone, so a queue of paths reads as one.
struct FileAnswer {
    FileAnswer() = default;
    FileAnswer(std::string chosen, int filterIndex = 0)
        : path(std::move(chosen)), filter(filterIndex) {}
    FileAnswer(const std::filesystem::path& chosen, int filterIndex = 0)
        : FileAnswer(chosen.string(), filterIndex) {}

    std::string path;
    int filter = 0;
};

// Answers the prompts a model asks through: the builders' open dialog (`opens`), file dialogs
// (`saves`: the builders only save through them, the editor also opens) and Yes / No / Cancel
// questions (`answers`). Each kind takes its queue first, one answer a prompt, and then its
// standing answer, which is Cancel unless a test sets one. Every prompt is recorded in order by
// its title or question text. One object may answer all three interfaces; a test that wants their
// records apart gives each interface an object of its own.
class ScriptedPrompts : public OpenImagePrompt, public FileDialog, public QuestionBox {
  public:
    std::deque<std::string> opens;
    std::deque<FileAnswer> saves;
    std::deque<QuestionAnswer> answers;
    // The buttons chosen in questions that name their own (an index, -1 for Cancel).
    std::deque<int> choices;
    // The answers once the queues are empty.
    FileAnswer thenSave;
    QuestionAnswer thenAnswer = QuestionAnswer::kCancel;
    int thenChoice = -1;

    std::vector<int> asked;  // the title or question text of every prompt, in order
    std::string lastSuffix;  // what followed the last question's text
    std::vector<FileDialogOptions> saveOptions;  // every file dialog's options, in order

    BuilderDialogs Dialogs() { return {*this, *this, *this}; }
    // Queues the answer of a file dialog.
    void Choose(const std::filesystem::path& path, int filter = 0) {
        saves.emplace_back(path, filter);
    }

    std::string OpenImage(int titleText) override {
        asked.push_back(titleText);
        return Next(opens, std::string());
    }
    FileDialogResult Show(const FileDialogOptions& options) override {
        asked.push_back(options.TitleText);
        saveOptions.push_back(options);
        const FileAnswer chosen = Next(saves, thenSave);
        FileDialogResult r;
        r.Ok = !chosen.path.empty();
        r.Path = chosen.path;
        r.Title = std::filesystem::path(chosen.path).filename().string();
        r.FilterIndex = chosen.filter;
        return r;
    }
    QuestionAnswer AskYesNoCancel(int textNumber, std::string_view suffix) override {
        asked.push_back(textNumber);
        lastSuffix = suffix;
        return Next(answers, thenAnswer);
    }
    int AskChoice(int textNumber, std::string_view suffix, const std::vector<int>&) override {
        asked.push_back(textNumber);
        lastSuffix = suffix;
        return Next(choices, thenChoice);
    }

  private:
    template <typename Answer>
    static Answer Next(std::deque<Answer>& queue, const Answer& otherwise) {
        if (queue.empty()) return otherwise;
        Answer a = std::move(queue.front());
        queue.pop_front();
        return a;
    }
};

}  // namespace glora::test
