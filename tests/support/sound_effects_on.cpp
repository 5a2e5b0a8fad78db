#include "support/sound_effects_on.h"

#include "state/options.h"

namespace support {

void TurnSoundEffectsOn() { state::SoundEffectsOn = 1; }

}  // namespace support
