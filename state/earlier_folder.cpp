#include "state/earlier_folder.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "state/data_folder.h"
#include "state/general_data.h"
#include "state/savegame.h"
#include "state/general_tables.h"

namespace state {

namespace {

// The largest game file copied from an earlier build's folder: far more than any layout holds, so
// a file is copied whole, and still a bound on what is read.
constexpr std::size_t kLargestCopiedFile = 64u << 20;
// A copy record holds a folder's name and a few lines more: the lists of game files, or a notice.
constexpr std::size_t kLargestRecord = 64u << 10;

// The pairs a game folder holds, each as its two names.
std::vector<std::pair<std::string, std::string>> GameFilePairs() {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int slot = kFirstSaveSlot; slot <= kLastSaveSlot; ++slot)
    pairs.emplace_back(SaveGameIntName(slot), SaveGameTextName(slot));
  // The general data last: it names the slots the saves before it fill.
  pairs.emplace_back(kGeneralDataIntName, kGeneralDataTextName);
  return pairs;
}

// Whether the two folders are one, however they are named.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  const bool same = std::filesystem::equivalent(a.empty() ? "." : a, b.empty() ? "." : b, ec);
  return !ec && same;
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Whether the data folder holds general data of its own, or held it: the pair, a write of it,
// or a damaged pair put aside. Such a folder has been in use.
bool HoldsGeneralData(const std::filesystem::path& dataFolder) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder, ec)) {
    if (entry.path().filename().string().starts_with("GeneralData.")) return true;
  }
  return false;
}

// The record of a copy under way: the folder copied from; and, as this build writes it, the game
// files found there and those the data folder held of its own when the copy began. Since the data
// folder receives nothing else until the copy is complete, a game file it holds that it did not
// hold then is one the copy brought.
struct CopyRecord {
  std::filesystem::path from;
  std::string damage;  // why the record cannot be obeyed; empty for a sound record
  bool listed = false;  // the two lists are known (a record of an earlier build's has only the folder)
  std::set<std::string> found;
  std::set<std::string> held;
  FileResult notice;  // the record of an ended copy: what the player is told until told
};

constexpr std::string_view kFoundLine = "found";
constexpr std::string_view kHeldLine = "held";

std::string ListLine(std::string_view kind, const std::set<std::string>& names) {
  std::string line(kind);
  for (const std::string& name : names) line += " " + name;
  return line + "\n";
}

// A copy record as ReadCopyRecord reads it: the folder copied from (nothing, for a folder found in
// use) on a line; then the lists of a copy that begins (farhaven.copying), or the notice of an
// ended copy (farhaven.copied), a line its topic and a line its text, so that a later start tells
// what this one found.
IoStatus WriteRecord(FileSystem& fs, const std::filesystem::path& file, const CopyRecord& record) {
  std::error_code ec;
  std::string text =
      (record.from.empty() ? std::string() : std::filesystem::absolute(record.from, ec).lexically_normal().string()) +
      "\n";
  if (record.listed) text += ListLine(kFoundLine, record.found) + ListLine(kHeldLine, record.held);
  if (!record.notice.topic.empty()) text += record.notice.topic + "\n" + record.notice.text + "\n";
  return WriteWholeFile(fs, {file, BytesOf(text)});
}

// The record of an ended copy from `from` (nothing, for a folder found in use or a record put
// aside), with the notice the player is given until told.
CopyRecord EndedRecord(const std::filesystem::path& from, const FileResult& notice = {}) {
  CopyRecord ended;
  ended.from = from;
  ended.notice = notice;
  return ended;
}

}  // namespace

std::vector<std::string> GameFilesIn(const std::filesystem::path& folder, FileSystem& fs) {
  std::vector<std::string> files;
  for (const auto& [first, second] : GameFilePairs()) {
    for (const std::string& name : {first, second})
      if (fs.Exists(folder / name)) files.push_back(name);
  }
  return files;
}

