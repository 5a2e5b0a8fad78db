// The running game's day, what the travel screen shows and has selected, the trade window's
// quantity, and the tutorial's step. ClearGameState (state/variables.h) sets all but the tutorial's
// step back.
#pragma once

#include <cstdint>

namespace state {

extern std::int32_t GameDay;          // elapsed game days; 1 on a fresh game
extern std::int32_t DisplayedSystem;  // star system drawn by the travel screen
extern std::int32_t SelectedBody;     // travel target: body 1..15, -1..-4 a space-find slot, 0 none
extern std::int32_t SelectedGood;     // selected trade good 0..18
extern std::int32_t TradeQuantity;    // units per trade click: 1, 10, 25 or 100
extern std::int32_t ZoomPercent;      // always 100
extern std::int32_t TutorialStep;

}  // namespace state
