#include "combat_fixture.h"

#include "combat/fight_flags.h"
#include "state/game_day.h"
#include "state/options.h"
#include "state/player_tables.h"
#include "state/tutorial_state.h"
#include "state/variables.h"

namespace combat_test {

void CombatTest::SetUp() {
  state::ClearGameState();
  state::SoundEffectsOn = 1;
  state::MusicOn = 0;
  state::VeteranMode = 0;
  state::AutoEndTurn = 0;
  state::TutorialActive = 0;
  state::TutorialStep = 0;
  audio::SetSoundOutput(&sound);
  for (int s = 0; s < state::kModifierRows; ++s) {
    state::PlayerModifiers[s] = {};
    state::EnemyModifiers[s] = {};
  }
  state::PlayerMissileVolley = {};
  state::EnemyMissileVolley = {};
  state::PlayerData[player::kFaction] = 1;
  state::PlayerData[player::kLevel] = 1;
  state::PlayerData[player::kRank] = 1;
  state::GameDay = 300;  // past the beginner's help of the first days
  combat::ResetFightFlags();  // the fights' own flags: no test inherits the last one's
  Ships(state::kClassStarwolf, state::kClassStarwolf);
  state::Randomize(7);
}

void CombatTest::TearDown() { audio::SetSoundOutput(nullptr); }

}  // namespace combat_test
