#pragma once

#include <string>
#include <vector>

#include "codec/message_sink.h"

class QWidget;

namespace glora {

// kOkCancel has Cancel as its default button, for a question whose Yes loses something.
enum class MessageButtons { kOk, kYesNo, kYesNoCancel, kOkCancel };
enum class MessageAnswer { kOk, kYes, kNo, kCancel };

// Message boxes as the editor's commands need them; tests answer them without a window. The
// icons are the codec's, so the codec's messages reach the user unchanged.
class UserMessages {
  public:
    virtual ~UserMessages() = default;
    virtual MessageAnswer Show(const std::string& text, const std::string& title, MessageIcon icon,
                               MessageButtons buttons) = 0;
    // A question with the buttons named `buttons` and then `cancel`: the index of the button
    // pressed, -1 for Cancel or a box closed without a button.
    virtual int ShowChoice(const std::string& text, const std::string& title,
                           const std::vector<std::string>& buttons, const std::string& cancel) {
        (void)text, (void)title, (void)buttons, (void)cancel;
        return -1;
    }
};

// The real message boxes, owned by `parent` (may be null before the main window exists).
class QtUserMessages : public UserMessages {
  public:
    explicit QtUserMessages(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }
    MessageAnswer Show(const std::string& text, const std::string& title, MessageIcon icon,
                       MessageButtons buttons) override;
    int ShowChoice(const std::string& text, const std::string& title,
                   const std::vector<std::string>& buttons, const std::string& cancel) override;

  private:
    QWidget* m_parent;
};

}  // namespace glora
