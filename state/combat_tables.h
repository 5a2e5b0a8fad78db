// The fights of a running game: the enemy ship, both sides' ability slots, missile volleys and
// active modifiers, the two fleets of a fleet battle and the areas of a boarded ship. ClearGameState
// (state/variables.h) clears all but the fleets and the boarded areas.
#pragma once

#include <cstdint>

#include "state/table_shapes.h"

namespace state {

extern TShipRow EnemyShip;
extern Table<std::int32_t, kAbilitySlots> PlayerAbilitySlots;
extern Table<std::int32_t, kAbilitySlots> EnemyAbilitySlots;
extern Table<std::int32_t, kAbilitySlots> PlayerSlotState;
extern Table<std::int32_t, kAbilitySlots> EnemySlotState;
extern TMissileVolleyRow PlayerMissileVolley;
extern TMissileVolleyRow EnemyMissileVolley;
extern Table<TModifierRow, kModifierRows> PlayerModifiers;
extern Table<TModifierRow, kModifierRows> EnemyModifiers;
extern Table<TFleetShipRow, kFleetRows> PlayerFleet;
extern Table<TFleetShipRow, kFleetRows> EnemyFleet;
extern TDataRow BoardingAreas;

}  // namespace state
