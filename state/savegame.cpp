#include "state/galaxy_tables.h"
#include "state/game_day.h"
#include "state/general_tables.h"
#include "state/market_tables.h"
#include "state/player_tables.h"
#include "state/savegame.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include <xxhash.h>

#include "state/equipment.h"
#include "state/fields.h"
#include "state/format.h"
#include "state/general_data.h"
#include "state/mission_types.h"
#include "state/ship_classes.h"
#include "state/table_shapes.h"
#include "state/win1252.h"

namespace state {
namespace {

// Elements of each dimension that a save game holds: index 0 up to the last used one.
constexpr int kStoredSystems = kSystems - 1;
constexpr int kStoredBodies = kBodies - 1;
constexpr int kStoredFindSlots = kFindSlots - 1;
constexpr int kStoredNews = kNewsRows - 1;
constexpr int kStoredSpecialShips = kSpecialShips - 1;
constexpr int kStoredFactions = kFactions - 1;
constexpr int kStoredOfferSlots = kOfferSlots - 1;
constexpr int kStoredGoods = kFieldsStored;  // per-good rows hold goods 0..100

// Every saved integer in file order, each dimension's last index running fastest, as runs of
// neighbouring elements: `visit(first, count)`, a row's stored fields at a time.
template <class F>
void ForEachSavedInt(F&& visit) {
  auto row = [&](auto& r) { visit(Positions(r).data(), std::size_t{kFieldsStored}); };
  auto systemsAndBodies = [&](auto& grid) {
    for (int s = 0; s < kStoredSystems; ++s)
      for (int b = 0; b < kStoredBodies; ++b) row(grid[s][b]);
  };
  auto systems = [&](auto& table) {
    for (int s = 0; s < kStoredSystems; ++s) row(table[s]);
  };
  systemsAndBodies(BodyData);
  systems(SystemData);
  for (int s = 0; s < kStoredSystems; ++s)
    for (int k = 0; k < kStoredFindSlots; ++k) row(SpaceFinds[s][k]);
  systemsAndBodies(MarketStock);
  systemsAndBodies(MarketPrice);
  systemsAndBodies(MarketPriceTrend);
  row(Cargo);
  systems(SystemPrice);
  systems(SystemPriceTrend);
  row(GoodBasePrice);
  for (int n = 0; n < kStoredNews; ++n) row(NewsList[n]);
  for (int k = 0; k < kStoredSpecialShips; ++k) row(SpecialShips[k]);
  row(PlayerData);
  row(SkillOwned);
  row(AbilityOwned);
  row(PlayerShip);
  for (int f = 0; f < kStoredFactions; ++f) row(FactionData[f]);
  for (int s = 0; s < kStoredSystems; ++s)
    for (int k = 0; k < kStoredOfferSlots; ++k) row(MissionOffers[s][k]);
  row(ActiveMission);
  visit(&GameDay, std::size_t{1});
}

// Every saved text in file order.
template <class F>
void ForEachSavedText(F&& visit) {
  auto row = [&](auto& r) {
    for (int k = 0; k < kStringsStored; ++k) visit(Positions(r)[k]);
  };
  for (int s = 0; s < kStoredSystems; ++s)
    for (int b = 0; b < kStoredBodies; ++b) row(BodyText[s][b]);
  for (int s = 0; s < kStoredSystems; ++s) row(SystemText[s]);
  for (int g = 0; g < kStoredGoods; ++g) visit(GoodName[g]);
  for (int n = 0; n < kStoredNews; ++n) visit(NewsHeadline[n]);
  visit(PlayerName);
  for (int f = 0; f < kStoredFactions; ++f) row(FactionText[f]);
}

// First record of the integer blocks the check reads.
constexpr std::size_t kRow = kFieldsStored;
constexpr std::size_t kBodyDataStart = 0;
constexpr std::size_t kSystemDataStart = kBodyDataStart + kStoredSystems * kStoredBodies * kRow;
constexpr std::size_t kSpaceFindsStart = kSystemDataStart + kStoredSystems * kRow;
constexpr std::size_t kMarketStockStart = kSpaceFindsStart + kStoredSystems * kStoredFindSlots * kRow;
constexpr std::size_t kCargoStart = kMarketStockStart + 3 * kStoredSystems * kStoredBodies * kRow;
constexpr std::size_t kSystemPriceStart = kCargoStart + kRow;
constexpr std::size_t kGoodBasePriceStart = kSystemPriceStart + 2 * kStoredSystems * kRow;
constexpr std::size_t kNewsListStart = kGoodBasePriceStart + kRow;
constexpr std::size_t kSpecialShipsStart = kNewsListStart + kStoredNews * kRow;
constexpr std::size_t kPlayerDataStart = kSpecialShipsStart + kStoredSpecialShips * kRow;
constexpr std::size_t kPlayerShipStart = kPlayerDataStart + 3 * kRow;
constexpr std::size_t kFactionDataStart = kPlayerShipStart + kRow;
constexpr std::size_t kMissionOffersStart = kFactionDataStart + kStoredFactions * kRow;
constexpr std::size_t kActiveMissionStart =
    kMissionOffersStart + kStoredSystems * kStoredOfferSlots * kRow;
constexpr std::size_t kGameDayRecord = kActiveMissionStart + kRow;

static_assert(kSystemDataStart == 40400 && kSpaceFindsStart == 42925 && kMarketStockStart == 55550);
static_assert(kCargoStart == 176750 && kSystemPriceStart == 176851 && kGoodBasePriceStart == 181901);
static_assert(kNewsListStart == 182002 && kSpecialShipsStart == 184123);
static_assert(kPlayerDataStart == 185234 && kPlayerShipStart == 185537);
static_assert(kFactionDataStart == 185638 && kMissionOffersStart == 186143);
static_assert(kActiveMissionStart == 203818 && kGameDayRecord == 203919);
static_assert(kGameDayRecord + 1 == kSaveGameIntRecords);
// The pilot's name among the text records: after the bodies', the systems', the goods' and the
// news' texts.
constexpr std::size_t kPlayerNameRecord = kStoredSystems * kStoredBodies * kStringsStored +
                                          kStoredSystems * kStringsStored + kStoredGoods + kStoredNews;
static_assert(kPlayerNameRecord + 1 + kStoredFactions * kStringsStored == kSaveGameTextRecords);

// Id ranges of the catalogue and the world that a loaded game may hold where a field indexes a
// table.
constexpr SavedRange kAnySystem{0, kLastSystem};
constexpr SavedRange kShipSystem{1, kLastSystem};
constexpr SavedRange kAnyBody{-kLastFindSlot, kLastBody};
constexpr SavedRange kFaction{0, kLastFaction};
constexpr SavedRange kShipClass{-1, 19};
constexpr SavedRange kBodyKind{kKindPirateHideout, 6};
constexpr SavedRange kMissionType{Stored(kMissionSearchAndDestroy), Stored(kLastMissionType)};

class SaveChecker {
 public:
  explicit SaveChecker(std::span<const std::uint8_t> ints) : ints_(ints) {}

