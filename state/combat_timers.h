// Intervals of the ship combat screen's display timers, in milliseconds. The screen runs its timers
// from these; the options screen and the compatibility mode set them, and the general data
// (state/general_data.h) keeps them across games in its own records.
#pragma once

#include <cstdint>

namespace state {

extern std::int32_t TimerPlayerMessageInterval;
extern std::int32_t TimerEnemyMessageInterval;
extern std::int32_t PlayerFireGunImageTimerInterval;
extern std::int32_t EnemyFireGunImageTimerInterval;
extern std::int32_t PlayerShieldTimerInterval;
extern std::int32_t EnemyShieldTimerInterval;

// The message timers' normal and slow pacing, and the animation timers'.
inline constexpr std::int32_t kMessageInterval = 1200;
inline constexpr std::int32_t kSlowMessageInterval = 2400;
inline constexpr std::int32_t kAnimationInterval = 400;
inline constexpr std::int32_t kSlowAnimationInterval = 800;

}  // namespace state
