#include "state/earlier_folder.h"

#include <algorithm>
#include <cerrno>
#include <optional>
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
// A copy record holds a folder's name and a line end.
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

// A copy record naming the folder copied from (nothing, for a folder found in use). The record of
// an ended copy holds the notice the player is given until told, a line its topic and a line its
// text, so that a later start tells what this one found.
IoStatus WriteRecord(FileSystem& fs, const std::filesystem::path& record, const std::filesystem::path& from,
                     const FileResult& notice = {}) {
  std::error_code ec;
  std::string text =
      (from.empty() ? std::string() : std::filesystem::absolute(from, ec).lexically_normal().string()) + "\n";
  if (!notice.topic.empty()) text += notice.topic + "\n" + notice.text + "\n";
  return WriteWholeFile(fs, {record, BytesOf(text)});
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

// What a copy record says of the folder a copy began from: its name, or why the record is
// damaged (an empty cause for a sound record); and, in the record of an ended copy, its notice.
struct CopyRecord {
  std::filesystem::path from;
  std::string damage;
  FileResult notice;
};

CopyRecord ReadCopyRecord(FileSystem& fs, const std::filesystem::path& record) {
  std::vector<std::uint8_t> bytes;
  if (const IoStatus read = fs.ReadAll(record, bytes, kLargestRecord); !read.ok) return {{}, read.cause, {}};
  const std::string text(bytes.begin(), bytes.end());
  if (text.empty()) return {{}, "it is empty", {}};
  // Written whole: the absolute name of a folder (nothing, for a folder found in use) on a line,
  // then, in the record of an ended copy, its notice's topic and text on a line each.
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) return {{}, "it is not one line", {}};
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  const bool ended = record.filename() == kCopiedRecordName;
  if ((lines.size() != 1 && !(ended && lines.size() == 3)) || text.find('\0') != std::string::npos)
    return {{}, "it is not one line", {}};
  const std::filesystem::path from = lines[0];
  if (!from.empty() && !from.is_absolute()) return {{}, "it names no folder", {}};
  if (lines.size() == 3) return {from, {}, {lines[1] == kCopiedTopic, lines[1], lines[2]}};
  return {from, {}, {}};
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
int SlotOf(const std::string& intName) {
  for (int slot = kFirstSaveSlot; slot <= kLastSaveSlot; ++slot)
    if (intName == SaveGameIntName(slot)) return slot;
  return 0;
}

// A file of the folder copied from that the copy could not bring, and why.
struct NotBrought {
  std::string file;
  std::string cause;
};

// Whether a file of the folder copied from that cannot be read stays unreadable whatever time
// does: something that is no plain file has its name. A file that cannot be read for now (no
// permission, a disk error, too many open files) is tried again at the next start.
bool ForGood(const IoStatus& read) {
  // (A file the folder lists that cannot be opened as not found is a link to nothing.)
  return read.error == EISDIR || read.error == ELOOP || read.error == ENOENT || read.cause == kNotARegularFile;
}

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t k = 0; k < items.size(); ++k)
    text += (k == 0 ? "" : k + 1 == items.size() ? " and " : ", ") + items[k];
  return text;
}

// What of the folder copied from the data folder holds as the copy brought it (the same bytes):
// the savegames by slot and the general data. A game file of that folder which the data folder
// does not hold so stays there; with why, where reading it says.
struct CopyTally {
  std::vector<int> slots;
  bool generalData = false;
  std::vector<NotBrought> stays;

  bool broughtAny() const { return !slots.empty() || generalData; }
  // "the savegames of slots 3 and 4 and the settings and high scores"
  std::string Brought() const {
    std::vector<std::string> what;
    if (!slots.empty()) {
      std::vector<std::string> numbers;
      for (int slot : slots) numbers.push_back(std::to_string(slot));
      what.push_back((slots.size() == 1 ? "the savegame of slot " : "the savegames of slots ") + Listed(numbers));
    }
    if (generalData) what.push_back("the settings and high scores");
    return what.empty() ? "nothing" : Listed(what);
  }
};

