// The cheat that stops the player from aging, 0 or 1 (state/progression.h reads it). A new world
// turns it off; nothing saves it.
#pragma once

#include <cstdint>

namespace state {

extern std::uint8_t NoAgingFlag;

}  // namespace state