namespace {

bool IsGameFileName(std::string_view name) {
  for (const auto& [first, second] : GameFilePairs())
    if (name == first || name == second) return true;
  return false;
}

// Reads a list line of a copy record ("found Savegame3.int ..."); false when it is not one.
bool ReadListLine(const std::string& line, std::string_view kind, std::set<std::string>& names) {
  if (!line.starts_with(kind)) return false;
  std::string_view rest = std::string_view(line).substr(kind.size());
  while (!rest.empty()) {
    if (rest.front() != ' ') return false;
    rest.remove_prefix(1);
    const std::string_view name = rest.substr(0, rest.find(' '));
    if (!IsGameFileName(name)) return false;
    names.emplace(name);
    rest.remove_prefix(name.size());
  }
  return true;
}

// A record that cannot be obeyed, and why.
CopyRecord Damaged(std::string cause) {
  CopyRecord record;
  record.damage = std::move(cause);
  return record;
}

bool IsCopiedTopic(const std::string& topic) { return topic == kCopiedTopic || topic == kSettingsCopiedTopic; }

CopyRecord ReadCopyRecord(FileSystem& fs, const std::filesystem::path& record) {
  std::vector<std::uint8_t> bytes;
  if (const IoStatus read = fs.ReadAll(record, bytes, kLargestRecord); !read.ok) return Damaged(read.cause);
  const std::string text(bytes.begin(), bytes.end());
  if (text.empty()) return Damaged("it is empty");
  // Written whole: the absolute name of a folder (nothing, for a folder found in use) on a line;
  // then, in the record of a copy under way, the two lists on a line each (a record of an earlier
  // build's has none); or, in the record of an ended copy, its notice's topic and text on a line
  // each.
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) return Damaged("it is not one line");
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  if ((lines.size() != 1 && lines.size() != 3) || text.find('\0') != std::string::npos)
    return Damaged("it is not one line");
  CopyRecord read;
  read.from = lines[0];
  if (!read.from.empty() && !read.from.is_absolute()) return Damaged("it names no folder");
  if (lines.size() == 3) {
    if (record.filename() == kCopiedRecordName) {
      read.notice = {IsCopiedTopic(lines[1]), lines[1], lines[2]};
    } else if (ReadListLine(lines[1], kFoundLine, read.found) && ReadListLine(lines[2], kHeldLine, read.held)) {
      read.listed = true;
    } else {
      return Damaged("its lists of files are damaged");
    }
  }
  return read;
}

// A game file of the folder copied from, read whole. A file larger than any game file cannot be
// brought whole, and is not brought at all.
IoStatus ReadGameFile(FileSystem& fs, const std::filesystem::path& file, std::vector<std::uint8_t>& bytes) {
  IoStatus read = fs.ReadAll(file, bytes, kLargestCopiedFile + 1);
  if (read.ok && bytes.size() > kLargestCopiedFile) {
    bytes.clear();
    return IoStatus::Failure(EFBIG, "larger than any game file");
  }
  return read;
}

// The name a slot's save (its two files `pairInts`, `pairTexts`) has in `folder`, an earlier
// build's, as that folder shows it: the name the slot's own name file gives it where that file
// names this very pair (read through a file system that writes nothing, so the folder stays as it
// is), else the name the general data there gives the slot; nothing when that cannot be read or
// calls the slot empty.
std::string SlotNameIn(FileSystem& fs, const std::filesystem::path& folder, int slot,
                       std::span<const std::uint8_t> pairInts, std::span<const std::uint8_t> pairTexts) {
  if (const std::optional<SaveNamedByItsFile> named = SaveNamedByItsNameFile(folder, slot, ReadOnlyFileSystem());
      named && std::ranges::equal(named->ints, pairInts) && std::ranges::equal(named->texts, pairTexts))
    return named->name;
  std::vector<std::uint8_t> ints;
  std::vector<std::uint8_t> texts;
  if (!fs.ReadAll(folder / kGeneralDataIntName, ints, kGeneralDataIntBytes).ok ||
      !fs.ReadAll(folder / kGeneralDataTextName, texts, kGeneralDataTextBytes).ok)
    return {};
  if (ints.size() < kGeneralDataIntBytes || texts.size() < kGeneralDataTextBytes) return {};
  const auto index = static_cast<std::size_t>(slot - kFirstSaveSlot);
  if (IntRecordAt(ints, index) == 0) return {};
  const std::string name = TextRecordAt(texts, index);
  return name.find_first_not_of(" \t") == std::string::npos ? std::string() : name;
}

