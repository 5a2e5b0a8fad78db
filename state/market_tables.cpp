#include "state/market_tables.h"

#include <string>

namespace state {

// Text tables start empty by their strings' own constructor; a "{}" initializer here crashes
// clang 14, which the fuzz build uses.
Table<std::string, 102> GoodName;
TDataRow GoodBasePrice{};
Grid<TDataRow, kSystems, kBodies> MarketStock{};
Grid<TDataRow, kSystems, kBodies> MarketPrice{};
Grid<TDataRow, kSystems, kBodies> MarketPriceTrend{};
Table<TDataRow, kSystems> SystemPrice{};
Table<TDataRow, kSystems> SystemPriceTrend{};
Table<std::int32_t, kBodies> BodyPricesKnown{};

}  // namespace state
