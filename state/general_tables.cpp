#include "state/general_tables.h"

#include <string>

namespace state {

// Text tables start empty by their strings' own constructor; a "{}" initializer here crashes
// clang 14, which the fuzz build uses.
Table<THighscoreRow, kHighscoreRows> HighscoreTable{};
Table<std::string, kHighscoreRows> HighscoreNames;
Table<std::string, kSaveSlots> SaveSlotNames;
Table<std::int32_t, kSaveSlots> SaveSlotUsed{};
std::int32_t StartCount = 0;
std::string WebSiteUrl;

}  // namespace state
