#include "state/data_folder.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace state {

namespace {

bool Set(const char* value) { return value != nullptr && *value != '\0'; }

// The folder the start-up chose to read the games from instead of the data folder; empty for the
// data folder.
std::filesystem::path& ChosenGamesFolder() {
  static std::filesystem::path folder;
  return folder;
}
ReadElsewhere& WhyReadElsewhere() {
  static ReadElsewhere why = ReadElsewhere::DataFolderUnusable;
  return why;
}

// The longest name of a file the game makes in the data folder ("GeneralData.int.bad12",
// "Savegame1.int.tmp", "farhaven-4294967295.lock"), with room to spare: a folder whose name leaves
// less room than this before the system's limit is refused as a whole, not file by file.
constexpr std::size_t kLongestFileName = 32;

// A shown folder longer than this is shortened in its middle, so that a message naming it fits
// its popup.
constexpr std::size_t kLongestShownFolder = 64;
constexpr std::size_t kShownHead = 24;

// Whether byte `c` continues a UTF-8 character (so a cut must not fall before it).
bool ContinuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string ShortenedInItsMiddle(const std::string& shown) {
  if (shown.size() <= kLongestShownFolder) return shown;
  std::size_t head = kShownHead;
  while (head > 0 && ContinuesCharacter(shown[head])) --head;
  std::size_t tail = shown.size() - (kLongestShownFolder - kShownHead - 3);
  while (tail < shown.size() && ContinuesCharacter(shown[tail])) ++tail;
  return shown.substr(0, head) + "..." + shown.substr(tail);
}

bool IsLockFileName(const std::string& name) {
  return name.starts_with("farhaven") && name.ends_with(".lock");
}

// Opens `file` as this user's own lock file: made when missing, taken when it is a plain file of
// this user's. A link is never followed; anything else (another user's file, a pipe, a folder)
// gives -1.
int OpenOwnLockFile(const std::filesystem::path& file) {
  // Not blocking: a pipe at the name must not wait for a writer before the type check refuses it.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// A file system that offers no locks refuses flock with one of these.
bool NoLocksThere(int error) {
  return error == ENOLCK || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS || error == EINVAL;
}

// Holds every lock file of `dir` but `own` shared, adding their descriptors to `fds`; makes
// none. False when a running copy of the game holds one of them. `unreadable` names the first that
// cannot be opened.
bool HoldLockFilesShared(const std::filesystem::path& dir, const std::string& own, std::vector<int>& fds,
                         std::string& unreadable) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name == own || !IsLockFileName(name)) continue;
    struct stat info {};
    if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    const int fd = ::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      if (unreadable.empty()) unreadable = name;
      continue;
    }
    fds.push_back(fd);
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
  }
  return true;
}

// Locks the folder `dir` itself (`how`: LOCK_SH or LOCK_EX), adding the descriptor to `fds`; false
// when another process holds it the other way. A file system that cannot lock a folder leaves it
// unlocked: the lock files still guard it.
bool LockFolderItself(const std::filesystem::path& dir, int how, std::vector<int>& fds) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  fds.push_back(fd);
  return ::flock(fd, how | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

}  // namespace

std::filesystem::path DataFolderFor(const char* dataDir, const char* xdgDataHome, const char* home) {
  if (Set(dataDir)) return dataDir;
  if (Set(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute())
    return std::filesystem::path(xdgDataHome) / "farhaven";
  if (Set(home)) return std::filesystem::path(home) / ".local/share/farhaven";
  return {};
}

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); Set(home)) return home;
  // Without $HOME (a service, a cleared environment) the account's own home folder.
  if (const passwd* account = ::getpwuid(::getuid()); account && Set(account->pw_dir))
    return account->pw_dir;
  return {};
}

std::filesystem::path DataFolder() {
  const std::string home = HomeFolder().string();
  return DataFolderFor(std::getenv(kDataFolderVariable), std::getenv("XDG_DATA_HOME"),
                       home.empty() ? nullptr : home.c_str());
}

std::filesystem::path GamesFolder() {
  return ChosenGamesFolder().empty() ? DataFolder() : ChosenGamesFolder();
}

void ReadGamesFrom(const std::filesystem::path& folder, ReadElsewhere why) {
  ChosenGamesFolder() = folder;
  WhyReadElsewhere() = why;
}

std::string WritingHeldBack(const std::filesystem::path& folder) {
  if (ChosenGamesFolder().empty() || FindFolderProblem(folder) != FolderProblem::None) return {};
  if (WhyReadElsewhere() == ReadElsewhere::CopyNotComplete)
    return "your savegames are read from " + ShownFolder(ChosenGamesFolder()) + " until their copy into " +
           ShownFolder(folder) + " is complete";
  return "your savegames were read from " + ShownFolder(ChosenGamesFolder()) + " at the start, as " +
         ShownFolder(folder) + " could not be used then";
}

std::string WhenWritingResumes() {
  return WhyReadElsewhere() == ReadElsewhere::CopyNotComplete
             ? "The copy is taken up again at the next start."
             : "Start the game again to save there.";
}

FileSystem& GamesFileSystem() {
  return ChosenGamesFolder().empty() ? RealFileSystem() : ReadOnlyFileSystem();
}

std::string ShownFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::string shown = std::filesystem::absolute(folder.empty() ? "." : folder, ec).lexically_normal().string();
  if (shown.size() > 1 && shown.ends_with('/')) shown.pop_back();
  std::string home = HomeFolder().lexically_normal().string();
  if (home.ends_with('/')) home.pop_back();
  if (!home.empty()) {
    if (shown == home) return "~";
    if (shown.starts_with(home + "/")) {
      std::string underHome(1, '~');
      underHome.append(shown, home.size());
      return ShortenedInItsMiddle(underHome);
    }
  }
  return ShortenedInItsMiddle(shown);
}

