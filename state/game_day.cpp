#include "state/game_day.h"

namespace state {

std::int32_t GameDay = 0;

}  // namespace state
