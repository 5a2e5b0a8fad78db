// The screens' part of a new start: the game state is cleared and the travel screen's close granted
// in the game before is taken back; the other screens' close permissions are theirs to keep.
#include <gtest/gtest.h>

#include "screens/shared/screen_state.h"
#include "state/fields.h"
#include "state/game_day.h"
#include "state/player_tables.h"

namespace {

TEST(ScreenState, ANewStartClearsTheGameAndTakesBackTheTravelClose) {
  state::GameDay = 40;
  state::PlayerData[player::kCredits] = 1234;
  screens::TravelMayClose = 1;
  screens::FlyToMayClose = screens::PlanetMayClose = screens::TextPopupMayClose = 1;
  // No travel screen here: there are no panels to hide (travel_screen_test hides them).
  screens::ClearGameForNewStart();

  EXPECT_EQ(state::GameDay, 1);
  EXPECT_EQ(state::PlayerData[player::kCredits], 0);
  EXPECT_EQ(screens::TravelMayClose, 0);
  EXPECT_EQ(screens::FlyToMayClose + screens::PlanetMayClose + screens::TextPopupMayClose, 3);
  screens::FlyToMayClose = screens::PlanetMayClose = screens::TextPopupMayClose = 0;
}

}  // namespace
