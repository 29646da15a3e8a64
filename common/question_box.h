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
    // The same with Yes and No only. Boxes that have no such form ask the three-button question
    // and take anything but Yes as No.
    virtual QuestionAnswer AskYesNo(int textNumber, std::string_view suffix) {
        return AskYesNoCancel(textNumber, suffix) == QuestionAnswer::kYes ? QuestionAnswer::kYes
                                                                          : QuestionAnswer::kNo;
    }
    // OK and Cancel, Cancel the default, for a question whose OK loses something: kYes for OK,
    // else kCancel. Boxes that have no such form ask the three-button question and take anything
    // but Yes as Cancel.
    virtual QuestionAnswer AskOkCancel(int textNumber, std::string_view suffix) {
        return AskYesNoCancel(textNumber, suffix) == QuestionAnswer::kYes ? QuestionAnswer::kYes
                                                                          : QuestionAnswer::kCancel;
    }
};

}  // namespace glora
