#include "state/options.h"

namespace state {

std::uint8_t SoundEffectsOn = 0;
std::uint8_t MusicOn = 0;
std::uint8_t AutoEndTurn = 0;
std::uint8_t VeteranMode = 0;
std::uint8_t NoWarPopups = 0;

}  // namespace state
