#include "combat/message_box.h"

namespace combat {

void MessageBox::Show(std::string_view topic, std::string_view text) {
  shown_ = Message{std::string(topic), std::string(text)};
}

}  // namespace combat
