#pragma once

#include <string>
#include <string_view>

#include "codec/message_sink.h"

namespace glora {

// The words of text `number` from the language file the settings choose; "text N" when the
// language file or its text is missing.
std::string CliText(int number);

// Collects the codec's messages as single lines: the text's words, then the suffix, with line
// breaks folded into spaces so that a failure reads as one line on the error stream.
class CliMessages final : public MessageSink {
  public:
    void ShowMessage(int textNumber, std::string_view suffix, MessageIcon icon) override;
    void ShowPlainMessage(std::string_view text, MessageIcon icon) override;

    bool Empty() const { return m_first.empty(); }
    // The first message shown; what went wrong first is what the user needs.
    const std::string& First() const { return m_first; }

  private:
    void Add(std::string line);
    std::string m_first;
};

// Text on one line: runs of line breaks and blanks become one space, ends trimmed.
std::string OneLine(std::string_view text);

// The warning when a depth asked for turns an image's soft edges hard, after the file's name:
// ": the image has soft edges ..., which become hard at --depth D".
std::string SoftEdgesBecomeHard(std::string_view depth);

}  // namespace glora
