// The settings as the options screen shows them: each flag on or off, and the two pacing settings
// on for any pacing but the normal one.
#include "rules/game_settings.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>

#include "state/combat_timers.h"
#include "state/compatibility_mode.h"
#include "state/options.h"

namespace {

using Setting = bool rules::GameSettingsView::*;

// Every setting of a view, in the view's order. The binding names each member, so a member added
// to the view stops this from compiling until it is named here too; the test below then wants a
// case that shows it on.
std::array<bool, 8> EverySetting(const rules::GameSettingsView& v) {
  const auto& [music, soundEffects, autoEndTurn, longerMessageDelays, slowerAnimations, veteranMode,
               noWarPopups, compatibilityMode] = v;
  return {music, soundEffects, autoEndTurn, longerMessageDelays, slowerAnimations, veteranMode,
          noWarPopups, compatibilityMode};
}

TEST(GameSettings, EachSettingShowsItsOwnStateAlone) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    Setting on;  // the one setting shown on; none = all off
  };
  const Case cases[] = {
      {"the defaults, all off", [] {}, nullptr},
      {"music", [] { state::MusicOn = 1; }, &rules::GameSettingsView::music},
      {"sound effects", [] { state::SoundEffectsOn = 1; }, &rules::GameSettingsView::soundEffects},
      {"automatic end of turn", [] { state::AutoEndTurn = 1; },
       &rules::GameSettingsView::autoEndTurn},
      {"slow messages", [] { state::TimerPlayerMessageInterval = state::kSlowMessageInterval; },
       &rules::GameSettingsView::longerMessageDelays},
      {"the compatibility pacing counts as longer delays",
       [] { state::TimerPlayerMessageInterval = 100; },
       &rules::GameSettingsView::longerMessageDelays},
      {"only the player's message timer is read",
       [] { state::TimerEnemyMessageInterval = state::kSlowMessageInterval; }, nullptr},
      {"slow animations",
       [] { state::PlayerFireGunImageTimerInterval = state::kSlowAnimationInterval; },
       &rules::GameSettingsView::slowerAnimations},
      {"veteran mode", [] { state::VeteranMode = 1; }, &rules::GameSettingsView::veteranMode},
      {"war messages kept quiet", [] { state::NoWarPopups = 1; },
       &rules::GameSettingsView::noWarPopups},
      {"compatibility mode", [] { state::CompatibilityMode = 1; },
       &rules::GameSettingsView::compatibilityMode},
  };
  rules::GameSettingsView shownOnByACase;
  for (const Case& c : cases) {
    state::MusicOn = state::SoundEffectsOn = state::AutoEndTurn = 0;
    state::VeteranMode = state::NoWarPopups = state::CompatibilityMode = 0;
    state::TimerPlayerMessageInterval = state::TimerEnemyMessageInterval = state::kMessageInterval;
    state::PlayerFireGunImageTimerInterval = state::kAnimationInterval;
    c.arrange();
    // The whole view: the case's setting on, every other one off.
    rules::GameSettingsView expected;
    if (c.on) expected.*c.on = shownOnByACase.*c.on = true;
    EXPECT_EQ(EverySetting(rules::BuildGameSettingsView()), EverySetting(expected)) << c.what;
  }
  const auto covered = EverySetting(shownOnByACase);
  for (std::size_t k = 0; k < covered.size(); ++k)
    EXPECT_TRUE(covered[k]) << "the view's setting " << k + 1 << " (in its order) has no case that shows it on";
}

}  // namespace