  // False once a field was out of range; `cause` then says which.
  template <class Kind>
  bool Field(std::size_t rowStart, state::Field<Kind> field, SavedRange range,
             std::string_view what) {
    return Record(rowStart + field.position, range, what);
  }

  bool Record(std::size_t record, SavedRange range, std::string_view what) {
    if (!cause_.empty()) return false;
    return Within(IntRecordAt(ints_, record), record, range, what);
  }

  // `value` stands for `record` (a sum of several, for one).
  bool Within(std::int64_t value, std::size_t record, SavedRange range, std::string_view what) {
    if (!cause_.empty()) return false;
    if (value >= range.low && value <= range.high) return true;
    cause_ = "damaged: " + std::string(what) + " is " + std::to_string(value) + " (record " +
             std::to_string(record) + ", expected " + std::to_string(range.low) + ".." +
             std::to_string(range.high) + ")";
    return false;
  }

  template <class Kind>
  std::int32_t Value(std::size_t rowStart, state::Field<Kind> field) const {
    return IntRecordAt(ints_, rowStart + field.position);
  }

  const std::string& cause() const { return cause_; }

 private:
  std::span<const std::uint8_t> ints_;
  std::string cause_;
};

void CheckMission(SaveChecker& check, std::size_t row) {
  if (check.Value(row, mission::kActive) == 0) return;
  check.Field(row, mission::kType, kMissionType, "a mission's type");
  check.Field(row, mission::kTargetBody, kAnyBody, "a mission's target body");
  check.Field(row, mission::kTargetSystem, kAnySystem, "a mission's target system");
  check.Field(row, mission::kCampaignSystem, kAnySystem, "a mission's campaign system");
}

// Whether `record` holds a field with a range of its own, which may reach beyond kSavedValue.
bool HasOwnRange(std::size_t record) {
  const auto in = [&](std::size_t rowStart, auto fields) {
    return std::any_of(fields.begin(), fields.end(),
                       [&](const auto& f) { return record == rowStart + f.field.position; });
  };
  if (record == kGameDayRecord) return true;
  if (record >= kPlayerDataStart && record < kPlayerDataStart + kRow)
    return in(kPlayerDataStart, SavedPlayerFields());
  if (record >= kPlayerShipStart && record < kPlayerShipStart + kRow)
    return in(kPlayerShipStart, SavedShipFields());
  // The offers' rows and the active mission's after them: the rewards.
  if (record >= kMissionOffersStart && record < kActiveMissionStart + kRow)
    return (record - kMissionOffersStart) % kRow == mission::kReward.position;
  return false;
}

// Every field of the used rows that a rule takes as a table index or a catalogue id.
std::string CheckSaveGameInts(std::span<const std::uint8_t> ints) {
  SaveChecker check(ints);
  // Every record first: none holds more than a game can reach, so a rule's sum or product of a
  // few of them stays within 32 bits. The fields that may grow to the saturation limit are
  // exempt here and checked by their own range below.
  for (std::size_t r = 0; r < kSaveGameIntRecords; ++r) {
    const std::int32_t value = IntRecordAt(ints, r);
    if ((value < kSavedValue.low || value > kSavedValue.high) && !HasOwnRange(r)) {
      check.Record(r, kSavedValue, "a saved number");
      return check.cause();
    }
  }

  for (const auto& f : SavedPlayerFields())
    check.Field(kPlayerDataStart, f.field, f.range, f.what);
  for (const auto& f : SavedShipFields())
    check.Field(kPlayerShipStart, f.field, f.range, f.what);
  check.Record(kGameDayRecord, kSavedDays, "the game day");
  check.Record(kActiveMissionStart + mission::kReward.position, kSavedAmount,
               "the mission's reward");
  for (int s = 0; s < kStoredSystems; ++s)
    for (int k = 0; k < kStoredOfferSlots; ++k)
      check.Field(kMissionOffersStart + (s * kStoredOfferSlots + k) * kRow, mission::kReward,
                  kSavedAmount, "a mission offer's reward");

  // The hold: no good, and not all of them together, beyond what the largest hold can carry.
  const SavedRange hold{0, LargestCargoHold()};
  std::int64_t carried = 0;
  for (int g = 1; g <= kLastStoredField; ++g) {
    check.Record(kCargoStart + g, hold, "the cargo of a good");
    carried += IntRecordAt(ints, kCargoStart + g);
  }
  check.Within(carried, kCargoStart + 1, hold, "the cargo in the hold");

  for (int s = 1; s <= kLastSystem; ++s) {
    const std::size_t system = kSystemDataStart + s * kRow;
    check.Field(system, star_system::kOwner, kFaction, "a star system's owner");
    check.Field(system, star_system::kAttacker, kFaction, "a campaign's attacker");
    for (int b = 1; b <= kLastBody; ++b) {
      const std::size_t body = kBodyDataStart + (s * kStoredBodies + b) * kRow;
      check.Field(body, body::kOwner, kFaction, "a body's owner");
      check.Field(body, body::kKind, kBodyKind, "a body's kind");
      if (check.Value(body, body::kKind) == kKindWormhole) {
        check.Field(body, body::kDestination, kShipSystem, "a wormhole's destination");
      }
    }
    for (int k = 1; k <= kLastOfferSlot; ++k) {
      CheckMission(check, kMissionOffersStart + (s * kStoredOfferSlots + k) * kRow);
    }
  }
  CheckMission(check, kActiveMissionStart);

  for (int n = 1; n <= kLastNews; ++n) {
    const std::size_t news = kNewsListStart + n * kRow;
    if (check.Value(news, news::kValid) != 0)
      check.Field(news, news::kSystem, kAnySystem, "a news entry's system");
  }
  for (int k = 1; k <= kLastSpecialShip; ++k) {
    const std::size_t special = kSpecialShipsStart + k * kRow;
    if (check.Value(special, special_ship::kActive) == 0) continue;
    check.Field(special, special_ship::kClass, kShipClass, "a special ship's class");
    check.Field(special, special_ship::kFaction, kFaction, "a special ship's faction");
  }
  return check.cause();
}

bool ValidSlot(int slot) { return slot >= kFirstSaveSlot && slot <= kLastSaveSlot; }

FileResult NoSuchSlot(std::string_view topic, int slot) {
  return {false, std::string(topic),
          "There is no savegame slot " + std::to_string(slot) + ". Choose one of the slots 1 to 4."};
}

constexpr std::string_view kLoadFailedTopic = "Load failed!";
constexpr std::string_view kSaveFailedTopic = "Save failed!";

FileResult LoadFailed(const std::string& file, const std::string& cause) {
  return {false, std::string(kLoadFailedTopic),
          "The game could not be loaded. " + file + ": " + cause + ". Nothing has been changed."};
}

// A file of `folder` that could not be read: when the folder is not there to read from, the
// player is told what is wrong with it rather than with the file.
FileResult LoadFailedIn(const std::filesystem::path& folder, const std::string& file, const std::string& cause) {
  const FolderProblem problem = FindFolderProblem(folder);
  if (problem == FolderProblem::None || problem == FolderProblem::CannotBeWritten) return LoadFailed(file, cause);
  return {false, std::string(kLoadFailedTopic),
          "The game could not be loaded: " + FolderProblemText(folder, problem) + ". Nothing has been changed."};
}

}  // namespace

std::int32_t LargestCargoHold() {
  // The plain bay of the roomiest class, half as large again by a module or the compact engine,
  // and half as large again by the advanced cargo skill.
  std::int32_t most = 0;
  for (const ShipClassId c : kEveryShipClass)
    most = std::max(most, GetShipClassStat(c, kAttrCargoSpace));
  const std::int32_t fitted = most + most / 2;
  return fitted + fitted / 2;
}

std::span<const SavedField<PlayerFields>> SavedPlayerFields() {
  static const SavedField<PlayerFields> fields[] = {
      {player::kCredits, kSavedAmount, "the credits"},
      {player::kProfession, {1, 6}, "the profession"},
      {player::kFaction, kFaction, "the player's faction"},
      {player::kPortrait, {0, 2}, "the portrait"},
      {player::kLevel, {0, 19}, "the level"},
      {player::kExperience, kSavedAmount, "the experience"},
      {player::kPilotWings, {0, 3}, "the pilot wings"},
      {player::kCampaignRibbons, kSavedCount, "the campaign ribbons"},
      {player::kSilverStar, {0, 1}, "the silver star"},
      {player::kGoldStar, {0, 1}, "the gold star"},
      {player::kMedalOfHonor, {0, 1}, "the medal of honor"},
      {player::kRank, {0, 8}, "the military rank"},
      {player::kLoan, kSavedAmount, "the loan"},
      {player::kLoanDaysLeft, kSavedDaysLeft, "the loan's days left"},
      {player::kEarlyPaybackDays, kSavedDaysLeft, "the early payback days"},
      {player::kWarBonds, kSavedAmount, "the war bonds"},
      {player::kWarBondLevel, {-1, 4}, "the war bonds' level"},
      {player::kWarBondLockDays, kSavedDaysLeft, "the war bonds' locked days"},
      {player::kCriminalDays, kSavedDaysLeft, "the criminal days"},
      {player::kFlightEncounters, kSavedCount, "the flight's encounters"},
      {player::kLifePoints, kSavedValue, "the lives"},
      {player::kBarBribes, kSavedValue, "the bar's bribes"},
      {player::kMissionsCompleted, kSavedCount, "the missions completed"},
      {player::kFightersDestroyed, kSavedCount, "the fighters destroyed"},
      {player::kCorvettesDestroyed, kSavedCount, "the corvettes destroyed"},
      {player::kDestroyersDestroyed, kSavedCount, "the destroyers destroyed"},
      {player::kCruisersDestroyed, kSavedCount, "the cruisers destroyed"},
      {player::kBattleshipsDestroyed, kSavedCount, "the battleships destroyed"},
      {player::kCiviliansDestroyed, kSavedCount, "the civilian ships destroyed"},
      {player::kGoodsSold, kSavedCount, "the goods sold"},
      {player::kAttacksWon, kSavedCount, "the attacks won"},
      {player::kDefencesWon, kSavedCount, "the defences won"},
  };
  return fields;
}

std::span<const SavedField<ShipFields>> SavedShipFields() {
  static const SavedField<ShipFields> fields[] = {
      {ship::kClass, kShipClass, "the ship's class"},
      {ship::kFaction, kFaction, "the ship's faction"},
      {ship::kBody, kAnyBody, "the ship's body"},
      {ship::kSystem, kShipSystem, "the ship's star system"},
      {ship::kCargoSpace, {0, LargestCargoHold()}, "the ship's cargo space"},
      {ship::kCrewmen, kSavedCount, "the crewmen"},
      {ship::kOfficers, kSavedCount, "the officers"},
      {ship::kMarines, kSavedCount, "the marines"},
      {ship::kPirates, kSavedCount, "the pirates"},
      {ship::kDroids, kSavedCount, "the droids"},
      {ship::kMissileLauncher, {Stored(kMissileArrowMk1), Stored(kLastMissile)}, "the missile launcher"},
      {ship::kGun, {Stored(kGunLaser), Stored(kLastGun)}, "the gun"},
      {ship::kEcm, {Stored(kEcmDefenderMk1), Stored(kLastEcm)}, "the ECM"},
      {ship::kTargeting, {Stored(kComputerQuicklockMk1), Stored(kLastComputer)}, "the targeting computer"},
      {ship::kEngine, {Stored(kEngineTravellerMk1), Stored(kLastEngine)}, "the engine"},
      {ship::kCargoModule, {Stored(kModuleCargoBay), Stored(kLastCargoModule)}, "the cargo-bay module"},
  };
  return fields;
}

std::string SaveGameIntName(int slot) { return "Savegame" + std::to_string(slot) + ".int"; }
std::string SaveGameTextName(int slot) { return "Savegame" + std::to_string(slot) + ".str"; }

std::uint64_t PairFingerprint(std::span<const std::uint8_t> ints, std::span<const std::uint8_t> texts) {
  XXH3_state_t* hashing = XXH3_createState();
  if (hashing == nullptr) throw std::bad_alloc();
  (void)XXH3_64bits_reset(hashing);
  (void)XXH3_64bits_update(hashing, ints.data(), ints.size());
  (void)XXH3_64bits_update(hashing, texts.data(), texts.size());
  const std::uint64_t hash = XXH3_64bits_digest(hashing);
  XXH3_freeState(hashing);
  return hash;
}

namespace {

// The first line of a slot name file starts so, before the fingerprint's 16 hex digits.
constexpr std::string_view kFingerprintKind = "xxh3 ";

// The fingerprint the earlier builds gave a pair in its name file: FNV-1a (64 bits) of the two
// files. Computed only for such a name file found at a start.
std::uint64_t EarlierPairFingerprint(std::span<const std::uint8_t> ints, std::span<const std::uint8_t> texts) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const std::span<const std::uint8_t> bytes : {ints, texts}) {
    for (const std::uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
  }
  return hash;
}

}  // namespace

