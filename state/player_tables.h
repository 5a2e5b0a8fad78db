// The player of a running game: the player's record and name, the skills and abilities owned, the
// player's ship and its cargo, and the mission under way.
// ClearGameState (state/variables.h) clears them.
#pragma once

#include <string>

#include "state/table_shapes.h"

namespace state {

extern TPlayerRow PlayerData;
extern std::string PlayerName;
extern TDataRow SkillOwned;
extern TDataRow AbilityOwned;
extern TShipRow PlayerShip;
extern TDataRow Cargo;
extern TMissionRow ActiveMission;

}  // namespace state
