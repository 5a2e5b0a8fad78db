// The running game's day. ClearGameState (state/variables.h) sets it back to the first day.
#pragma once

#include <cstdint>

namespace state {

extern std::int32_t GameDay;  // elapsed game days; 1 on a fresh game

}  // namespace state