std::string SlotNameFileText(std::uint64_t fingerprint, std::string_view name) {
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(fingerprint));
  return std::string(kFingerprintKind) + digits + "\n" + std::string(name) + "\n";
}

FileContent SlotNameFile(const std::filesystem::path& folder, int slot, const std::string& text) {
  return {folder / SlotNameFileName(slot),
          {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}};
}

std::vector<std::uint8_t> SaveGameIntBytes() {
  std::vector<std::uint8_t> out(kSaveGameIntBytes);
  std::uint8_t* p = out.data();
  ForEachSavedInt([&](const std::int32_t* first, std::size_t count) {
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(p, first, count * kIntRecordSize);  // the records' own byte order
    } else {
      for (std::size_t k = 0; k < count; ++k) StoreIntRecord(p + k * kIntRecordSize, first[k]);
    }
    p += count * kIntRecordSize;
  });
  return out;
}

std::vector<std::uint8_t> SaveGameTextBytes() {
  std::vector<std::uint8_t> out;
  out.reserve(kSaveGameTextBytes);
  ForEachSavedText([&](std::string& s) { AppendTextRecord(out, s); });
  return out;
}

FileCheck CheckSaveGameBytes(std::span<const std::uint8_t> ints, std::span<const std::uint8_t> texts) {
  if (ints.size() < kSaveGameIntBytes) return {false, false, "Read beyond end of file"};
  if (texts.size() < kSaveGameTextBytes) return {false, true, "Read beyond end of file"};
  std::string cause = CheckSaveGameInts(ints);
  if (!cause.empty()) return {false, false, std::move(cause)};
  return {};
}