// The slot a save file's name belongs to, or 0 for the general data.
int SlotOf(const std::string& fileName) {
  for (int slot = kFirstSaveSlot; slot <= kLastSaveSlot; ++slot)
    if (fileName == SaveGameIntName(slot) || fileName == SaveGameTextName(slot)) return slot;
  return 0;
}

// A file of the folder copied from that the copy could not bring, and why.
struct NotBrought {
  std::string file;
  std::string cause;
};

// Whether a file of the folder copied from that cannot be read stays unreadable whatever time
// does: something that is no plain file has its name, or a file too large to be a game file. A file
// that cannot be read for now (no permission, a disk error, too many open files) is tried again at
// the next start.
bool ForGood(const IoStatus& read) {
  // (A file the folder lists that cannot be opened as not found is a link to nothing.)
  return read.error == EISDIR || read.error == ELOOP || read.error == ENOENT || read.error == EFBIG ||
         read.cause == kNotARegularFile;
}

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t k = 0; k < items.size(); ++k)
    text += (k == 0 ? "" : k + 1 == items.size() ? " and " : ", ") + items[k];
  return text;
}

// "the savegame of slot 3", "the savegames of slots 3 and 4" (`the` as a sentence begins it).
std::string SavegamesOf(const std::set<int>& slots, std::string_view the = "the") {
  std::vector<std::string> numbers;
  for (int slot : slots) numbers.push_back(std::to_string(slot));
  return std::string(the) + (slots.size() == 1 ? " savegame of slot " : " savegames of slots ") + Listed(numbers);
}

// What the copy brought into the data folder: the savegames by slot and the general data; each
// slot of the folder copied from whose game it did not bring; the files of that folder that stay
// there, with why where reading them or the data folder says; and the files it found there when
// it began that are gone since without being brought.
struct CopyTally {
  std::set<int> slots;
  bool generalData = false;
  std::set<int> slotsNotBrought;
  std::vector<NotBrought> stays;
  std::vector<std::string> gone;

  bool broughtAny() const { return !slots.empty() || generalData; }
  // "the savegames of slots 3 and 4 and the settings and high scores"
  std::string Brought() const {
    std::vector<std::string> what;
    if (!slots.empty()) what.push_back(SavegamesOf(slots));
    if (generalData) what.push_back("the settings and high scores");
    return what.empty() ? "nothing" : Listed(what);
  }
};

// `from` is the folder copied from, or empty where it is gone.
CopyTally TallyCopy(FileSystem& fs, const CopyRecord& record, const std::filesystem::path& from,
                    const std::filesystem::path& dataFolder) {
  CopyTally tally;
  std::set<int> slotsThere;  // the slots of the folder copied from: found there, or there now
  for (const auto& [first, second] : GameFilePairs()) {
    const int slot = SlotOf(first);
    bool brought = false;
    for (const std::string& name : {first, second}) {
      const bool there = !from.empty() && fs.Exists(from / name);
      if (there || record.found.contains(name)) slotsThere.insert(slot);
      std::vector<std::uint8_t> bytes;
      const IoStatus read = there ? ReadGameFile(fs, from / name, bytes) : IoStatus::Failure(ENOENT);
      // A file the data folder holds that it did not hold of its own when the copy began came with
      // the copy (nothing else is written there until the copy is complete), and so did one of the
      // same bytes as the file copied from. Of a record that does not list them (an earlier
      // build's), only the latter; every game file, where that folder is gone.
      const bool same = read.ok && FileHolds(fs, dataFolder / name, bytes);
      const bool came = fs.Exists(dataFolder / name) &&
                        (record.listed ? !record.held.contains(name) || same : from.empty() || same);
      brought = brought || came;
      if (!there) {
        if (!came && !from.empty() && record.found.contains(name)) tally.gone.push_back(name);
        continue;
      }
      if (!read.ok) {
        tally.stays.push_back({name, read.cause});
      } else if (came) {
        // The folder copied from holds another version since (its game was saved again there).
        if (!same) tally.stays.push_back({name, "changed since it was copied"});
      } else {
        // Never over a file the data folder holds of its own; otherwise its other half kept it back.
        tally.stays.push_back({name, fs.Exists(dataFolder / name) ? "the data folder holds another" : ""});
      }
    }
    if (!brought) continue;
    if (slot != 0) {
      tally.slots.insert(slot);
    } else {
      tally.generalData = true;
    }
  }
  for (int slot : slotsThere)
    if (slot != 0 && !tally.slots.contains(slot)) tally.slotsNotBrought.insert(slot);
  return tally;
}

