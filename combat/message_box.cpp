#include "combat/message_box.h"

namespace combat {

bool MessageBox::Add(std::string_view topic, std::string_view text) {
  messages_.push_back({std::string(topic), std::string(text)});
  return messages_.size() == 1;
}

bool MessageBox::TimeUp() {
  if (!messages_.empty()) messages_.pop_front();
  return !messages_.empty();
}

}  // namespace combat
