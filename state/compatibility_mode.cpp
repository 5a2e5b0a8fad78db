#include "state/compatibility_mode.h"

namespace state {

std::uint8_t CompatibilityMode = 0;

}  // namespace state
