#include "world_fixture.h"

#include "state/game_day.h"
#include "state/options.h"
#include "state/variables.h"

namespace fixture {

void World::SetUp() {
  state::ClearGameState();
  state::FillGoodTables();
  const char* names[] = {"Pirates", "Federation", "Outer Rim", "Coalition", "Syndicate"};
  for (int f = 0; f <= state::kLastFaction; ++f)
    state::FactionText[f][faction_text::kShortName] = names[f];
  for (int f = 1; f <= state::kLastFaction; ++f) state::FactionData[f][faction::kAlive] = 1;
  state::GameDay = 1;
  state::NoWarPopups = 0;
  state::Randomize(1);
}

}  // namespace fixture