// The notice of a copy that has ended: complete, with what it brought; or ended for good short of
// complete (the folder copied from is gone, or holds files no start can read, or lost files it
// held when the copy began), with what it brought, each slot whose game it did not bring and what
// stays behind. Nothing to tell of a copy that brought nothing and left nothing.
FileResult CopyEndedNotice(FileSystem& fs, const CopyRecord& record, const std::filesystem::path& dataFolder) {
  const std::filesystem::path& from = record.from;
  const std::string shownFrom = ShownFolder(from);
  const std::string to = ShownFolder(dataFolder);
  std::error_code ec;
  const bool folderGone = !std::filesystem::is_directory(from, ec);
  const CopyTally tally = TallyCopy(fs, record, folderGone ? std::filesystem::path() : from, dataFolder);
  if (!folderGone && tally.stays.empty() && (tally.gone.empty() || !tally.broughtAny())) {
    if (!tally.broughtAny()) return {true, {}, {}};
    const std::string what = !tally.slots.empty() && tally.generalData ? "Your savegames and settings"
                             : tally.generalData                      ? "Your settings"
                                                                      : "Your savegames";
    return {true, tally.slots.empty() ? kSettingsCopiedTopic : kCopiedTopic,
            what + " have been copied from " + shownFrom + " to " + to +
                ", where the game keeps them from now on. The files in " + shownFrom +
                " have been left as they were."};
  }
  std::vector<std::string> why;
  if (folderGone) why.push_back(shownFrom + " is no longer there");
  if (!tally.gone.empty())
    why.push_back(Listed(tally.gone) + (tally.gone.size() == 1 ? " is" : " are") + " no longer in " + shownFrom);
  if (!tally.stays.empty()) {
    std::vector<std::string> files;
    for (const NotBrought& file : tally.stays)
      files.push_back(file.file + (file.cause.empty() ? "" : " (" + file.cause + ")"));
    why.push_back(Listed(files) +
                  (tally.stays.size() == 1 ? " cannot be brought, and stays" : " cannot be brought, and stay") +
                  " in " + shownFrom);
  }
  // (Appended piece by piece: GCC 12 at -O3 takes " " + a temporary string for an overlapping copy.)
  std::string notBrought;
  if (!tally.slotsNotBrought.empty()) {
    notBrought += " ";
    notBrought += SavegamesOf(tally.slotsNotBrought, "The");
    notBrought += tally.slotsNotBrought.size() == 1 ? " was not brought." : " were not brought.";
  }
  std::string joined;
  for (const std::string& part : why) joined += (joined.empty() ? "" : "; ") + part;
  return {false, kCopyEndedTopic,
          "The copy of your savegames and settings from " + shownFrom + " to " + to + " cannot be completed: " +
              joined + ". It brought " + tally.Brought() + "." + notBrought + " The game keeps your games in " +
              to + " from now on."};
}

