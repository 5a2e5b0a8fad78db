// What the player has selected, shared by the travel screen, the galaxy map, the trade window and
// the mission board: the star system drawn, the travel target, the trade good and the quantity per
// trade click. It is kept here, below the rules, because the rules read and set it (the flight flies
// to the selected body, a trade moves the selected good, rules::ShowSystem turns the travel screen
// to a system) and a new world places it on the player's ship; ClearGameState (state/variables.h)
// sets it back. It is never saved.
#pragma once

#include <cstdint>

namespace state {

extern std::int32_t DisplayedSystem;  // star system drawn by the travel screen
extern std::int32_t SelectedBody;     // travel target: body 1..15, -1..-4 a space-find slot, 0 none
extern std::int32_t SelectedGood;     // selected trade good 0..18
extern std::int32_t TradeQuantity;    // units per trade click: 1, 10, 25 or 100

}  // namespace state