bool MakeDataFolder(const std::filesystem::path& folder) {
  if (folder.empty()) return true;  // the start folder
  std::filesystem::path made;
  for (const std::filesystem::path& part : folder) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat info {};
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

FolderProblem PrepareDataFolder(const std::filesystem::path& folder) {
  if (FindFolderProblem(folder) == FolderProblem::NameTooLong) return FolderProblem::NameTooLong;
  (void)MakeDataFolder(folder);
  return FindFolderProblem(folder);
}

FolderProblem FindFolderProblem(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder.empty() ? std::filesystem::path(".") : folder;
  if (path.string().size() + 1 + kLongestFileName >= PATH_MAX) return FolderProblem::NameTooLong;
  for (const std::filesystem::path& part : path)
    if (part.string().size() > NAME_MAX) return FolderProblem::NameTooLong;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    switch (errno) {
      case ENAMETOOLONG: return FolderProblem::NameTooLong;
      case ENOTDIR: return FolderProblem::NotAFolder;
      case EACCES: return FolderProblem::CannotBeWritten;
      default: return FolderProblem::CannotBeMade;  // missing, a dangling link, a loop of links
    }
  }
  if (!S_ISDIR(info.st_mode)) return FolderProblem::NotAFolder;
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return FolderProblem::CannotBeWritten;
  return FolderProblem::None;
}

std::string FolderProblemText(const std::filesystem::path& folder, FolderProblem problem) {
  const std::string shown = ShownFolder(folder);
  switch (problem) {
    case FolderProblem::None: return {};
    case FolderProblem::CannotBeMade: return "the data folder " + shown + " cannot be made";
    case FolderProblem::NotAFolder: return "the data folder " + shown + " is not a folder";
    case FolderProblem::CannotBeWritten: return "the data folder " + shown + " cannot be written";
    case FolderProblem::NameTooLong: return "the name of the data folder " + shown + " is too long";
  }
  return {};
}

std::string OwnLockFileName(uid_t user) { return "farhaven-" + std::to_string(user) + ".lock"; }

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
  // This user's lock file, held exclusively: "farhaven.lock" where it is (or can be made) this
  // user's, else a name of this user's own. The descriptors stay open while the lock is held:
  // closing them drops it.
  std::string own;
  for (const std::string& name : {std::string(kLockFileName), OwnLockFileName(::geteuid())}) {
    const int fd = OpenOwnLockFile(dir / name);
    if (fd < 0) continue;
    own = name;
    fds_.push_back(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
    const int error = errno;
    if (error == EWOULDBLOCK) {
      Release();
      state_ = FolderLock::HeldElsewhere;
      return;
    }
    unguardedCause_ = NoLocksThere(error) ? "the file system there offers no locks"
                                          : "its lock file cannot be locked";
    break;
  }
  if (!unguardedCause_.empty()) {
    Release();
    state_ = FolderLock::Unguarded;
    return;
  }

  // Every other lock file of the folder (another user's, sharing it) held shared: a copy that
  // holds one runs now, and a copy started later finds this one.
  // The folder itself held shared as well: a copy of the game that reads this folder to bring its
  // games into another data folder holds it exclusively meanwhile (FolderReadHold).
  std::string unreadable;
  if (!HoldLockFilesShared(dir, own, fds_, unreadable) || (!own.empty() && !LockFolderItself(dir, LOCK_SH, fds_))) {
    Release();
    state_ = FolderLock::HeldElsewhere;
    return;
  }

  if (own.empty()) {
    // A folder that cannot be written needs no lock: nothing will be written there.
    Release();
    if (FindFolderProblem(folder) != FolderProblem::None) {
      state_ = FolderLock::NotPossible;
    } else {
      state_ = FolderLock::Unguarded;
      unguardedCause_ = "no lock file can be made there";
    }
    return;
  }
  if (!unreadable.empty()) {
    // This copy holds its own lock, but a copy of the user whose lock file it cannot read would
    // not be noticed.
    state_ = FolderLock::Unguarded;
    unguardedCause_ = "the lock file " + unreadable + " there cannot be read";
    return;
  }
  state_ = FolderLock::Held;
}

void DataFolderLock::Release() {
  for (const int fd : fds_) ::close(fd);
  fds_.clear();
}

DataFolderLock::~DataFolderLock() { Release(); }

FolderReadHold::FolderReadHold(const std::filesystem::path& folder) {
  // The folder itself exclusively, against the copies of this game, which hold their data folder
  // shared for their whole run, whether its lock file was there before or not; and the lock files
  // shared, against the copies of an earlier build, which hold only those. (A lock file that cannot
  // be opened is another user's: that user's copy, if any, is not seen.)
  std::string unreadable;
  heldElsewhere_ = !LockFolderItself(folder, LOCK_EX, fds_) || !HoldLockFilesShared(folder, {}, fds_, unreadable);
}

FolderReadHold::~FolderReadHold() {
  for (const int fd : fds_) ::close(fd);
}

std::string UnguardedText(const std::filesystem::path& folder, const std::string& cause) {
  return "Farhaven 4 cannot lock its data folder " + ShownFolder(folder) + " (" + cause +
         "): a second copy of the game started on this folder would not be noticed. Play one copy "
         "at a time on it, or one copy may overwrite what the other saved.";
}

}  // namespace state
