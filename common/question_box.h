#pragma once

#include <string_view>
#include <vector>

namespace glora {

enum class QuestionAnswer { kYes, kNo, kCancel };

// "Cancel" on a box or window whose buttons the program names.
inline constexpr int kTextCancelButton = 43;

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
    // A question whose answers are named by `buttonTexts` (language texts), with Cancel after
    // them: the index of the button chosen, -1 for Cancel or a box closed without one. Boxes
    // that have no such form ask the three-button question, Yes and No standing for the first
    // two buttons.
    virtual int AskChoice(int textNumber, std::string_view suffix,
                          const std::vector<int>& buttonTexts) {
        (void)buttonTexts;
        switch (AskYesNoCancel(textNumber, suffix)) {
            case QuestionAnswer::kYes:
                return 0;
            case QuestionAnswer::kNo:
                return 1;
            case QuestionAnswer::kCancel:
                break;
        }
        return -1;
    }
};

}  // namespace glora
