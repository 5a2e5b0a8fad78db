#include "rules/ui.h"

#include "state/combat_tables.h"
#include "state/fields.h"

namespace rules {

void Ui::WriteEnemyIdentity(state::ShipClassId enemyClass, Faction enemyFaction,
                            ShipKind enemyKind) {
  state::EnemyShip[ship::kAlive] = 1;
  state::EnemyShip[ship::kClass] = state::Stored(enemyClass);
  state::EnemyShip[ship::kEnemyKind] = state::Stored(enemyKind);
  state::EnemyShip[ship::kFaction] = state::Stored(enemyFaction);
}

}  // namespace rules
