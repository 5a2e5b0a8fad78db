#include "state/tutorial_state.h"

namespace state {

std::uint8_t TutorialActive = 0;
std::int32_t TutorialStep = 0;

}  // namespace state
