// What the general data keeps across games (state/general_data.h writes and reads it): the
// high-score table, the save slots' names and use, the count of program starts, and the website
// the credits open. ClearGameState leaves all of it alone.
#pragma once

#include <cstdint>
#include <string>

#include "state/table_shapes.h"

namespace state {

extern Table<THighscoreRow, kHighscoreRows> HighscoreTable;
extern Table<std::string, kHighscoreRows> HighscoreNames;
extern Table<std::string, kSaveSlots> SaveSlotNames;
extern Table<std::int32_t, kSaveSlots> SaveSlotUsed;

extern std::int32_t StartCount;  // program starts

extern std::string WebSiteUrl;

}  // namespace state
