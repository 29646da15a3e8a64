#pragma once

#include <string_view>

namespace glora {

// Text numbers the codec shows.
constexpr int kTextBadIconSize = 132;  // followed by "\n\n" W " x " H " pix"
constexpr int kTextCannotReadFile = 140;
constexpr int kTextNotIconOrCursor = 303;

// The icon of a message box. The codec itself only uses the first three; the programs' own
// questions and notes use the others.
enum class MessageIcon { kNone, kWarning, kStop, kQuestion, kInformation };

// Where the codec's message boxes go: the GUI looks the number up in the language file and
// shows a box; tests and the command-line tool record or print them.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // Text `textNumber` followed by `suffix`.
    virtual void ShowMessage(int textNumber, std::string_view suffix, MessageIcon icon) = 0;
    // A text that comes from the system, not the language file (a file error's description).
    virtual void ShowPlainMessage(std::string_view text, MessageIcon icon) = 0;
};

// Drops every message.
class NullMessageSink final : public MessageSink {
  public:
    void ShowMessage(int, std::string_view, MessageIcon) override {}
    void ShowPlainMessage(std::string_view, MessageIcon) override {}
};

}  // namespace glora
