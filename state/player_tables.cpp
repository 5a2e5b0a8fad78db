#include "state/player_tables.h"

#include <string>

namespace state {

TPlayerRow PlayerData{};
std::string PlayerName;
TDataRow SkillOwned{};
TDataRow AbilityOwned{};
TShipRow PlayerShip{};
TDataRow Cargo{};
TMissionRow ActiveMission{};

}  // namespace state
