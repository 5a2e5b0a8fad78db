#include "state/galaxy_tables.h"

#include <string>

namespace state {

// Text tables start empty by their strings' own constructor; a "{}" initializer here crashes
// clang 14, which the fuzz build uses.
Grid<TBodyRow, kSystems, kBodies> BodyData{};
Grid<TBodyTextRow, kSystems, kBodies> BodyText;
Table<TSystemRow, kSystems> SystemData{};
Table<TSystemTextRow, kSystems> SystemText;
Grid<TSpaceFindRow, kSystems, kFindSlots> SpaceFinds{};
Table<std::int32_t, kSystems> SystemVisited{};
Table<TSpecialShipRow, kSpecialShips> SpecialShips{};
Table<TFactionRow, kFactions> FactionData{};
Table<TFactionTextRow, kFactions> FactionText;
Table<TNewsRow, kNewsRows> NewsList{};
Table<std::string, kNewsRows> NewsHeadline;
Grid<TMissionRow, kSystems, kOfferSlots> MissionOffers{};

}  // namespace state
