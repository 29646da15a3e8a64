#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "codec/message_sink.h"

namespace glora::test {

// Keeps every message in order. textNumber is 0 for a plain message, whose words are in text.
class RecordingMessageSink final : public MessageSink {
  public:
    struct Message {
        int textNumber = 0;
        std::string text;  // the suffix, or the whole plain text
        MessageIcon icon = MessageIcon::kNone;
        friend bool operator==(const Message&, const Message&) = default;
    };

    void ShowMessage(int textNumber, std::string_view suffix, MessageIcon icon) override {
        m_messages.push_back({textNumber, std::string(suffix), icon});
    }
    void ShowPlainMessage(std::string_view text, MessageIcon icon) override {
        m_messages.push_back({0, std::string(text), icon});
    }

    const std::vector<Message>& Messages() const { return m_messages; }
    void Clear() { m_messages.clear(); }

  private:
    std::vector<Message> m_messages;
};

}  // namespace glora::test
