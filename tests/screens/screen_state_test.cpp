// The screens' part of a new start: the game state is cleared, the travel screen's close granted
// in the game before is taken back and that game's panels are hidden; the other screens' close
// permissions are theirs to keep.
#include <gtest/gtest.h>

#include "screens/shared/screen_state.h"
#include "state/fields.h"
#include "state/game_day.h"
#include "state/player_tables.h"

namespace {

TEST(ScreenState, ANewStartClearsTheGameTakesBackTheTravelCloseAndHidesThePanels) {
  state::GameDay = 40;
  state::PlayerData[player::kCredits] = 1234;
  screens::TravelMayClose = 1;
  screens::FlyToMayClose = screens::PlanetMayClose = screens::TextPopupMayClose = 1;
  int hidden = 0;
  screens::HideGamePanels = [&] {
    EXPECT_EQ(state::GameDay, 1) << "the panels are hidden after the state is cleared";
    ++hidden;
  };
  screens::ClearGameForNewStart();
  screens::HideGamePanels = nullptr;

  EXPECT_EQ(state::GameDay, 1);
  EXPECT_EQ(state::PlayerData[player::kCredits], 0);
  EXPECT_EQ(screens::TravelMayClose, 0);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(screens::FlyToMayClose + screens::PlanetMayClose + screens::TextPopupMayClose, 3);
  screens::FlyToMayClose = screens::PlanetMayClose = screens::TextPopupMayClose = 0;

  // Without a travel screen there are no panels to hide.
  screens::ClearGameForNewStart();
  EXPECT_EQ(state::GameDay, 1);
}

}  // namespace
