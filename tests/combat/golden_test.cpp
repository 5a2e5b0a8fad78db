// A whole seeded fight, message by message and cue by cue, against its recorded transcript. Any
// change to the order or the conditions of a random draw, to a text or to the pacing shows here,
// as the first line that differs. After a change meant to alter the fight, run the test once with
// FARHAVEN_REWRITE_GOLDEN=1 in the environment: it writes the new transcript over
// tests/combat/golden_duel.txt, says where it first differed, and the diff goes into the commit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "combat/duel.h"
#include "state/options.h"
#include "support/script_ui.h"

namespace combat_test {
namespace {

const std::string kGoldenPath = std::string(FARHAVEN_SOURCE_DIR) + "/tests/combat/golden_duel.txt";

// The first line where `actual` differs from `expected`, with both sides; empty when they agree.
std::string FirstDifference(const std::vector<std::string>& expected,
                            const std::vector<std::string>& actual) {
  const std::size_t lines = std::max(expected.size(), actual.size());
  for (std::size_t i = 0; i < lines; ++i) {
    const bool inExpected = i < expected.size(), inActual = i < actual.size();
    if (inExpected && inActual && expected[i] == actual[i]) continue;
    return "line " + std::to_string(i + 1) + ":\n  recorded: " +
           (inExpected ? expected[i] : "(the transcript has ended)") + "\n  now:      " +
           (inActual ? actual[i] : "(the transcript has ended)");
  }
  return {};
}

TEST(CombatGolden, FirstDifferenceNamesTheFirstLineThatDiffers) {
  EXPECT_EQ(FirstDifference({"a", "b"}, {"a", "b"}), "");
  EXPECT_EQ(FirstDifference({"a", "b", "c"}, {"a", "x", "y"}),
            "line 2:\n  recorded: b\n  now:      x");
  EXPECT_EQ(FirstDifference({"a"}, {"a", "b"}),
            "line 2:\n  recorded: (the transcript has ended)\n  now:      b");
  EXPECT_EQ(FirstDifference({"a", "b"}, {"a"}),
            "line 2:\n  recorded: b\n  now:      (the transcript has ended)");
}

TEST(CombatGolden, SeededDuelTranscript) {
  const bool rewrite = std::getenv("FARHAVEN_REWRITE_GOLDEN") != nullptr;
  std::ifstream file(kGoldenPath);
  ASSERT_TRUE(file || rewrite) << "golden transcript missing";
  std::vector<std::string> expected;
  for (std::string line; std::getline(file, line);) expected.push_back(line);

  support::ScriptUi screens;
  combat::RecordingUi ui(screens);
  combat::RecordingSound sound(ui.transcript);
  audio::SetSoundOutput(&sound);
  state::SoundEffectsOn = 1;
  state::MusicOn = 0;
  combat::DuelSetup setup;
  setup.seed = 20;
  setup.playerClass = state::kClassOrion;
  setup.enemyClass = state::kClassHellcat;
  setup.enemyFaction = kFactionPirates;
  setup.enemyKind = kPirateShip;
  combat::SetupDuel(setup, ui);
  const combat::DuelResult result = combat::PlayDuel(ui);
  audio::SetSoundOutput(nullptr);

  const std::string difference = FirstDifference(expected, ui.transcript);
  if (rewrite && !difference.empty()) {
    std::ofstream out(kGoldenPath, std::ios::trunc);
    for (const std::string& line : ui.transcript) out << line << '\n';
    ASSERT_TRUE(out.flush()) << "could not write " << kGoldenPath;
    std::cout << "Rewrote " << kGoldenPath << "; it differed first at " << difference << '\n';
  } else {
    EXPECT_TRUE(difference.empty())
        << "the fight differs from tests/combat/golden_duel.txt first at " << difference
        << "\n(FARHAVEN_REWRITE_GOLDEN=1 rewrites the file when the change is meant)";
  }
  EXPECT_TRUE(result.playerWon);
  EXPECT_EQ(result.rounds, 22);
}

}  // namespace
}  // namespace combat_test
