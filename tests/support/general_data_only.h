// What a program that ended in the middle of a game leaves in its data folder: the general data of
// its one start, written as at any end, and no saved game.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "state/data_folder.h"
#include "state/general_data.h"
#include "state/general_tables.h"

namespace support {

inline void ExpectGeneralDataWrittenAndNoGameSaved(const std::filesystem::path& folder) {
  state::SetGeneralDataDefaults();
  const state::FileResult read = state::ReadGeneralData(folder);
  ASSERT_TRUE(read.ok) << read.text;
  EXPECT_EQ(state::StartCount, 1) << "the general data of this run was written";
  for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(state::SaveSlotUsed[slot], 0) << "slot " << slot;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "GeneralData.int" || name == "GeneralData.str" ||
                name == state::kLockFileName || name == "steps.script" || name == "errors.txt")
        << name;
  }
}

}  // namespace support