// A record of a copy under way that cannot be obeyed (it names no folder, or cannot be read): the
// copy ends without it, and the player is told, at every start until told (CopyTold). The record is
// kept aside for whoever wants to look: copied there first, so that it stays in place, telling the
// next start that the notice is due, until the notice is read; where it cannot be read, renamed
// there, and a record that names no folder takes its place for as long.
FileResult PutAsideDamagedRecord(FileSystem& fs, const std::filesystem::path& dataFolder, const std::string& cause) {
  const std::filesystem::path copying = dataFolder / kCopyingRecordName;
  const std::filesystem::path copied = dataFolder / kCopiedRecordName;
  std::string text = "The record of the copy of your savegames into " + ShownFolder(dataFolder) + ", " +
                     kCopyingRecordName + ", is damaged (" + cause +
                     "), so the copy cannot be completed; what it did not bring stays where it was.";
  const std::filesystem::path bad = FreeBadNameOf(fs, copying);
  std::vector<std::uint8_t> bytes;
  const bool readable = fs.ReadAll(copying, bytes, kLargestRecord).ok;
  const bool keptAside = readable ? WriteWholeFile(fs, {bad, bytes}).ok : fs.Rename(copying, bad).ok;
  if (!keptAside) {
    text += " It could not be put aside, and is named again at the next start.";
    return {false, kCopyRecordDamagedTopic, std::move(text)};
  }
  text += " The record has been kept as " + bad.filename().string() + ".";
  FileResult notice{false, kCopyRecordDamagedTopic, std::move(text)};
  if (WriteRecord(fs, copied, EndedRecord({}, notice)).ok && !readable) (void)WriteRecord(fs, copying, {});
  return notice;
}

}  // namespace