FileCheck ApplySaveGameBytes(std::span<const std::uint8_t> ints, std::span<const std::uint8_t> texts) {
  if (FileCheck check = CheckSaveGameBytes(ints, texts); !check.ok) return check;

  // Everything is sound, and any bytes decode as text: fill the tables.
  std::size_t record = 0;
  ForEachSavedInt([&](std::int32_t* first, std::size_t count) {
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(first, ints.data() + record * kIntRecordSize, count * kIntRecordSize);
    } else {
      for (std::size_t k = 0; k < count; ++k) first[k] = IntRecordAt(ints, record + k);
    }
    record += count;
  });
  std::size_t next = 0;
  ForEachSavedText([&](std::string& s) { s = TextRecordAt(texts, next++); });
  return {};
}

std::string AutomaticSlotName(std::string_view pilot, std::int32_t gameDay) {
  const std::string date = " - Star date " + DateOf(gameDay, kFirstStarDateYear);
  // Counted as the file counts it, one byte a character.
  std::string name = Utf8ToWin1252(pilot);
  if (name.size() + date.size() > kMaxFileTextLength) {
    name.resize(kMaxFileTextLength > date.size() ? kMaxFileTextLength - date.size() : 0);
    // A name cut after a word does not run into the date with two spaces.
    name.erase(name.find_last_not_of(' ') + 1);
  }
  return Win1252ToUtf8(name) + date;
}

