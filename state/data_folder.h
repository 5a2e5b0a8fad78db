// The data folder: where the save games and the general data live. It is a per-user, writable
// folder, never the folder the program is started from nor the one it is installed in:
// $FARHAVEN_DATA_DIR when set, else $XDG_DATA_HOME/farhaven, else ~/.local/share/farhaven (the
// home folder from $HOME, or the account's own from the system's user database). It is made on
// first use, readable by its owner alone. One running copy of the game holds it at a time.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "state/file_io.h"

namespace state {

// The environment variable that names the data folder outright (tests and scripts point it at a
// scratch folder of their own).
inline constexpr const char* kDataFolderVariable = "FARHAVEN_DATA_DIR";

// The data folder for the given values of $FARHAVEN_DATA_DIR, $XDG_DATA_HOME and the home folder
// (null or empty when unset). A relative $XDG_DATA_HOME is ignored, as the desktop's rules ask.
// Empty when no value names a folder: the game then keeps its files in the folder it was started
// from.
std::filesystem::path DataFolderFor(const char* dataDir, const char* xdgDataHome, const char* home);

// The player's home folder: $HOME when set, else the home folder the system's user database gives
// the account the program runs as. Empty when neither names one.
std::filesystem::path HomeFolder();

// The data folder, from the environment as it stands. The file functions of the save games write
// into it unless they are given a folder.
std::filesystem::path DataFolder();

// The folder the game reads its save games and general data from: the data folder, unless the
// start-up chose another (ReadGamesFrom). Nothing is ever written into a folder chosen so.
std::filesystem::path GamesFolder();
// Why the start-up reads the games from another folder than the data folder.
enum class ReadElsewhere {
  DataFolderUnusable,  // the data folder could not be used at the start
  CopyNotComplete,     // the copy of an earlier build's games into the data folder is not complete
};
// Chooses the folder GamesFolder() gives, and why; an empty path gives the data folder again.
void ReadGamesFrom(const std::filesystem::path& folder, ReadElsewhere why = ReadElsewhere::DataFolderUnusable);
// Why nothing is written into `folder` in this run although it can be written now: the start read
// the games from another folder (ReadGamesFrom), as the data folder could not be used then, or as
// the copy of those games into it is not complete (whatever the data folder received before the
// copy completes would keep the copy's files out, or be overwritten by them). The player's words
// ("your savegames were read from ~/old at the start, as ~/data could not be used then"); empty
// when writing goes ahead (or fails by itself, naming what is wrong with the folder).
std::string WritingHeldBack(const std::filesystem::path& folder);
// What the player can do about it, a sentence ("Start the game again to save there.").
std::string WhenWritingResumes();
// The file system the games are read through: the machine's own, or, for a folder chosen by
// ReadGamesFrom, one that refuses every write (an interrupted save there is read as it would be
// finished, a damaged file is not put aside).
FileSystem& GamesFileSystem();

// A folder as the player reads it: absolute, with the home folder written "~"; a name too long
// for a message is shortened in its middle ("/first/part/.../last/part").
std::string ShownFolder(const std::filesystem::path& folder);

// What keeps a data folder from being used, as the player is told.
enum class FolderProblem {
  None,
  CannotBeMade,     // it is missing and cannot be made (no permission, a dangling link)
  NotAFolder,       // a file (or something else) has its name, or the name of a folder above it
  CannotBeWritten,  // it is there, but files cannot be made in it (a read-only disk, no permission)
  NameTooLong,      // its name, or a file's name in it, is longer than the system takes
};

// Makes `folder` and every missing folder above it, each readable by its owner alone. True when
// the folder is there afterwards (made now or before).
bool MakeDataFolder(const std::filesystem::path& folder);

// Makes `folder` as MakeDataFolder does, then says what keeps it from being used, if anything.
FolderProblem PrepareDataFolder(const std::filesystem::path& folder);

// What keeps `folder` from being used as it stands, without making anything.
FolderProblem FindFolderProblem(const std::filesystem::path& folder);

// The player's words for a folder's problem, naming the folder: "~/games cannot be written".
// Empty for FolderProblem::None.
std::string FolderProblemText(const std::filesystem::path& folder, FolderProblem problem);

// The lock that keeps a second running copy of the game away from a data folder: an advisory lock
// on a lock file in it, held for as long as the object lives (the system drops it when the
// program dies). The lock file is "farhaven.lock"; where that name is taken by something the game
// must not use (a link, which is never followed, or another user's file, which is never written),
// it is "farhaven-<user id>.lock", and the other lock files of the folder are held shared, so
// that copies of two users sharing a folder notice each other too. The folder itself is held shared
// besides, so that a copy of the game reading it meanwhile (FolderReadHold) is noticed too.
enum class FolderLock {
  Held,           // this run holds the folder
  HeldElsewhere,  // another running copy holds it
  NotPossible,    // the folder cannot be written: nothing will be written there, no lock needed
  Unguarded,      // the folder can be written, but no lock can be had there (see unguardedCause)
};
inline constexpr const char* kLockFileName = "farhaven.lock";

// The lock file a user makes when "farhaven.lock" cannot be theirs: "farhaven-1000.lock".
std::string OwnLockFileName(uid_t user);

class DataFolderLock {
 public:
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  FolderLock state() const { return state_; }
  // Why an Unguarded folder cannot be held, for the player ("the file system there offers no
  // locks").
  const std::string& unguardedCause() const { return unguardedCause_; }

 private:
  void Release();

  std::vector<int> fds_;
  FolderLock state_ = FolderLock::NotPossible;
  std::string unguardedCause_;
};

// A hold on a folder of the game's files that this run only reads (an earlier build's folder
// while its games are copied into the data folder), for as long as the object lives: the folder
// itself locked exclusively and every lock file there held shared; none is made and nothing is
// written there. A running copy of the game whose data folder it is holds the folder shared and its
// lock file exclusively, so the hold finds it (heldElsewhere), and a copy started there while the
// hold lasts is refused as a second copy is.
class FolderReadHold {
 public:
  explicit FolderReadHold(const std::filesystem::path& folder);
  ~FolderReadHold();
  FolderReadHold(const FolderReadHold&) = delete;
  FolderReadHold& operator=(const FolderReadHold&) = delete;

  bool heldElsewhere() const { return heldElsewhere_; }

 private:
  std::vector<int> fds_;
  bool heldElsewhere_ = false;
};

// What a second copy says before it ends.
inline constexpr const char* kAlreadyRunningText =
    "Farhaven 4 is already running with this data folder.";

// What the player is told once at the start when the data folder can be written but not locked.
inline constexpr const char* kUnguardedTopic = "Data folder not locked!";
std::string UnguardedText(const std::filesystem::path& folder, const std::string& cause);

}  // namespace state
