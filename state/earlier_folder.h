// The games of an earlier build, which kept its files in the folder it was started from: copied
// into the data folder once, never over a file the data folder holds. A copy cut short (a full
// disk, a crash) is completed at the next start from that folder; once complete it is never done
// again for that data folder, whatever later happens to its general data.
//
// Two small records in the data folder say where the copy stands, each written whole as any save
// is: "farhaven.copying" while a copy is under way (it names the folder copied from, the game files
// found there and those the data folder held of its own when the copy began), and
// "farhaven.copied" once it is complete, or once the data folder was found in use without one.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "state/file_io.h"

namespace state {

inline constexpr const char* kCopyingRecordName = "farhaven.copying";
inline constexpr const char* kCopiedRecordName = "farhaven.copied";
// The topics of the notices of a copy: complete (with savegames, or the settings alone); cut short,
// to be completed at the next start;
// ended for good short of complete (the folder copied from is gone, or holds a file no start can
// read), naming what it brought and what stays behind.
inline constexpr const char* kCopiedTopic = "Savegames copied";
inline constexpr const char* kSettingsCopiedTopic = "Settings copied";  // no savegames among them
inline constexpr const char* kCopyFailedTopic = "Copy failed!";
inline constexpr const char* kCopyEndedTopic = "Copy incomplete!";
// The record of a copy under way cannot be obeyed: the copy ends there.
inline constexpr const char* kCopyRecordDamagedTopic = "Copy record damaged!";

// The game's files that a folder of an earlier build holds beside the program: the general data
// and the save games ("GeneralData.int", "Savegame3.str", ...), by name, in a fixed order.
std::vector<std::string> GameFilesIn(const std::filesystem::path& folder, FileSystem& fs);

// What became of a copy, and where the run reads its games from until the copy is complete.
struct CopyResult : FileResult {
  CopyResult() = default;
  CopyResult(FileResult told, std::filesystem::path readFrom = {})
      : FileResult(std::move(told)), readGamesFrom(std::move(readFrom)) {}
  // The folder the copy takes its games from while it is not complete (or could not even begin):
  // until it is complete the game reads its games from there and writes nothing into the data
  // folder, so that nothing the player saves or changes meanwhile keeps the copy's files out or is
  // overwritten by them. Empty: the data folder is used.
  std::filesystem::path readGamesFrom;
};

// Copies the game's files from `startFolder` into `dataFolder`, as far as they are not there yet,
// when no copy was ever completed for the data folder: each pair is written as a save is (whole,
// then renamed into place, a save with the name that folder shows for it: SlotNameFileName),
// the general data last, the originals stay. A pair is copied whole or not at all; half of a pair
// that an earlier copy brought alone gets its other half once it can be read. A copy begins only
// while the data folder holds no general data (a data folder in use is marked as needing none),
// and a copy that was cut short goes on from the folder it began from, whatever folder the game is
// started from; a record of it that names no folder is named to the player and put aside, never
// obeyed. While it reads that folder the copy holds it against a copy of the game running there
// (FolderReadHold); where one runs, the copy waits for a later start.
// The result says what became of the copy: complete (kCopiedTopic or kSettingsCopiedTopic, naming
// what it brought); cut short by what a later start may bring (kCopyFailedTopic, not ok, the games
// read from the folder copied from meanwhile); or ended for good short of complete, the folder
// copied from gone or holding a file no start can read (kCopyEndedTopic, not ok, naming what it
// brought, each slot whose game it did not bring and what stays behind). The notice of an ended
// copy, and of a record put aside, is given at every start until CopyTold. An empty topic when
// nothing was to be copied or told.
CopyResult CopyGameFilesFrom(const std::filesystem::path& startFolder,
                             const std::filesystem::path& dataFolder,
                             FileSystem& fs = RealFileSystem());

// The player has read the notice of an ended copy: it is not given again.
void CopyTold(const std::filesystem::path& dataFolder, FileSystem& fs = RealFileSystem());

// While a copy into `dataFolder` is not complete, a slot whose pair is not whole there is not
// shown as used (its name is kept for when its save arrives).
void SetAsideSlotsNotCopied(const std::filesystem::path& dataFolder, FileSystem& fs = RealFileSystem());

}  // namespace state
