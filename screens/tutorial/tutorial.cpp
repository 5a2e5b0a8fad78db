#include "screens/tutorial/tutorial.h"

#include "audio/sound.h"
#include "rules/tutorial.h"
#include "screens/popups/popups.h"
#include "screens/shared/doors.h"
#include "screens/shared/tutorial_panel.h"
#include "screens/tutorial/tutorial_places.h"
#include "state/tutorial_state.h"

namespace screens {

namespace {

// The step whose guidance shows now.
tutorial::Step shownStep = tutorial::Step::None;

}  // namespace

void StartTutorial() {
  StopTutorial();
  state::TutorialActive = 1;
  BeginTutorialStep(tutorial::Step::ChooseFaction);
}

void StopTutorial() {
  state::TutorialActive = 0;
  HideAllTutorialGuidance();
}

void AskTurnOffTutorial() {
  if (state::TutorialStep == tutorial::StoredNumber(tutorial::Step::Finished)) {
    StopTutorial();
    return;
  }
  if (popups::AskYesNo("Turn tutorial off?",
                       "Do you really wish to turn off the tutorial? This tutorial leads you on "
                       "your first steps in the game and just takes about 10 minutes."))
    StopTutorial();
}

void BeginTutorialStep(tutorial::Step step) {
  HideAllTutorialGuidance();
  const rules::TutorialGuide g = rules::DescribeTutorialStep(step);
  // The game first, then what shows it: the prices, the Supplies and the mission the texts speak
  // of.
  rules::SetUpTutorialStep(step);
  if (g.setsSuppliesPrices) UpdateTradeWindow();
  if (g.offersMission || g.redrawsMissionBoard) RedrawMissionBoard();
  ShowTutorialGuidance(step, g.text1, g.text2);
  shownStep = step;
  if (g.tradeWindowToFront) BringTradeWindowToFront();
  if (g.rewardSound) audio::PlayRewardSound();
  if (g.rewardMusic) audio::PlayRewardMusic();
  state::TutorialStep = tutorial::StoredNumber(step);
}

void AdvanceTutorial(tutorial::Step from, tutorial::Step to) {
  if (rules::TutorialAt(from)) BeginTutorialStep(to);
}

void FollowTutorial(rules::TutorialEvent event) {
  const rules::TutorialMove move = rules::TutorialMoveFor(event);
  for (const tutorial::Step step : move.ends) EndTutorialStep(step);
  if (move.begins != tutorial::Step::None) BeginTutorialStep(move.begins);
}

void PlaceTutorialGuidanceAgain() {
  if (!rules::TutorialAt(shownStep)) return;
  HideAllTutorialGuidance();
  const rules::TutorialGuide g = rules::DescribeTutorialStep(shownStep);
  ShowTutorialGuidance(shownStep, g.text1, g.text2);
}

void MoveTutorialArrowOnward() {
  if (rules::TutorialAt(shownStep)) MoveTutorialArrowOnward(shownStep);
}

void EndTutorialStep(tutorial::Step step) {
  if (state::TutorialStep == tutorial::StoredNumber(step)) HideAllTutorialGuidance();
}

}  // namespace screens
