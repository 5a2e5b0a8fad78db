// What the ship combat screen shows, built from the game state alone: the shield gauges at 0, at
// their maximum and above it, the ability buttons lit or dark by the guns' heat, the enemy's EMP
// and the missile reload, the modifier icons, the action-point bars of both lengths, the
// reinforcement radars and the texts read out in compatibility mode.
#include "screens/combat/ship_combat_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>

#include "combat/ability_ids.h"
#include "combat/duel.h"
#include "combat/recording_ui.h"
#include "screens/shared/doors.h"
#include "screens/tutorial/tutorial_places.h"
#include "state/abilities.h"
#include "state/combat_tables.h"
#include "state/fields.h"
#include "state/player_tables.h"
#include "state/ship_class_of.h"
#include "state/ship_classes.h"
#include "support/script_ui.h"

namespace {

using screens::Side;

class ShipCombatViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    combat::SetupDuel({}, ui);
    // A known row of buttons: guns, missiles, ECM, Focus beam, Discipline.
    for (int k = 1; k <= 12; ++k) state::PlayerAbilitySlots[k] = 0;
    const state::Ability ids[] = {combat::kFireGuns, combat::kFireMissiles, combat::kEcm,
                                  combat::kFocusBeam, combat::kDiscipline};
    for (int k = 1; k <= 5; ++k) state::PlayerAbilitySlots[k] = state::Stored(ids[k - 1]);
  }
  static void Activate(Side side, int slot, state::Ability ability) {
    auto& list = side == Side::Player ? state::PlayerModifiers : state::EnemyModifiers;
    list[slot][modifier::kActive] = 1;
    list[slot][modifier::kAbility] = state::Stored(ability);
  }
  // Lit buttons 1..6 as a string of '+' (lit), '-' (dark) and '.' (no button).
  static std::string Buttons() {
    std::string row;
    for (int k = 1; k <= 6; ++k) {
      const auto view = screens::BuildAbilityButton(k);
      row += !view.shown ? '.' : view.lit ? '+' : '-';
    }
    return row;
  }

  support::ScriptUi rules;
  combat::RecordingUi ui{rules};
};

TEST(ShipCombatShieldGauge, ThirtiethsOfTheBaseWithTheFirstStepKeptAndTheTopHeld) {
  struct Case {
    std::int32_t shields, base;
    const char* picture;
  };
  const Case cases[] = {
      {0, 300, "Shield_00.jpg"},   {-40, 300, "Shield_00.jpg"},  // gone, or below 0
      {1, 300, "Shield_01.jpg"},                                 // a ship still shielded
      {150, 300, "Shield_15.jpg"}, {299, 300, "Shield_29.jpg"},
      {300, 300, "Shield_30.jpg"}, {450, 300, "Shield_30.jpg"},  // at and above the maximum
      {5, 0, "Shield_30.jpg"},                                   // a class without base shields
  };
  for (const Case& c : cases)
    EXPECT_EQ(screens::ShieldGaugePicture(c.shields, c.base), c.picture)
        << c.shields << " of " << c.base;
}

