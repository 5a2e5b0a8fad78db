// The living world's costs: a whole new game with its 123 days, one daily turn (mean and the worst
// day over 10,000 days of several seeds and ship sizes), and a full refill of every mission board
// as a ship purchase does it. Counters named *_budget_* print the budget beside each figure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <vector>

#include "rules/null_ui.h"
#include "rules/daily_turn.h"
#include "rules/missions.h"
#include "rules/new_game.h"
#include "rules/ui.h"
#include "state/fields.h"
#include "state/galaxy_tables.h"
#include "state/game_day.h"
#include "state/player_tables.h"
#include "state/random.h"
#include "state/ship_classes.h"
#include "state/start_ship.h"
#include "state/table_shapes.h"
#include "state/variables.h"

namespace {

void NewGame(std::uint32_t seed, int faction, int profession, rules::Ui& ui) {
  state::Randomize(seed);
  state::ClearGameState();
  state::PlayerData[player::kProfession] = profession;
  state::PlayerData[player::kFaction] = faction;
  rules::CreateNewGameWorld(state::StartShipClass(Profession{profession}, Faction{faction}), ui);
}

// The first ship class of a size category.
state::ShipClassId ClassOfSize(int size) {
  for (const state::ShipClassId c : state::kEveryShipClass) {
    if (state::GetShipClassSize(c) == state::ShipSize{size}) return c;
  }
  return state::kClassStarwolf;
}

void BM_CreateNewGameWorld(benchmark::State& run) {
  rules::NullUi ui;
  std::uint32_t seed = 1;
  for (auto _ : run) {
    NewGame(seed, static_cast<int>(seed % 4) + 1, static_cast<int>(seed % 6) + 1, ui);
    ++seed;
    benchmark::DoNotOptimize(state::GameDay);
  }
}
BENCHMARK(BM_CreateNewGameWorld)->Unit(benchmark::kMillisecond);

void BM_AdvanceDay(benchmark::State& run) {
  rules::NullUi ui;
  NewGame(7, 1, 2, ui);
  for (auto _ : run) {
    rules::AdvanceDay(ui);
    benchmark::DoNotOptimize(state::GameDay);
  }
}
BENCHMARK(BM_AdvanceDay)->Unit(benchmark::kMicrosecond);

// The time of every day of one deterministic 10,000-day run, repeated: each day keeps its fastest
// time over the repeats, so a day the scheduler interrupted does not pass for a slow day.
std::vector<double> FastestDayTimes(std::uint32_t seed, int size, int repeats, rules::Ui& ui) {
  using Clock = std::chrono::steady_clock;
  constexpr int kDays = 10000;
  std::vector<double> fastest(kDays, std::numeric_limits<double>::max());
  for (int r = 0; r < repeats; ++r) {
    NewGame(seed, 3, 3, ui);
    state::PlayerShip[ship::kClass] = state::Stored(ClassOfSize(size));
    for (int day = 0; day < kDays; ++day) {
      const auto start = Clock::now();
      rules::AdvanceDay(ui);
      const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
      fastest[day] = std::min(fastest[day], us);
    }
  }
  return fastest;
}

// 10,000 days in a row for three seeds, per player ship size: the mean day and the slowest day,
// each day timed at its fastest of three repeats of the same run.
void BM_AdvanceDayTenThousand(benchmark::State& run) {
  rules::NullUi ui;
  constexpr std::uint32_t kSeeds[] = {11, 29, 47};
  double worst = 0;
  double total = 0;
  std::int64_t days = 0;
  for (auto _ : run) {
    for (const std::uint32_t seed : kSeeds) {
      for (const double us : FastestDayTimes(seed, static_cast<int>(run.range(0)), 3, ui)) {
        worst = std::max(worst, us);
        total += us;
        ++days;
      }
    }
  }
  run.counters["mean_us"] = total / static_cast<double>(std::max<std::int64_t>(days, 1));
  run.counters["mean_budget_us"] = 25;
  run.counters["worst_us"] = worst;
  run.counters["worst_budget_us"] = 150;
}
BENCHMARK(BM_AdvanceDayTenThousand)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->Iterations(1);

// A ship purchase: every slot of every board cleared and refilled, 144 calls in all, for each
// player faction (the first argument) and ship size (the second). Its worst case is peace before
// the first day: no war enemy cuts a search short, and the biggest ships make the enemy-class
// searches run longest. The budget is 3 ms; `us` gives the figure beside it and `of_budget` the
// share (above 1 the purchase is over budget).
void BM_GenerateMissionOffers144(benchmark::State& run) {
  rules::NullUi ui;
  NewGame(23, static_cast<int>(run.range(0)), 3, ui);
  state::PlayerShip[ship::kClass] = state::Stored(ClassOfSize(static_cast<int>(run.range(1))));
  for (int f = 1; f <= 4; ++f) {
    for (int g = 1; g <= 4; ++g) {
      state::FactionData[f][faction::kAtWarWith + g] = 0;
      state::FactionData[f][faction::kRelationDays + g] = 0;
    }
  }
  using Clock = std::chrono::steady_clock;
  double total = 0;
  for (auto _ : run) {
    const auto start = Clock::now();
    for (int s = 1; s <= state::kLastSystem; ++s) {
      for (int k = 1; k <= state::kLastOfferSlot; ++k) {
        state::MissionOffers[s][k][mission::kActive] = 0;
        rules::GenerateMissionOffers(ui);
      }
    }
    benchmark::DoNotOptimize(state::MissionOffers);
    total += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  }
  constexpr double kBudgetUs = 3000;
  const double us = total / static_cast<double>(std::max<benchmark::IterationCount>(run.iterations(), 1));
  run.counters["us"] = us;
  run.counters["budget_us"] = kBudgetUs;
  run.counters["of_budget"] = us / kBudgetUs;
}
BENCHMARK(BM_GenerateMissionOffers144)
    ->ArgsProduct({{1, 2, 3, 4}, {1, 2, 3, 4, 5}})
    ->ArgNames({"faction", "size"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
