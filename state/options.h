// The options the general data (state/general_data.h) keeps across games, each 0 or 1: what the
// options screen switches besides the compatibility mode. ClearGameState (state/variables.h) leaves
// them alone. The compatibility mode and the no-aging cheat, kept for one run of the program only,
// have headers of their own (state/compatibility_mode.h, state/no_aging.h).
#pragma once

#include <cstdint>

namespace state {

extern std::uint8_t SoundEffectsOn;
extern std::uint8_t MusicOn;
extern std::uint8_t AutoEndTurn;
extern std::uint8_t VeteranMode;
extern std::uint8_t NoWarPopups;

}  // namespace state