CopyTally TallyCopy(FileSystem& fs, const std::filesystem::path& from, const std::filesystem::path& dataFolder) {
  CopyTally tally;
  for (const auto& [first, second] : GameFilePairs()) {
    bool present = false;
    bool held = true;
    for (const std::string& name : {first, second}) {
      if (!fs.Exists(from / name)) continue;
      present = true;
      std::vector<std::uint8_t> bytes;
      const IoStatus read = fs.ReadAll(from / name, bytes, kLargestCopiedFile);
      if (read.ok && FileHolds(fs, dataFolder / name, bytes)) continue;
      held = false;
      if (!read.ok) {
        tally.stays.push_back({name, read.cause});
      } else {
        // Never over a file the data folder holds; otherwise its other half kept it back.
        tally.stays.push_back({name, fs.Exists(dataFolder / name) ? "the data folder holds another" : ""});
      }
    }
    if (!present || !held) continue;
    if (const int slot = SlotOf(first); slot != 0) {
      tally.slots.push_back(slot);
    } else {
      tally.generalData = true;
    }
  }
  return tally;
}

// The notice of a copy that has ended: complete, with what it brought; or ended for good short of
// complete (the folder copied from is gone, or holds files no start can read), with what it
// brought and what stays behind. Nothing to tell of a copy that brought nothing and left nothing.
FileResult CopyEndedNotice(FileSystem& fs, const std::filesystem::path& from, const std::filesystem::path& dataFolder) {
  const std::string shownFrom = ShownFolder(from);
  const std::string to = ShownFolder(dataFolder);
  std::error_code ec;
  const bool gone = !std::filesystem::is_directory(from, ec);
  const CopyTally tally = gone ? TallyCopy(fs, dataFolder, dataFolder) : TallyCopy(fs, from, dataFolder);
  if (!gone && tally.stays.empty()) {
    if (!tally.broughtAny()) return {true, {}, {}};
    const std::string what = !tally.slots.empty() && tally.generalData ? "Your savegames and settings"
                             : tally.generalData                      ? "Your settings"
                                                                      : "Your savegames";
    return {true, kCopiedTopic,
            what + " have been copied from " + shownFrom + " to " + to +
                ", where the game keeps them from now on. The files in " + shownFrom +
                " have been left as they were."};
  }
  std::string why;
  if (gone) {
    why = shownFrom + " is no longer there";
  } else {
    std::vector<std::string> files;
    for (const NotBrought& file : tally.stays)
      files.push_back(file.file + (file.cause.empty() ? "" : " (" + file.cause + ")"));
    why = Listed(files) + (tally.stays.size() == 1 ? " cannot be brought, and stays" : " cannot be brought, and stay") +
          " in " + shownFrom;
  }
  return {false, kCopyEndedTopic,
          "The copy of your savegames and settings from " + shownFrom + " to " + to + " cannot be completed: " +
              why + ". It brought " + tally.Brought() + ". The game keeps your games in " + to +
              " from now on."};
}

}  // namespace