// A volley is laid as one stroke from the shooter's guns: level to the front of the target's
// shields (every combat picture holds its guns and struck shield on one line), as thick as the
// shooter's picture is drawn large, in the colour of its gun and flying its way; a miss climbs
// from the guns over the target's hull on to the far edge of its picture. The places are the
// combat screen's: full-sized pictures 280 wide at (47 | 421, 160), smaller ones 140 wide at
// (118 | 581, 200).
TEST(ShipCombatVolley, AHitRunsLevelFromTheGunsToTheShieldsAndAMissClimbsOnPastTheShip) {
  struct Case {
    const char* firing;
    Side shooter;
    int fromX, fromY, fromW, toX, toY, toW;
    const char* hit;
    const char* miss;
  };
  const Case cases[] = {
      {"Pirate_Patton_l_f3.jpg", Side::Player, 47, 160, 280, 421, 160, 280, "GunBeam_f3_R.jpg", "GunBeamUp_f3_R.jpg"},
      {"Pirate_Patton_l_f8.jpg", Side::Player, 47, 160, 280, 581, 200, 140, "GunBeam_f8_R.jpg", "GunBeamUp_f8_R.jpg"},
      {"Pirate_Patton_r_f5.jpg", Side::Enemy, 581, 200, 140, 47, 160, 280, "GunBeam_f5_L.jpg", "GunBeamUp_f5_L.jpg"},
      {"Federation_Starwolf_l_n.jpg", Side::Player, 118, 200, 140, 421, 160, 280, "GunBeam_f1_R.jpg", "GunBeamUp_f1_R.jpg"},
      {"Syndicate_Orion_r_f2.jpg", Side::Enemy, 421, 160, 280, 47, 160, 280, "GunBeam_f2_L.jpg", "GunBeamUp_f2_L.jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firing);
    const bool player = c.shooter == Side::Player;
    const Side target = player ? Side::Enemy : Side::Player;
    const screens::PicturePoint guns = screens::GunsInPicture(c.shooter, c.fromX, c.fromY, c.fromW);
    const screens::PicturePoint struck = screens::ShieldFrontInPicture(target, c.toX, c.toY, c.toW);
    EXPECT_EQ(guns.y, 240);
    EXPECT_EQ(struck.y, 240);
    EXPECT_EQ(guns.x, player ? c.fromX + c.fromW * 78 / 100 : c.fromX + c.fromW - c.fromW * 78 / 100);
    const screens::GunBeamView hit = screens::BuildGunBeam(c.firing, c.shooter, guns, struck, c.fromW);
    EXPECT_EQ(hit.picture, c.hit);
    EXPECT_EQ(player ? hit.x : hit.x + hit.w, guns.x);
    EXPECT_EQ(player ? hit.x + hit.w : hit.x, struck.x);
    EXPECT_EQ(hit.h, c.fromW * 48 / 280);
    EXPECT_EQ(hit.y + hit.h / 2, 240);

    const screens::GunBeamView miss = screens::BuildMissedGunBeam(c.firing, c.shooter, guns, c.toX, c.toW, c.fromW);
    EXPECT_EQ(miss.picture, c.hit) << "the level volley, laid along the slope";
    EXPECT_EQ(player ? miss.x : miss.x + miss.w, guns.x);
    EXPECT_EQ(player ? miss.x + miss.w : miss.x, player ? c.toX + c.toW : c.toX);
    EXPECT_EQ(miss.rise, player ? -100 : 100) << "climbing 100 pixels on from the guns";
    EXPECT_EQ(miss.fadingEnd, player ? 1 : -1) << "fading out at its far end";
    // The band's middle line, from the left edge of its place to the right; across the stroke it is
    // as thick as the level volley.
    const int across = miss.h - std::abs(miss.rise);
    const double slope = double(miss.rise) / miss.w;
    EXPECT_NEAR(across / std::sqrt(1 + slope * slope), hit.h, 1.0);
    auto middle = [&](double x) {
      return miss.y + across / 2.0 + (miss.rise < 0 ? -miss.rise : 0) + miss.rise * (x - miss.x) / miss.w;
    };
    // It leaves the guns, passes over the target's middle above the widest hull (24 % of the
    // picture's width above its middle line) and ends inside the arena's window (below 138, the
    // window's top and the volley's half width).
    EXPECT_NEAR(middle(guns.x), guns.y, 1.0) << "the stroke leaves the guns";
    EXPECT_LT(middle(c.toX + c.toW / 2.0), 240 - c.toW * 24 / 100);
    EXPECT_GE(middle(player ? c.toX + c.toW : c.toX), 138);
  }
}

TEST_F(ShipCombatViewTest, ButtonsGoDarkByHeatStunAndReloadAndEmptySlotsHaveNone) {
  EXPECT_EQ(Buttons(), "+++++.");

  state::PlayerShip[ship::kMissileReload] = 2;
  EXPECT_EQ(Buttons(), "+-+++.") << "only the missile slot waits for the reload";
  state::PlayerShip[ship::kMissileReload] = 0;

  Activate(Side::Player, 3, combat::kOverheated);
  EXPECT_EQ(Buttons(), "-++-+.") << "hot guns: the gun slot and the gun abilities";
  state::PlayerModifiers[3][modifier::kActive] = 0;

  // The player's own EMP stuns the enemy, not the player.
  Activate(Side::Player, 1, combat::kEmp);
  EXPECT_EQ(Buttons(), "+++++.");
  for (const state::Ability emp : {combat::kEmp, combat::kEmp2}) {
    Activate(Side::Enemy, 2, emp);
    EXPECT_EQ(Buttons(), "-----.") << "the enemy's " << state::Stored(emp) << " darkens every button";
    state::EnemyModifiers[2][modifier::kActive] = 0;
  }
}

TEST_F(ShipCombatViewTest, ButtonsShowTheirAbilityPictureAndNameTheirAbilityFromTheFourthOn) {
  state::PlayerShip[ship::kMissileReload] = 1;
  const auto guns = screens::BuildAbilityButton(1);
  EXPECT_EQ(guns.picture, state::GetAbilityImage(combat::kFireGuns) + "_on.jpg");
  EXPECT_EQ(screens::BuildAbilityButton(2).picture,
            state::GetAbilityImage(combat::kFireMissiles) + "_off.jpg");
  EXPECT_EQ(guns.hint, "") << "the first three keep the layout's hints";
  EXPECT_EQ(screens::BuildAbilityButton(4).hint,
            state::GetAbilityName(combat::kFocusBeam) + " [Right-click for info]");
  EXPECT_FALSE(screens::BuildAbilityButton(0).shown);
  EXPECT_FALSE(screens::BuildAbilityButton(13).shown);
}

TEST_F(ShipCombatViewTest, ModifierIconsShowEachSidesActiveEffects) {
  Activate(Side::Enemy, 4, combat::kTractorBeam);
  const auto icon = screens::BuildModifierIcon(Side::Enemy, 4);
  EXPECT_TRUE(icon.active);
  EXPECT_EQ(icon.picture, state::GetAbilityImage(combat::kTractorBeam) + "_ActiveMod.jpg");
  EXPECT_EQ(icon.hint,
            "Active: " + state::GetAbilityName(combat::kTractorBeam) + " [Right-click for info]");
  EXPECT_FALSE(screens::BuildModifierIcon(Side::Player, 4).active);
  EXPECT_FALSE(screens::BuildModifierIcon(Side::Enemy, 3).active);
}

TEST_F(ShipCombatViewTest, ActionPointBarHasFiveOrEightSteps) {
  struct Case {
    std::int32_t longBar, ap;
    const char* picture;
  };
  const Case cases[] = {
      {0, -100, "Combo_00.jpg"}, {0, 0, "Combo_00.jpg"}, {0, 3, "Combo_03.jpg"},
      {0, 5, "Combo_05.jpg"},    {0, 8, "Combo_05.jpg"}, {1, -100, "AP8x0.jpg"},
      {1, 1, "AP8x1.jpg"},       {1, 7, "AP8x7.jpg"},    {1, 8, "AP8x8.jpg"},
      {1, 9, "AP8x8.jpg"},
  };
  for (const Case& c : cases) {
    state::PlayerShip[ship::kLongActionPointBar] = c.longBar;
    state::PlayerShip[ship::kActionPoints] = c.ap;
    EXPECT_EQ(screens::ActionPointBarPicture(), c.picture) << c.longBar << " " << c.ap;
  }
}

TEST_F(ShipCombatViewTest, RadarsShowHowCloseReinforcementsAre) {
  struct Case {
    std::int32_t countdown;
    bool shown;
    const char* left;
    const char* right;
  };
  const Case cases[] = {
      {-1, false, "", ""},
      {0, true, "left_reinforcements_3.jpg", "right_reinforcements_3.jpg"},
      {3, true, "left_reinforcements_2.jpg", "right_reinforcements_2.jpg"},
      {4, true, "left_reinforcements_1.jpg", "right_reinforcements_1.jpg"},
      {100, true, "left_reinforcements_1.jpg", "right_reinforcements_1.jpg"},
      {101, false, "", ""},
  };
  for (const Case& c : cases) {
    state::PlayerShip[ship::kReinforcements] = c.countdown;
    state::EnemyShip[ship::kReinforcements] = c.countdown;
    const auto left = screens::BuildRadarView(Side::Player);
    const auto right = screens::BuildRadarView(Side::Enemy);
    EXPECT_EQ(left.shown, c.shown) << c.countdown;
    EXPECT_EQ(right.shown, c.shown) << c.countdown;
    EXPECT_EQ(left.picture, c.left) << c.countdown;
    EXPECT_EQ(right.picture, c.right) << c.countdown;
  }
}

TEST_F(ShipCombatViewTest, TutorialArrowPointsAtTheButtonOfTheStepsAbility) {
  using tutorial::Step;
  struct Case {
    Step step;
    const char* arrowAt;
    int panelTop;
  };
  const Case cases[] = {
      {Step::FireMissiles, "AbilityButton2", 101},
      {Step::ActivateDiscipline, "AbilityButton5", 101},
      {Step::EndFirstTurn, "EndTurnButton", 161},
      {Step::InterceptMissile, "AbilityButton3", 101},
      {Step::FireGuns, "AbilityButton1", 101},
      {Step::EndSecondTurn, "EndTurnButton", 161},
      {Step::WinFight, "", 161},
  };
  for (const Case& c : cases) {
    const screens::TutorialPlaces guide = screens::PlacesOfTutorialStep(c.step);
    EXPECT_EQ(screens::TutorialArrowControl(guide.arrowAt, guide.arrowAtAbility), c.arrowAt)
        << static_cast<int>(c.step);
    EXPECT_EQ(guide.panelTop, c.panelTop) << static_cast<int>(c.step);
  }
  // A ship without a Discipline button gets no arrow for it.
  state::PlayerAbilitySlots[5] = 0;
  const screens::TutorialPlaces discipline = screens::PlacesOfTutorialStep(Step::ActivateDiscipline);
  EXPECT_EQ(screens::TutorialArrowControl(discipline.arrowAt, discipline.arrowAtAbility), "");
}

TEST_F(ShipCombatViewTest, CompatibilityTextsReadOutTheScreen) {
  auto& p = state::PlayerShip;
  const std::int32_t base = state::GetShipClassStat(state::ShipClassOf(p), state::kAttrShields);
  p[ship::kShields] = base / 2;
  p[ship::kActionPoints] = 4;
  p[ship::kReinforcements] = 5;
  state::EnemyShip[ship::kReinforcements] = 0;
  state::PlayerMissileVolley[missile_volley::kInFlight] = 1;
  state::PlayerMissileVolley[missile_volley::kTurnsToImpact] = 2;
  state::EnemyMissileVolley[missile_volley::kInFlight] = 0;
  const screens::CombatCompatibilityTexts texts = screens::BuildCompatibilityTexts();
  EXPECT_EQ(texts.modeSwitch, "Compatibility mode for the visually impaired (Click to turn off!)");
  EXPECT_EQ(texts.abilities[0], "Fire your guns");
  EXPECT_EQ(texts.abilities[2], "Use ECM to destroy enemy missiles");
  EXPECT_EQ(texts.abilities[3], state::GetAbilityName(combat::kFocusBeam));
  EXPECT_EQ(texts.abilities[5], "") << "an empty slot names nothing";
  EXPECT_EQ(texts.player.shields, "Your shields: " + std::to_string(base / 2 * 100 / base) + "%");
  EXPECT_EQ(texts.enemy.shields, "Enemy shields: 100%");
  EXPECT_EQ(texts.actionPoints, "4 action-points (AP) left.");
  EXPECT_EQ(texts.player.missile, "Player missile - 2 turns until impact.");
  EXPECT_EQ(texts.enemy.missile, "No enemy missiles fired.");
  EXPECT_EQ(texts.player.reinforcements, "Reinforcements approaching - 5 turns away.");
  EXPECT_EQ(texts.enemy.reinforcements, "Enemy reinforcements attack!");
  p[ship::kReinforcements] = -1;
  EXPECT_EQ(screens::BuildCompatibilityTexts().player.reinforcements, "No reinforcements in reach.");
}

}  // namespace