std::string SaveSlotName(std::string_view name) {
  if (name.find_first_not_of(" \t") != std::string_view::npos) return std::string(name);
  return AutomaticSlotName(PlayerName, GameDay);
}

SaveResult SaveGame(int slot, std::string_view name, const std::filesystem::path& folder,
                    FileSystem& fs) {
  if (!ValidSlot(slot)) return {NoSuchSlot(kSaveFailedTopic, slot), false};
  const std::vector<std::uint8_t> ints = SaveGameIntBytes();
  // A save that could not be loaded again is not written: the slot keeps what it has.
  if (std::string cause = CheckSaveGameInts(ints); !cause.empty()) {
    return {{false, std::string(kSaveFailedTopic),
             "The game could not be saved: it is " + cause +
                 ". The savegame that was in this slot before has been kept."},
            false};
  }
  const std::vector<std::uint8_t> texts = SaveGameTextBytes();
  const std::filesystem::path intFile = folder / SaveGameIntName(slot);
  const std::filesystem::path textFile = folder / SaveGameTextName(slot);
  // Only a slot that shows a save, or holds one, has one to keep when this one fails.
  const bool heldASave = SaveSlotUsed[slot] != 0 || (fs.Exists(intFile) && fs.Exists(textFile));
  if (const std::string heldBack = WritingHeldBack(folder); !heldBack.empty()) {
    return {{false, std::string(kSaveFailedTopic),
             "The game could not be saved: " + heldBack + ". " + WhenWritingResumes() +
                 (heldASave ? " The savegame that was in this slot before has been kept." : "")},
            false};
  }
  // The save takes the general data's turn until it is done: it reads the general data, writes the
  // slot name file that a writer of the general data removes, marks the slot in the tables and
  // writes them. A writer on another thread (the farewell after the display was lost) waits for it
  // and then finds the general data holding the save.
  const GeneralDataTurn turn;
  const std::string slotName = SaveSlotName(name);
  // The name file names the new pair should the save be cut short before the general data names
  // it. A general data that already holds the slot under this name (and all else as it will be)
  // names the new pair as it named the old, whenever the save stops: no name file is written then,
  // unless one of an earlier save is there to be replaced.
  const bool listedAsSaved = !fs.Exists(folder / SlotNameFileName(slot)) &&
                             GeneralDataHoldsSlotSavedAs(folder, fs, slot, slotName);
  const std::string nameText =
      listedAsSaved ? std::string() : SlotNameFileText(PairFingerprint(ints, texts), slotName);
  const FileContent nameFile = SlotNameFile(folder, slot, nameText);
  std::filesystem::path failed;
  const IoStatus status =
      WriteFilePair(fs, {intFile, ints}, {textFile, texts}, failed, listedAsSaved ? nullptr : &nameFile);
  if (!status.ok) {
    const FolderProblem problem = FindFolderProblem(folder);
    return {{false, std::string(kSaveFailedTopic),
             "The game could not be saved" +
                 (problem != FolderProblem::None
                      ? ": " + FolderProblemText(folder, problem) + "."
                      : ". " + failed.filename().string() + ": " + status.cause + ".") +
                 (heldASave ? " The savegame that was in this slot before has been kept." : "")},
            false};
  }

  // Both files are in place: only now does the slot count as used.
  SaveSlotUsed[slot] = 1;
  SaveSlotNames[slot] = slotName;
  if (listedAsSaved) {
    // The general data holds the tables as they now stand; the name files any earlier save left
    // go, as they do once it is written.
    ForgetSlotNameFiles(folder, fs);
    return {{true, "Game saved!", "The game has been successfully saved."}, true};
  }
  const IoStatus general = WriteGeneralDataFiles(folder, fs, failed);
  if (!general.ok) {
    // The game is saved, though not "Game saved!": the slot's name file stays, so the next start
    // shows this game under this name.
    return {{false, "Write error!",
             "The game has been saved, but the list of savegames could not be updated. " +
                 failed.filename().string() + ": " + general.cause +
                 ". The slot keeps the game under its new name; the list is written again when you "
                 "leave the game."},
            true};
  }
  return {{true, "Game saved!", "The game has been successfully saved."}, true};
}

