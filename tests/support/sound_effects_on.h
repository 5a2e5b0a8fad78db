// The sound effects option turned on, for the fixtures whose tests record the effects played. It is
// a call rather than the option itself, so that a fixture's header does not carry the options'
// declarations into every test that uses the fixture.
#pragma once

namespace support {

void TurnSoundEffectsOn();

}  // namespace support
