// The markets of a running game: the goods' names and base prices, each body's stock, prices and
// price trends, each system's prices, and which bodies' prices the player knows.
// ClearGameState (state/variables.h) clears them all but the price knowledge; the new world fills
// them.
#pragma once

#include <cstdint>
#include <string>

#include "state/table_shapes.h"

namespace state {

extern Table<std::string, 102> GoodName;
extern TDataRow GoodBasePrice;
extern Grid<TDataRow, kSystems, kBodies> MarketStock;
extern Grid<TDataRow, kSystems, kBodies> MarketPrice;
extern Grid<TDataRow, kSystems, kBodies> MarketPriceTrend;
extern Table<TDataRow, kSystems> SystemPrice;
extern Table<TDataRow, kSystems> SystemPriceTrend;
extern Table<std::int32_t, kBodies> BodyPricesKnown;

}  // namespace state
