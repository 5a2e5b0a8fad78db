// The general data: what outlives a single game. "GeneralData.int" holds the slot flags, the
// high-score table, the count of program starts, the five options and the intervals of the combat
// screen's display timers (state/combat_timers.h); "GeneralData.str" the slot names and the high-score names. Read once at
// start-up, written at program end and after every save that changes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "state/data_folder.h"
#include "state/file_io.h"

namespace state {

// The general data is written by one thread at a time. The loop thread writes it (the start, a
// save, a new high score, the end), and so does the farewell after the display was lost, which
// runs on a thread of its own when the loop thread is held up (in a save's writing on a slow disk,
// say): both would write the same files through the same temporary names. Every function here that
// reads or writes the files takes this turn, so no caller can forget it; a caller that changes the
// tables the general data holds and then writes them (a save, the search for saved slots) holds it
// across both, so that the other writer never reads them half changed. The later writer finds the
// files holding the data as it stands and leaves them. Recursive: a writer holding it calls the
// others (a save the writing of the general data, which removes the slot name files).
class GeneralDataTurn {
 public:
  GeneralDataTurn();
  ~GeneralDataTurn();
  GeneralDataTurn(const GeneralDataTurn&) = delete;
  GeneralDataTurn& operator=(const GeneralDataTurn&) = delete;
};

inline constexpr std::size_t kGeneralDataIntRecords = 517;
inline constexpr std::size_t kGeneralDataIntBytes = kGeneralDataIntRecords * kIntRecordSize;
inline constexpr std::size_t kGeneralDataTextRecords = 9;
inline constexpr std::size_t kGeneralDataTextBytes = kGeneralDataTextRecords * kTextRecordSize;

inline constexpr const char* kGeneralDataIntName = "GeneralData.int";
inline constexpr const char* kGeneralDataTextName = "GeneralData.str";

// The general data of a first start: no slot used, no names, an empty high-score table, no program
// starts yet, music and sound effects on, the other options off, the timers at normal pacing.
void SetGeneralDataDefaults();

// The two files' bytes for the general data as it stands. A message interval below 1000 ms (the
// compatibility mode's pacing) is stored as 1200 ms; the running intervals keep their values.
std::vector<std::uint8_t> GeneralDataIntBytes();
std::vector<std::uint8_t> GeneralDataTextBytes();

// Checks the general data given as its two files' bytes and only when they are sound takes them
// over. An option is on when its record is 1; a timer interval that is not one of the two pacings of
// its timer reads as the normal pacing.
FileCheck ApplyGeneralDataBytes(std::span<const std::uint8_t> ints, std::span<const std::uint8_t> texts);

// Whether `folder` holds general data that ReadGeneralData takes over (an interrupted write read as
// finished). Writes nothing through a file system that refuses every write.
bool HoldsSoundGeneralData(const std::filesystem::path& folder, FileSystem& fs);

// Start-up: finishes or undoes a write of the pair that was interrupted (in a folder that cannot be
// written, reads the pair as that would leave it), then reads both files from `folder`. Missing
// files, or a folder that is not there, give the defaults (the files are made at program end). A damaged, short
// or unreadable pair, or anything not a regular file in its place, is renamed aside to
// "GeneralData.int.bad" and "GeneralData.str.bad" (".bad2", ".bad3" ... when an earlier one is
// there) and the defaults are used; the result then says so and is not ok. Through a file system
// that refuses every write (GamesFileSystem() for an earlier build's folder) nothing is renamed,
// and the result says that nothing is written into the folder.
FileResult ReadGeneralData(const std::filesystem::path& folder = GamesFolder(),
                           FileSystem& fs = GamesFileSystem());

// "Savegame1.name" ... for slots 1..4: the name a slot's save gave it, beside the pair until the
// general data holds it. A save writes it with its pair, before the pair counts as written, naming
// the pair it belongs to by a fingerprint of its bytes (PairFingerprint), so a save cut short
// between its pair and the general data (a full disk, a kill) still shows under its own name, and
// the name of a save that never arrived is not taken. It goes once the general data is written.
std::string SlotNameFileName(int slot);
// Removes the slot name files of `folder`: its general data now holds what they say.
void ForgetSlotNameFiles(const std::filesystem::path& folder, FileSystem& fs);

// Whether the general data in `folder` already holds what it will hold once slot `slot` is marked
// used under `name`, the rest as the tables stand. A write of it that was interrupted is finished
// or undone first, as writing it does; false when that fails or the files cannot be read.
bool GeneralDataHoldsSlotSavedAs(const std::filesystem::path& folder, FileSystem& fs, int slot,
                                 std::string_view name);

// Writes both files into `folder`, replacing the old pair at once or not at all; a pair that
// already holds the data as it stands is left alone. The slot name files there go once it is
// written.
FileResult WriteGeneralData(const std::filesystem::path& folder = DataFolder(),
                            FileSystem& fs = RealFileSystem());

// The same, reporting the file step alone: on a failure `failedFile` names the file.
IoStatus WriteGeneralDataFiles(const std::filesystem::path& folder, FileSystem& fs,
                               std::filesystem::path& failedFile);

}  // namespace state
