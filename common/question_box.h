#pragma once

#include <string_view>

namespace glora {

enum class QuestionAnswer { kYes, kNo, kCancel };

// A question with Yes, No and Cancel, the question icon and the program's title: text
// `textNumber` followed by `suffix`.
class QuestionBox {
  public:
    virtual ~QuestionBox() = default;
    virtual QuestionAnswer AskYesNoCancel(int textNumber, std::string_view suffix) = 0;
};

}  // namespace glora