namespace {

// What a slot name file says: the fingerprint of the pair it names, whether an earlier build gave
// it (FNV-1a, EarlierPairFingerprint), and the name.
struct SlotNameRecord {
  std::uint64_t fingerprint = 0;
  bool earlierFingerprint = false;
  std::string name;
};

// What a slot name file holds; false when there is none, or it is not one the game wrote.
bool ReadSlotNameFile(FileSystem& fs, const std::filesystem::path& file, SlotNameRecord& record) {
  std::vector<std::uint8_t> bytes;
  if (!fs.ReadAll(file, bytes, 64u << 10).ok) return false;
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  record.earlierFingerprint = !text.starts_with(kFingerprintKind);
  if (!record.earlierFingerprint) text.remove_prefix(kFingerprintKind.size());
  if (text.size() < 18 || text[16] != '\n' || !text.ends_with('\n')) return false;
  const std::string digits(text.substr(0, 16));
  if (digits.find_first_not_of("0123456789abcdef") != std::string::npos) return false;
  record.fingerprint = std::stoull(digits, nullptr, 16);
  record.name = std::string(text.substr(17, text.size() - 18));
  return true;
}

// Whether a slot name file names this pair.
bool NamesThePair(const SlotNameRecord& record, std::span<const std::uint8_t> ints,
                  std::span<const std::uint8_t> texts) {
  return (record.earlierFingerprint ? EarlierPairFingerprint(ints, texts) : PairFingerprint(ints, texts)) ==
         record.fingerprint;
}

// The pair of a slot as a load reads it; false when it is not whole or does not pass the checks.
bool ReadWholePair(FileSystem& fs, const std::filesystem::path& folder, int slot,
                   std::vector<std::uint8_t>& ints, std::vector<std::uint8_t>& texts) {
  std::filesystem::path failed;
  PairFiles files;
  if (!PairToRead(fs, folder / SaveGameIntName(slot), folder / SaveGameTextName(slot), files, failed).ok)
    return false;
  if (!fs.Exists(files.first) || !fs.Exists(files.second)) return false;
  if (!fs.ReadAll(files.first, ints, kSaveGameIntBytes).ok) return false;
  if (!fs.ReadAll(files.second, texts, kSaveGameTextBytes).ok) return false;
  return CheckSaveGameBytes(ints, texts).ok;
}

}  // namespace

