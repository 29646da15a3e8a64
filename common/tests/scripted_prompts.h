#pragma once

#include <deque>
#include <string>
#include <vector>

#include "common/builder_prompts.h"

namespace glora::testing {

// Answers a builder's questions from queues; an empty queue answers "cancelled". Every question
// asked is recorded by its text number.
class ScriptedPrompts : public BuilderPrompts {
  public:
    std::deque<std::string> opens;
    std::deque<std::string> saves;
    std::deque<PromptAnswer> answers;
    std::vector<int> asked;  // the title or question text of every prompt, in order

    std::string OpenImage(int titleText) override { return Next(opens, titleText); }
    std::string AskSavePath(int titleText) override { return Next(saves, titleText); }
    PromptAnswer AskYesNoCancel(int textNumber) override {
        asked.push_back(textNumber);
        if (answers.empty()) return PromptAnswer::kCancel;
        const PromptAnswer a = answers.front();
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

}  // namespace glora::testing
