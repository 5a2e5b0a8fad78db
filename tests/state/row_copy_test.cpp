// A row built in a named local, copied into a table, written again and copied into the next table
// row: each table row keeps what the local held at its copy.
//
// This is the pattern GCC 11 and 12 miscompile at -O2 and -O3 without -fno-dse (the build's probe,
// cmake/RowCopyProbe.cmake, adds it where the compiler is at fault): the copy into a 4-aligned
// table row aligns its destination first, the dead-store elimination takes the table for the
// copy's source and deletes the first stores into the local, and the first table row gets zeros.
// The test is compiled with the build's normal flags, so a compiler or a set of flags that loses
// the stores fails here, whatever the probe concluded.
#include <gtest/gtest.h>

#include <cstdint>

#include "state/fields.h"
#include "state/id.h"
#include "state/ship_classes.h"
#include "state/ship_kinds.h"
#include "state/galaxy_tables.h"
#include "state/table_shapes.h"

namespace {

using state::ShipClassId;

constexpr int kFirstSlot = 3;
constexpr int kSecondSlot = 4;
constexpr std::int32_t kSecondDaysLeft = 77;

// Two special ships of one kind, built one after the other in the same local row: the first stays
// as many days as its class has shields (a value the compiler only learns from the catalogue), the
// second a fixed span. Kept a function of its own so that its shape, which the fault depends on,
// does not change with the test around it.
[[gnu::noinline]] void PlaceTwoSpecialShips(ShipClassId first, ShipClassId second,
                                            std::int32_t faction) {
  state::TSpecialShipRow row{};
  row[special_ship::kKind] = state::Stored(kPirateShip);
  if (state::GetShipClassBaseShields(first) <= 0) return;
  row[special_ship::kClass] = state::Stored(first);
  row[special_ship::kFaction] = faction;
  row[special_ship::kDaysLeft] = state::GetShipClassBaseShields(first);
  state::SpecialShips[kFirstSlot] = row;
  row[special_ship::kClass] = state::Stored(second);
  row[special_ship::kFaction] = faction + 1;
  row[special_ship::kDaysLeft] = kSecondDaysLeft;
  state::SpecialShips[kSecondSlot] = row;
}

TEST(RowCopy, ARowCopiedIntoATableThenWrittenAndCopiedAgainLeavesEachCopyItsOwnFields) {
  struct Case {
    ShipClassId first, second;
    std::int32_t faction;
  };
  const Case cases[] = {
      {state::kClassPatton, state::kClassGettysburg, 1},
      {state::kClassStarwolf, state::kClassNeptun, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(state::Stored(c.first));
    state::SpecialShips[kFirstSlot].fill(-1);
    state::SpecialShips[kSecondSlot].fill(-1);

    PlaceTwoSpecialShips(c.first, c.second, c.faction);

    const state::TSpecialShipRow& first = state::SpecialShips[kFirstSlot];
    const state::TSpecialShipRow& second = state::SpecialShips[kSecondSlot];
    EXPECT_EQ(first[special_ship::kKind], state::Stored(kPirateShip));
    EXPECT_EQ(first[special_ship::kClass], state::Stored(c.first));
    EXPECT_EQ(first[special_ship::kFaction], c.faction);
    EXPECT_EQ(first[special_ship::kDaysLeft], state::GetShipClassBaseShields(c.first));
    EXPECT_EQ(first[special_ship::kActive], 0) << "a field never written stays as the local had it";
    EXPECT_EQ(second[special_ship::kKind], state::Stored(kPirateShip));
    EXPECT_EQ(second[special_ship::kClass], state::Stored(c.second));
    EXPECT_EQ(second[special_ship::kFaction], c.faction + 1);
    EXPECT_EQ(second[special_ship::kDaysLeft], kSecondDaysLeft);
  }
}

}  // namespace
