// The combat abilities by id: what an ability slot, a modifier row and AbilityOwned hold, and the
// ability catalogue (state/abilities.h) describes. Apart from the catalogue, so that the equipment
// catalogue, which asks whether a ship's own special ability is active, needs no more than the ids.
#pragma once

#include <cstdint>

namespace state {

// The combat abilities by id. The rules hand Flee and the tractor beam to enemies too (police and
// hunters keep the player in); ShipSpecial is the ship class's own special ability, Overheated the
// guns too hot to fire.
enum class Ability : std::int32_t {
  kFireGuns = 1,
  kFireMissiles = 2,
  kEcm = 3,
  kFocusBeam = 4,
  kOverloadGun = 5,
  kTargetLock = 6,
  kDiscipline = 7,
  kManouvers = 8,
  kDoubleSpeed = 9,
  kTaunt = 10,
  kFlee = 11,
  kTractorBeam = 12,
  kEvilTaunt = 13,
  kCloak = 14,
  kExploit = 15,
  kEmp = 16,
  kExploit2 = 17,
  kRecharge = 18,
  kDisturb = 19,
  kMark = 20,
  kEmpResistance = 21,
  kFocusedShield = 22,
  kFocusedShield2 = 23,
  kReflectionShield = 24,
  kReflectionShield2 = 25,
  kEvading = 26,
  kShieldBoost = 27,
  kSacrifice = 28,
  kCalmness = 29,
  kReinforcements = 30,
  kSosBuoy = 31,
  kRadioJammer = 32,
  kEmp2 = 33,
  kFocusBeam2 = 34,
  kDisturb2 = 35,
  kShipSpecial = 36,
  kOverheated = 37,
};
using enum Ability;
inline constexpr Ability kNoAbility{0};        // an empty ability slot or modifier

}  // namespace state