FileResult CopyGameFilesFrom(const std::filesystem::path& startFolder,
                             const std::filesystem::path& dataFolder, FileSystem& fs) {
  if (SameFolder(startFolder, dataFolder)) return {true, {}, {}};
  const std::filesystem::path copied = dataFolder / kCopiedRecordName;
  const std::filesystem::path copying = dataFolder / kCopyingRecordName;
  const std::string to = ShownFolder(dataFolder);
  if (fs.Exists(copied)) {
    // Ended. A record of the copy beside it says the player was not told yet (the program ended
    // between the last file and the notice): told now, at every start until told, as long as the
    // data folder holds anything the copy brought.
    if (!fs.Exists(copying)) return {true, {}, {}};
    const CopyRecord record = ReadCopyRecord(fs, copied);
    if (!record.notice.topic.empty()) return record.notice;
    // A record without its notice (an earlier build's): told as it stands now, where the data
    // folder holds anything the copy brought.
    if (record.damage.empty() && !record.from.empty() && TallyCopy(fs, dataFolder, dataFolder).broughtAny())
      return CopyEndedNotice(fs, record.from, dataFolder);
    (void)fs.Remove(copying);
    return {true, {}, {}};
  }

  std::filesystem::path from = startFolder;
  if (fs.Exists(copying)) {
    // A copy cut short: completed from the folder it began from, whatever folder this start is
    // made from. A record that names none is not obeyed: it is named, put aside, and the copy ends.
    const CopyRecord record = ReadCopyRecord(fs, copying);
    if (!record.damage.empty() || record.from.empty()) {
      const std::string cause = record.damage.empty() ? "it names no folder" : record.damage;
      std::string text = "The record of the copy of your savegames into " + to + ", " + kCopyingRecordName +
                         ", is damaged (" + cause + "), so the copy cannot be completed; what it did not "
                         "bring stays where it was.";
      std::filesystem::path bad = copying;
      bad += ".bad";
      for (int n = 2; fs.Exists(bad); ++n) {
        bad = copying;
        bad += ".bad" + std::to_string(n);
      }
      if (fs.Rename(copying, bad).ok) {
        (void)WriteRecord(fs, copied, {});
        text += " The record has been kept as " + bad.filename().string() + ".";
      } else {
        text += " It could not be put aside, and is named again at the next start.";
      }
      return {false, "Copy record damaged!", std::move(text)};
    }
    from = record.from;
  } else {
    if (HoldsGeneralData(dataFolder)) {
      // In use without a copy (or copied by a build that kept no record): none is ever due.
      (void)WriteRecord(fs, copied, {});
      return {true, {}, {}};
    }
    if (GameFilesIn(startFolder, fs).empty()) return {true, {}, {}};
    (void)MakeDataFolder(dataFolder);
    if (const IoStatus begun = WriteRecord(fs, copying, startFolder); !begun.ok) {
      const FolderProblem problem = FindFolderProblem(dataFolder);
      const std::string shownFrom = ShownFolder(startFolder);
      return {false, kCopyFailedTopic,
              "Your savegames and settings could not be copied from " + shownFrom + " to " + to + ": " +
                  (problem != FolderProblem::None ? FolderProblemText(dataFolder, problem)
                                                  : std::string(kCopyingRecordName) + ": " + begun.cause) +
                  ". The files in " + shownFrom + " have been left as they were, and the game reads them from "
                  "there in this run: nothing you save or change can be kept. The copy is tried again at the "
                  "next start."};
    }
  }
  const std::string shownFrom = ShownFolder(from);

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
  std::error_code ec;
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
      if (const IoStatus read = fs.ReadAll(from / held, original, kLargestCopiedFile); !read.ok) {
        failed(held, read, ForGood(read));
        continue;
      }
      if (!FileHolds(fs, dataFolder / held, original)) continue;
      std::vector<std::uint8_t> bytes;
      if (const IoStatus read = fs.ReadAll(from / missing, bytes, kLargestCopiedFile); !read.ok) {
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
      if (const IoStatus read = fs.ReadAll(from / name, bytes[k], kLargestCopiedFile); !read.ok) {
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
  // Until the copy is complete the data folder receives nothing else (the start-up reads the games
  // from the folder copied from meanwhile), so what is brought later never meets a file the game
  // wrote there in between.
  const auto cutShort = [&](const std::string& what) -> FileResult {
    return {false, kCopyFailedTopic,
            "Your savegames and settings could not all be copied from " + shownFrom + " to " + to + ". " + what +
                ". The files in " + shownFrom +
                " have been left as they were, and the game reads them from there until the copy is complete: "
                "nothing you save or change in this run can be kept. What is missing will be copied at the "
                "next start."};
  };
  if (!broughtForGood) return cutShort(failures);
  // Ended: never again for this data folder. The record of the copy goes once the player has been
  // told (CopyTold); should the program end first, the next start tells it again.
  FileResult notice = CopyEndedNotice(fs, from, dataFolder);
  if (const IoStatus ended = WriteRecord(fs, copied, from, notice); !ended.ok)
    return cutShort(std::string(kCopiedRecordName) + ": " + ended.cause);
  if (notice.topic.empty()) (void)fs.Remove(copying);
  return notice;
}

std::filesystem::path CopyUnderWayFrom(const std::filesystem::path& startFolder,
                                       const std::filesystem::path& dataFolder, FileSystem& fs) {
  if (SameFolder(startFolder, dataFolder) || fs.Exists(dataFolder / kCopiedRecordName)) return {};
  if (fs.Exists(dataFolder / kCopyingRecordName)) {
    const CopyRecord record = ReadCopyRecord(fs, dataFolder / kCopyingRecordName);
    return record.damage.empty() ? record.from : std::filesystem::path();
  }
  // A copy that could not even begin (no record could be made) is due all the same.
  if (HoldsGeneralData(dataFolder) || GameFilesIn(startFolder, fs).empty()) return {};
  return startFolder;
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
