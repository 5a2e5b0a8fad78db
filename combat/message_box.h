// One side's message box on the combat screen: the message it shows and those waiting their turn.
// Each message shows for its side's message interval, then the next takes its place; the box is
// hidden once the last one's time is up. The combat screen shows what its two boxes hold, and the
// headless recorder keeps the same two, so a test sees what the player would see.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace combat {

class MessageBox {
 public:
  struct Message {
    std::string topic, text;
    bool operator==(const Message&) const = default;
  };

  // Queues a message. True when the box was empty: it shows at once, and its time starts now.
  bool Add(std::string_view topic, std::string_view text);
  // The shown message's time is up: the next one shows. True when there is one (its time starts
  // now); false when the box is empty and hidden.
  bool TimeUp();
  // The message shown now, or null while the box is hidden.
  const Message* Shown() const { return messages_.empty() ? nullptr : &messages_.front(); }
  // How many messages wait behind the shown one.
  std::size_t Waiting() const { return messages_.empty() ? 0 : messages_.size() - 1; }
  void Clear() { messages_.clear(); }

 private:
  std::deque<Message> messages_;
};

}  // namespace combat
