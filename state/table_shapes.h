// The shapes of the game-state tables: the kinds of their rows, the table and grid types, their
// declared sizes and used index ranges, and the kinds of bodies. The tables themselves are declared
// by subject (state/variables.h lists them); ClearGameState is in state/variables.h.
//
// Every dimension counts from 1 in the rules and is declared one element larger than the last index
// that is cleared and saved: element 0 is cleared and saved but read by no rule, and the spare top
// element is never cleared, saved or used. A TDataRow has fields 0..101; fields 0..100 are cleared
// and saved, field 101 never is.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "state/row.h"

namespace state {

// Row kinds: all hold a TDataRow's integers, each its own type indexed by its own fields
// (state/fields.h).
using TBodyRow = Row<BodyFields>;
using TSystemRow = Row<SystemFields>;
using TPlayerRow = Row<PlayerFields>;
using TShipRow = Row<ShipFields>;
using TMissionRow = Row<MissionFields>;
using TNewsRow = Row<NewsFields>;
using TSpecialShipRow = Row<SpecialShipFields>;
using TSpaceFindRow = Row<SpaceFindFields>;
using TFactionRow = Row<FactionFields>;
using TFleetShipRow = Row<FleetShipFields>;
using TModifierRow = Row<ModifierFields>;
using THighscoreRow = Row<HighscoreFields>;
using TMissileVolleyRow = Row<MissileVolleyFields>;

// Text row kinds: all hold a TTextRow's strings, each its own type indexed by its own fields.
using TBodyTextRow = TextRow<BodyTextFields>;
using TSystemTextRow = TextRow<SystemTextFields>;
using TFactionTextRow = TextRow<FactionTextFields>;

template <class T, std::size_t N>
using Table = std::array<T, N>;
template <class T, std::size_t A, std::size_t B>
using Grid = std::array<std::array<T, B>, A>;

// Declared sizes (one more than the last stored index).
inline constexpr int kSystems = 26;      // stored 0..24, used 1..24
inline constexpr int kBodies = 17;       // stored 0..15, used 1..15
inline constexpr int kFindSlots = 6;     // stored 0..4, used 1..4
inline constexpr int kNewsRows = 22;     // stored 0..20, used 1..20
inline constexpr int kSpecialShips = 12; // stored 0..10, used 1..10
inline constexpr int kFactions = 6;      // stored 0..4, used 1..4 (0 = the pirates in the texts)
inline constexpr int kOfferSlots = 8;    // stored 0..6, used 1..6
inline constexpr int kHighscoreRows = 7; // stored 0..5, used 1..5
inline constexpr int kSaveSlots = 6;     // stored 0..4, used 1..4
inline constexpr int kAbilitySlots = 14; // cleared 0..12, used 1..12
inline constexpr int kModifierRows = 10; // cleared 0..8, used 1..8
inline constexpr int kFleetRows = 12;    // used 1..10
inline constexpr int kFieldsStored = 101;   // fields 0..100 of a TDataRow
inline constexpr int kStringsStored = 11;   // strings 0..10 of a TTextRow

// Used index ranges.
inline constexpr int kLastSystem = 24;
inline constexpr int kLastBody = 15;
inline constexpr int kLastGood = 18;
inline constexpr int kFirstContraband = 13;
inline constexpr int kLastFaction = 4;
inline constexpr int kLastNews = 20;
inline constexpr int kLastSpecialShip = 10;
inline constexpr int kLastFindSlot = 4;
inline constexpr int kLastOfferSlot = 6;
inline constexpr int kLastAbility = 37;
inline constexpr int kLastSkill = 30;

// Whether `s` is a system of the star map.
constexpr bool IsSystem(std::int32_t s) { return s >= 1 && s <= kLastSystem; }
// Whether good `g` is contraband.
constexpr bool IsContraband(std::int32_t g) { return g >= kFirstContraband && g <= kLastGood; }

// Body kinds (BodyData[s][b][body::kKind]); 1..6 are the economy classes of inhabited planets
// (state/economy_classes.h).
inline constexpr int kKindPirateHideout = -3;
inline constexpr int kKindSun = -2;
inline constexpr int kKindWormhole = -1;
inline constexpr int kKindBarren = 0;  // a planet or asteroid field where nobody lives: no market
// Whether a body of kind `kind` is inhabited, with a port and a market: its kind is its economy
// class, above the barren kind.
constexpr bool IsInhabited(std::int32_t kind) { return kind > kKindBarren; }

}  // namespace state
