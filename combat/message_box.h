// One side's message box on the combat screen: the message it shows, if any. A message shows the
// moment the fight sends it, in place of the one before, so it appears with its action; the side's
// message timer hides the box one message interval after the last message. The combat screen shows
// what its two boxes hold, and the headless recorder keeps the same two, so a test sees what the
// player would see.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace combat {

class MessageBox {
 public:
  struct Message {
    std::string topic, text;
    bool operator==(const Message&) const = default;
  };

  // Shows a message at once, replacing the one shown before.
  void Show(std::string_view topic, std::string_view text);
  // The side's message timer ran out: the box is hidden.
  void Hide() { shown_.reset(); }
  // The message shown now, or null while the box is hidden.
  const Message* Shown() const { return shown_ ? &*shown_ : nullptr; }

 private:
  std::optional<Message> shown_;
};

}  // namespace combat
