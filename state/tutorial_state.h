// Whether the tutorial runs, and the step it stands at (tutorial::StoredNumber of a step,
// state/tutorial_steps.h). Neither is saved with a game, and ClearGameState (state/variables.h)
// leaves both alone: starting and stopping the tutorial sets them.
#pragma once

#include <cstdint>

namespace state {

extern std::uint8_t TutorialActive;
extern std::int32_t TutorialStep;

}  // namespace state
