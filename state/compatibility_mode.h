// The compatibility mode for the blind and visually impaired, 0 or 1: the screens add text and help
// to the interface. It lasts for one run of the program
// (the general data does not keep it), and ClearGameState (state/variables.h) leaves it alone.
#pragma once

#include <cstdint>

namespace state {

extern std::uint8_t CompatibilityMode;

}  // namespace state
