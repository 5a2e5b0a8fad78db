// Every start of the tutorial can be followed through its first trade: for 25 seeds (8 under the
// sanitizers) and each faction, the start screen's "Start tutorial" leads through the three
// selection screens to the travel screen, the trade icon opens the trade window, and Supplies
// chosen and bought move the tutorial on to the flight to the marked body. A start planet whose
// market held no Supplies left the player nothing to buy there, with the trade window's Close and
// every flight refused until he did (seeds 7, 24, 8, 5 and 3 of the four factions here did). The
// rules' tests run the same purchase in many more new worlds, without the screens.
#include <cstdint>
#include <string>
#include <vector>

#include "app/forms.h"
#include "app/program.h"
#include "app/start.h"
#include "platform/script.h"
#include "screens/form_test_fixture.h"
#include "screens/shared/doors.h"
#include "screens/shared/game_forms.h"
#include "screens/travel/travel_screen.h"
#include "state/goods.h"
#include "state/player_tables.h"
#include "state/tutorial_state.h"
#include "state/tutorial_steps.h"

namespace screens_test {
namespace {

class TutorialStarts : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    platform::SetAssetFolder(FARHAVEN_ASSET_DIR);
    app::CreateForms();
    screens::GameForm<app::StartScreen>().ShowWelcomePanel(false);
  }
  void TearDown() override {
    state::TutorialActive = 0;
    state::TutorialStep = 0;
    app::DestroyForms();
    platform::SetAssetFolder("");
    FormTest::TearDown();
  }
};

// 25 seeds for each faction in the normal build; under the sanitizers, which look for bad memory and
// undefined behaviour rather than for a rare world, the first 8, which still hold a start that had
// no Supplies for every faction.
#ifdef FARHAVEN_SANITIZED
constexpr std::uint32_t kStartSeeds = 8;
#else
constexpr std::uint32_t kStartSeeds = 25;
#endif

TEST_F(TutorialStarts, EveryStartCanBuyItsFirstSupplies) {
  const char* const kFactionTiles[] = {"FederationTile", "OuterRimTile", "CoalitionTile",
                                       "SyndicateTile"};
  for (const char* tile : kFactionTiles) {
    std::vector<std::uint32_t> stranded;
    for (std::uint32_t seed = 1; seed <= kStartSeeds; ++seed) {
      const std::string script = "seed " + std::to_string(seed) + R"(
click Start.TutorialLabel
click FactionSelection.)" + tile + R"(
click FactionSelection.ContinueLabel
click NameSelection.ContinueLabel
click ProfessionSelection.ProfessionLogo6
click ProfessionSelection.ContinueLabel
answer continue
click TravelScreen.TradeButton
click TradeWindow.GoodName1
click TradeWindow.BuyLabel
)";
      platform::ScriptRunner runner;
      app::AddGameSteps(runner);
      runner.Load(script, "tutorial_start.script");
      const platform::ScriptResult r =
          runner.Run([] { screens::GameForm<app::StartScreen>().ShowModal(); });
      ASSERT_TRUE(r.ok) << tile << " seed " << seed << ": " << r.message;
      if (state::TutorialStep != tutorial::StoredNumber(tutorial::Step::FlyToTutorialBody) ||
          state::Cargo[state::Stored(kGoodSupplies)] < 1)
        stranded.push_back(seed);
      // The game left as it stands: the next start opens on the start screen again.
      if (screens::TradeWindowShowing()) screens::ToggleTradeWindow();
      screens::GameForm<screens::TravelScreenForm>().Hide();
      screens::GameForm<app::StartScreen>().Hide();
    }
    EXPECT_EQ(stranded, std::vector<std::uint32_t>{}) << tile << ": the seeds whose start strands the player";
  }
}

}  // namespace
}  // namespace screens_test
