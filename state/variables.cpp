#include "state/combat_tables.h"
#include "state/galaxy_tables.h"
#include "state/game_day.h"
#include "state/general_tables.h"
#include "state/market_tables.h"
#include "state/player_tables.h"
#include "state/selection.h"
#include "state/table_shapes.h"
#include "state/variables.h"

#include <algorithm>


namespace state {

namespace {

// Zeroes fields 0..100 of a row; field 101 is the spare one.
void ClearRow(TDataRow& row) { std::fill_n(row.begin(), kFieldsStored, 0); }
template <class Kind>
void ClearRow(Row<Kind>& row) { ClearRow(row.raw()); }

// Empties strings 0..10 of a text row; string 11 is the spare one.
void ClearTextRow(TTextRow& row) {
  for (int i = 0; i < kStringsStored; ++i) row[i].clear();
}
template <class Kind>
void ClearTextRow(TextRow<Kind>& row) { ClearTextRow(row.raw()); }

// Clears rows 0..last of a table of rows, leaving the spare top row alone.
template <class Rows>
void ClearRows(Rows& rows, int last) {
  for (int i = 0; i <= last; ++i) ClearRow(rows[i]);
}

template <class Rows>
void ClearGridRows(Rows& grid, int lastOuter, int lastInner) {
  for (int i = 0; i <= lastOuter; ++i) ClearRows(grid[i], lastInner);
}

}  // namespace

void ClearGameState() {
  // Step 1: the star systems and their bodies.
  ClearGridRows(BodyData, kLastSystem, kLastBody);
  for (int s = 0; s <= kLastSystem; ++s)
    for (int b = 0; b <= kLastBody; ++b) ClearTextRow(BodyText[s][b]);
  ClearRows(SystemData, kLastSystem);
  for (int s = 0; s <= kLastSystem; ++s) ClearTextRow(SystemText[s]);
  for (int g = 0; g <= 100; ++g) GoodName[g].clear();

  // Step 2: markets, cargo, space finds, base prices.
  ClearGridRows(MarketStock, kLastSystem, kLastBody);
  ClearGridRows(MarketPrice, kLastSystem, kLastBody);
  ClearGridRows(MarketPriceTrend, kLastSystem, kLastBody);
  ClearRow(Cargo);
  ClearRows(SystemPrice, kLastSystem);
  ClearRows(SystemPriceTrend, kLastSystem);
  ClearGridRows(SpaceFinds, kLastSystem, kLastFindSlot);
  ClearRow(GoodBasePrice);

  // Step 3: news and special ships.
  ClearRows(NewsList, kLastNews);
  for (int n = 0; n <= kLastNews; ++n) NewsHeadline[n].clear();
  ClearRows(SpecialShips, kLastSpecialShip);

  // Step 4: the player.
  ClearRow(PlayerData);
  PlayerName.clear();
  ClearRow(AbilityOwned);
  ClearRow(SkillOwned);

  // Step 5: the combat rows.
  std::fill_n(PlayerAbilitySlots.begin(), 13, 0);
  std::fill_n(PlayerSlotState.begin(), 13, 0);
  std::fill_n(EnemyAbilitySlots.begin(), 13, 0);
  std::fill_n(EnemySlotState.begin(), 13, 0);
  ClearRow(PlayerMissileVolley);
  ClearRow(EnemyMissileVolley);
  ClearRows(PlayerModifiers, 8);
  ClearRows(EnemyModifiers, 8);
  ClearRow(PlayerShip);
  ClearRow(EnemyShip);

  // Step 6: factions and missions.
  ClearRows(FactionData, kLastFaction);
  for (int f = 0; f <= kLastFaction; ++f) ClearTextRow(FactionText[f]);
  ClearRow(ActiveMission);
  ClearGridRows(MissionOffers, kLastSystem, kLastOfferSlot);

  // Step 7: the day and the selection.
  GameDay = 1;
  DisplayedSystem = 0;
  SelectedBody = 0;
  SelectedGood = 0;
  TradeQuantity = 0;
}

}  // namespace state