CopyResult CopyGameFilesFrom(const std::filesystem::path& startFolder,
                             const std::filesystem::path& dataFolder, FileSystem& fs) {
  if (SameFolder(startFolder, dataFolder)) return {{true, {}, {}}};
  const std::filesystem::path copied = dataFolder / kCopiedRecordName;
  const std::filesystem::path copying = dataFolder / kCopyingRecordName;
  const std::string to = ShownFolder(dataFolder);
  if (fs.Exists(copied)) {
    // Ended. A record of the copy beside it says the player was not told yet (the program ended
    // between the last file and the notice): told now, at every start until told, as long as the
    // data folder holds anything the copy brought.
    if (!fs.Exists(copying)) return {{true, {}, {}}};
    const CopyRecord record = ReadCopyRecord(fs, copied);
    if (!record.notice.topic.empty()) return {record.notice};
    // A record without its notice (an earlier build's): told as it stands now, where the data
    // folder holds anything the copy brought.
    if (record.damage.empty() && !record.from.empty() && !GameFilesIn(dataFolder, fs).empty()) {
      const CopyRecord begun = ReadCopyRecord(fs, copying);
      CopyRecord ended = begun.damage.empty() && begun.from == record.from ? begun : CopyRecord{};
      ended.from = record.from;
      return {CopyEndedNotice(fs, ended, dataFolder)};
    }
    (void)fs.Remove(copying);
    return {{true, {}, {}}};
  }

  std::error_code ec;
  CopyRecord record;
  record.from = std::filesystem::absolute(startFolder, ec).lexically_normal();
  if (fs.Exists(copying)) {
    // A copy cut short: completed from the folder it began from, whatever folder this start is
    // made from. A record that names none is not obeyed: it is named, put aside, and the copy ends.
    record = ReadCopyRecord(fs, copying);
    if (!record.damage.empty() || record.from.empty())
      return {PutAsideDamagedRecord(fs, dataFolder, record.damage.empty() ? "it names no folder" : record.damage)};
  } else {
    if (HoldsGeneralData(dataFolder)) {
      // In use without a copy (or copied by a build that kept no record): none is ever due.
      (void)WriteRecord(fs, copied, EndedRecord({}));
      return {{true, {}, {}}};
    }
    const std::vector<std::string> found = GameFilesIn(startFolder, fs);
    if (found.empty()) return {{true, {}, {}}};
    record.found = {found.begin(), found.end()};
  }
  const std::filesystem::path& from = record.from;
  const std::string shownFrom = ShownFolder(from);

  // Until the copy is complete the data folder receives nothing else (the start-up reads the games
  // from the folder copied from meanwhile), so what is brought later never meets a file the game
  // wrote there in between.
  const auto notYet = [&](const std::string& what) -> CopyResult {
    return {{false, kCopyFailedTopic,
             what + ". The files in " + shownFrom +
                 " have been left as they were, and the game reads them from there until the copy is complete: "
                 "nothing you save or change in this run can be kept. What is missing will be copied at the "
                 "next start."},
            from};
  };
  const auto cutShort = [&](const std::string& why) {
    return notYet("Your savegames and settings could not all be copied from " + shownFrom + " to " + to + ". " + why);
  };

  // While the copy reads the folder, no copy of the game runs there: one that saves meanwhile would
  // give the copy half of one game and half of another, or a game under another's name.
  const FolderReadHold reading(from);
  if (reading.heldElsewhere())
    return notYet("Your savegames and settings cannot be copied from " + shownFrom + " to " + to +
                  " while Farhaven 4 is running with " + shownFrom +
                  " as its data folder: a game saved there meanwhile could arrive half copied");

  if (!fs.Exists(copying)) {
    // The copy begins: its record names the folder copied from, the files found there and the
    // data folder's own.
    (void)MakeDataFolder(dataFolder);
    const std::vector<std::string> held = GameFilesIn(dataFolder, fs);
    record.held = {held.begin(), held.end()};
    record.listed = true;
    if (const IoStatus begun = WriteRecord(fs, copying, record); !begun.ok) {
      const FolderProblem problem = FindFolderProblem(dataFolder);
      return {{false, kCopyFailedTopic,
               "Your savegames and settings could not be copied from " + shownFrom + " to " + to + ": " +
                   (problem != FolderProblem::None ? FolderProblemText(dataFolder, problem)
                                                   : std::string(kCopyingRecordName) + ": " + begun.cause) +
                   ". The files in " + shownFrom + " have been left as they were, and the game reads them from "
                   "there in this run: nothing you save or change can be kept. The copy is tried again at the "
                   "next start."},
              from};
    }
  }

  // What could not be brought now but may be at a later start (a full disk, a file that cannot be
  // read yet), and what no start can bring (a folder in a file's place).
  std::string failures;
  bool broughtForGood = true;
  auto failed = [&failures, &broughtForGood](const std::string& file, const IoStatus& status, bool forGood) {
    if (forGood) return;
    broughtForGood = false;
    failures += (failures.empty() ? "" : "; ") + file + ": " + status.cause;
  };
  // A folder copied from that is gone brings nothing more: the copy ends with what it brought.
  const std::vector<std::pair<std::string, std::string>> pairs =
      std::filesystem::is_directory(from, ec) ? GameFilePairs() : std::vector<std::pair<std::string, std::string>>{};
  for (const auto& [first, second] : pairs) {
    const std::filesystem::path firstCopy = dataFolder / first;
    const std::filesystem::path secondCopy = dataFolder / second;
    // A copy of this pair that a crash stopped is finished or undone first.
    std::filesystem::path notWritten;
    if (const IoStatus finished = FinishInterruptedPair(fs, firstCopy, secondCopy, notWritten); !finished.ok) {
      failed(notWritten.filename().string(), finished, false);
      continue;
    }
    const bool holdsFirst = fs.Exists(firstCopy);
    const bool holdsSecond = fs.Exists(secondCopy);
    if (holdsFirst && holdsSecond) continue;
    if (holdsFirst || holdsSecond) {
      // Half of the pair is here: where it is the half this copy brought (the same bytes as in the
      // folder copied from), the other half follows it; any other half is the data folder's own.
      const std::string& held = holdsFirst ? first : second;
      const std::string& missing = holdsFirst ? second : first;
      if (!fs.Exists(from / missing)) continue;
      std::vector<std::uint8_t> original;
      if (const IoStatus read = ReadGameFile(fs, from / held, original); !read.ok) {
        failed(held, read, ForGood(read));
        continue;
      }
      if (!FileHolds(fs, dataFolder / held, original)) continue;
      std::vector<std::uint8_t> bytes;
      if (const IoStatus read = ReadGameFile(fs, from / missing, bytes); !read.ok) {
        failed(missing, read, ForGood(read));
        continue;
      }
      if (const IoStatus written = WriteWholeFile(fs, {dataFolder / missing, bytes}); !written.ok)
        failed(missing, written, false);
      continue;
    }
    // Never over a file the data folder holds; and a pair is copied whole or not at all, so a half
    // that cannot be read keeps its other half back until it can.
    std::vector<std::uint8_t> bytes[2];
    bool present[2] = {false, false};
    bool readAll = true;
    for (int k = 0; k < 2; ++k) {
      const std::string& name = k == 0 ? first : second;
      if (!fs.Exists(from / name)) continue;
      present[k] = true;
      if (const IoStatus read = ReadGameFile(fs, from / name, bytes[k]); !read.ok) {
        failed(name, read, ForGood(read));
        readAll = false;
      }
    }
    if (!readAll || (!present[0] && !present[1])) continue;
    IoStatus written;
    if (present[0] && present[1]) {
      // A save comes with the name the folder copied from shows it under, so that it shows under
      // that name whatever the general data here says (a copy completed after the earlier build
      // saved again keeps no stale name, a save cut short there before its list keeps its own).
      const int slot = SlotOf(first);
      const auto layout = [](const std::vector<std::uint8_t>& b, std::size_t size) {
        return std::span<const std::uint8_t>(b.data(), std::min(b.size(), size));
      };
      const std::span<const std::uint8_t> ints = layout(bytes[0], kSaveGameIntBytes);
      const std::span<const std::uint8_t> texts = layout(bytes[1], kSaveGameTextBytes);
      const std::string name = slot != 0 ? SlotNameIn(fs, from, slot, ints, texts) : std::string();
      const std::string nameText =
          name.empty() ? std::string() : SlotNameFileText(PairFingerprint(ints, texts), name);
      const FileContent nameFile = SlotNameFile(dataFolder, slot, nameText);
      written = WriteFilePair(fs, {firstCopy, bytes[0]}, {secondCopy, bytes[1]}, notWritten,
                              name.empty() ? nullptr : &nameFile);
    } else {
      // The folder copied from holds half a pair itself: that half is all there is to bring.
      notWritten = present[0] ? firstCopy : secondCopy;
      written = WriteWholeFile(fs, {notWritten, present[0] ? bytes[0] : bytes[1]});
    }
    if (!written.ok) failed(notWritten.filename().string(), written, false);
  }
  if (!broughtForGood) return cutShort(failures);
  // Ended: never again for this data folder. The record of the copy goes once the player has been
  // told (CopyTold); should the program end first, the next start tells it again.
  FileResult notice = CopyEndedNotice(fs, record, dataFolder);
  if (const IoStatus ended = WriteRecord(fs, copied, EndedRecord(from, notice)); !ended.ok)
    return cutShort(std::string(kCopiedRecordName) + ": " + ended.cause);
  if (notice.topic.empty()) (void)fs.Remove(copying);
  return {notice};
}

void CopyTold(const std::filesystem::path& dataFolder, FileSystem& fs) {
  if (fs.Exists(dataFolder / kCopiedRecordName)) (void)fs.Remove(dataFolder / kCopyingRecordName);
}

void SetAsideSlotsNotCopied(const std::filesystem::path& dataFolder, FileSystem& fs) {
  // Only while a copy is under way: once it is complete, a slot whose pair is not whole shows as
  // it is, and its Load says why.
  if (!fs.Exists(dataFolder / kCopyingRecordName) || fs.Exists(dataFolder / kCopiedRecordName)) return;
  for (int slot = kFirstSaveSlot; slot <= kLastSaveSlot; ++slot) {
    const bool whole = fs.Exists(dataFolder / SaveGameIntName(slot)) &&
                       fs.Exists(dataFolder / SaveGameTextName(slot));
    if (!whole) SaveSlotUsed[slot] = 0;
  }
}

}  // namespace state
