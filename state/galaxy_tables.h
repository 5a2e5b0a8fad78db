// The galaxy of a running game: the star systems and their bodies with their texts, the space finds,
// the systems visited, the special ships, the factions, the news feed and the mission boards.
// ClearGameState (state/variables.h) clears them all but the systems visited; the new world fills
// them.
#pragma once

#include <cstdint>
#include <string>

#include "state/table_shapes.h"

namespace state {

extern Grid<TBodyRow, kSystems, kBodies> BodyData;
extern Grid<TBodyTextRow, kSystems, kBodies> BodyText;
extern Table<TSystemRow, kSystems> SystemData;
extern Table<TSystemTextRow, kSystems> SystemText;
extern Grid<TSpaceFindRow, kSystems, kFindSlots> SpaceFinds;
extern Table<std::int32_t, kSystems> SystemVisited;
extern Table<TSpecialShipRow, kSpecialShips> SpecialShips;
extern Table<TFactionRow, kFactions> FactionData;
extern Table<TFactionTextRow, kFactions> FactionText;
extern Table<TNewsRow, kNewsRows> NewsList;
extern Table<std::string, kNewsRows> NewsHeadline;
extern Grid<TMissionRow, kSystems, kOfferSlots> MissionOffers;

}  // namespace state
