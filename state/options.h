// The game's options, each 0 or 1, and the tutorial's flag. The general data (state/general_data.h)
// keeps the options across games; ClearGameState (state/variables.h) leaves them alone.
#pragma once

#include <cstdint>

namespace state {

extern std::uint8_t SoundEffectsOn;
extern std::uint8_t MusicOn;
extern std::uint8_t TutorialActive;
extern std::uint8_t AutoEndTurn;
extern std::uint8_t VeteranMode;
extern std::uint8_t NoWarPopups;
extern std::uint8_t NoAgingFlag;
extern std::uint8_t CompatibilityMode;

}  // namespace state
