#include "state/combat_tables.h"

namespace state {

TShipRow EnemyShip{};
Table<std::int32_t, kAbilitySlots> PlayerAbilitySlots{};
Table<std::int32_t, kAbilitySlots> EnemyAbilitySlots{};
Table<std::int32_t, kAbilitySlots> PlayerSlotState{};
Table<std::int32_t, kAbilitySlots> EnemySlotState{};
TMissileVolleyRow PlayerMissileVolley{};
TMissileVolleyRow EnemyMissileVolley{};
Table<TModifierRow, kModifierRows> PlayerModifiers{};
Table<TModifierRow, kModifierRows> EnemyModifiers{};
Table<TFleetShipRow, kFleetRows> PlayerFleet{};
Table<TFleetShipRow, kFleetRows> EnemyFleet{};
TDataRow BoardingAreas{};

}  // namespace state