std::optional<SaveNamedByItsFile> SaveNamedByItsNameFile(const std::filesystem::path& folder, int slot,
                                                         FileSystem& fs) {
  SlotNameRecord record;
  SaveNamedByItsFile save;
  if (ReadSlotNameFile(fs, folder / SlotNameFileName(slot), record) &&
      ReadWholePair(fs, folder, slot, save.ints, save.texts) && NamesThePair(record, save.ints, save.texts)) {
    save.name = std::move(record.name);
    return save;
  }
  return std::nullopt;
}

bool HoldsLoadableSave(const std::filesystem::path& folder, FileSystem& fs) {
  for (int slot = kFirstSaveSlot; slot <= kLastSaveSlot; ++slot) {
    std::vector<std::uint8_t> ints;
    std::vector<std::uint8_t> texts;
    if (ReadWholePair(fs, folder, slot, ints, texts)) return true;
  }
  return false;
}

void FindSavedSlots(const std::filesystem::path& folder, FileSystem& fs) {
  // It marks slots in the tables the general data holds and writes them, as a save does (the save
  // list shows it during a game too): the general data's turn is its until it is done.
  const GeneralDataTurn turn;
  bool namedByTheirSaves = false;
  for (int slot = kFirstSaveSlot; slot <= kLastSaveSlot; ++slot) {
    // A save that ended before the general data named it: the name its save gave it.
    const std::filesystem::path nameFile = folder / SlotNameFileName(slot);
    // What a write of the name file cut short left.
    if (std::filesystem::path temp = nameFile; fs.Exists(temp += ".tmp")) (void)fs.Remove(temp);
    if (fs.Exists(nameFile)) {
      if (std::optional<SaveNamedByItsFile> named = SaveNamedByItsNameFile(folder, slot, fs)) {
        SaveSlotUsed[slot] = 1;
        SaveSlotNames[slot] = std::move(named->name);
        namedByTheirSaves = true;
        continue;
      }
      // The name of a save that never arrived (or was since replaced): it names nothing.
      (void)fs.Remove(nameFile);
    }
    if (SaveSlotUsed[slot] != 0) continue;
    const std::filesystem::path intFile = folder / SaveGameIntName(slot);
    const std::filesystem::path textFile = folder / SaveGameTextName(slot);
    std::filesystem::path failed;
    PairFiles files;
    if (!PairToRead(fs, intFile, textFile, files, failed).ok) continue;
    if (!fs.Exists(files.first) || !fs.Exists(files.second)) continue;
    std::vector<std::uint8_t> ints;
    std::vector<std::uint8_t> texts;
    if (!fs.ReadAll(files.first, ints, kSaveGameIntBytes).ok) continue;
    if (!fs.ReadAll(files.second, texts, kSaveGameTextBytes).ok) continue;
    if (!CheckSaveGameBytes(ints, texts).ok) continue;
    SaveSlotUsed[slot] = 1;
    if (SaveSlotNames[slot].find_first_not_of(" \t") == std::string::npos)
      SaveSlotNames[slot] = AutomaticSlotName(TextRecordAt(texts, kPlayerNameRecord),
                                              IntRecordAt(ints, kGameDayRecord));
  }
  // The names taken from the slots' own saves go into the general data at once, so that a later
  // save cut short before its own pair counts as written cannot leave the slot under another name.
  if (namedByTheirSaves && !fs.RefusesEveryWrite()) {
    std::filesystem::path failed;
    (void)WriteGeneralDataFiles(folder, fs, failed);
  }
}

FileResult LoadGame(int slot, const std::filesystem::path& folder, FileSystem& fs) {
  if (!ValidSlot(slot)) return NoSuchSlot(kLoadFailedTopic, slot);
  const std::string intName = SaveGameIntName(slot);
  const std::string textName = SaveGameTextName(slot);
  // A save that was interrupted is finished or undone first, so only a whole pair is read.
  // In a folder that cannot be written, the pair is read as finishing the save would leave it.
  std::filesystem::path failed;
  PairFiles files;
  IoStatus status = PairToRead(fs, folder / intName, folder / textName, files, failed);
  if (!status.ok) return LoadFailedIn(folder, failed.filename().string(), status.cause);
  std::vector<std::uint8_t> ints;
  std::vector<std::uint8_t> texts;
  status = fs.ReadAll(files.first, ints, kSaveGameIntBytes);
  if (!status.ok) return LoadFailedIn(folder, intName, status.cause);
  status = fs.ReadAll(files.second, texts, kSaveGameTextBytes);
  if (!status.ok) return LoadFailedIn(folder, textName, status.cause);

  const FileCheck check = ApplySaveGameBytes(ints, texts);
  if (!check.ok) return LoadFailed(check.inTextFile ? textName : intName, check.cause);
  return {true, "Game loaded!", "The game has been successfully loaded."};
}

}  // namespace state
