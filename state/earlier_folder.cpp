#include "state/earlier_folder.h"

#include <algorithm>
#include <cerrno>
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

// A copy record naming the folder copied from (nothing, for a folder found in use).
IoStatus WriteRecord(FileSystem& fs, const std::filesystem::path& record, const std::filesystem::path& from) {
  std::error_code ec;
  const std::string text =
      (from.empty() ? std::string() : std::filesystem::absolute(from, ec).lexically_normal().string()) + "\n";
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
// damaged (an empty cause for a sound record).
struct CopyRecord {
  std::filesystem::path from;
  std::string damage;
};

CopyRecord ReadCopyRecord(FileSystem& fs, const std::filesystem::path& record) {
  std::vector<std::uint8_t> bytes;
  if (const IoStatus read = fs.ReadAll(record, bytes, kLargestRecord); !read.ok) return {{}, read.cause};
  const std::string text(bytes.begin(), bytes.end());
  if (text.empty()) return {{}, "it is empty"};
  // One line, written whole: the absolute name of a folder (nothing, for a folder found in use).
  const std::size_t end = text.find('\n');
  if (end + 1 != text.size() || text.find('\0') != std::string::npos) return {{}, "it is not one line"};
  const std::filesystem::path from = text.substr(0, end);
  if (!from.empty() && !from.is_absolute()) return {{}, "it names no folder"};
  return {from, {}};
}

// The name a slot's save has in the general data of `folder` (an earlier build's), or nothing
// when that general data cannot be read or calls the slot empty.
std::string SlotNameIn(FileSystem& fs, const std::filesystem::path& folder, int slot) {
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

FileResult CopiedNotice(const std::filesystem::path& from, const std::filesystem::path& dataFolder) {
  const std::string shownFrom = ShownFolder(from);
  return {true, kCopiedTopic,
          "Your savegames and settings have been copied from " + shownFrom + " to " + ShownFolder(dataFolder) +
              ", where the game keeps them from now on. The files in " + shownFrom +
              " have been left as they were."};
}

}  // namespace

FileResult CopyGameFilesFrom(const std::filesystem::path& startFolder,
                             const std::filesystem::path& dataFolder, FileSystem& fs) {
  if (SameFolder(startFolder, dataFolder)) return {true, {}, {}};
  const std::filesystem::path copied = dataFolder / kCopiedRecordName;
  const std::filesystem::path copying = dataFolder / kCopyingRecordName;
  const std::string to = ShownFolder(dataFolder);
  if (fs.Exists(copied)) {
    // Complete. A record of the copy beside it says the player was not told yet (the program
    // ended between the last file and the notice): told now, at every start until told.
    if (!fs.Exists(copying)) return {true, {}, {}};
    CopyRecord record = ReadCopyRecord(fs, copying);
    if (!record.damage.empty() || record.from.empty()) record = ReadCopyRecord(fs, copied);
    if (!record.damage.empty() || record.from.empty()) {
      (void)fs.Remove(copying);
      return {true, {}, {}};
    }
    return CopiedNotice(record.from, dataFolder);
  }

  std::filesystem::path from = startFolder;
  bool begunBefore = false;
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
    begunBefore = true;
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
      return {false, "Copy failed!",
              "Your savegames and settings could not be copied from " + shownFrom + " to " + to + ": " +
                  (problem != FolderProblem::None ? FolderProblemText(dataFolder, problem)
                                                  : std::string(kCopyingRecordName) + ": " + begun.cause) +
                  ". The files in " + shownFrom + " have been left as they were."};
    }
  }
  const std::string shownFrom = ShownFolder(from);

  bool copiedAny = false;
  std::string failures;
  auto failed = [&failures](const std::string& file, const std::string& cause) {
    failures += (failures.empty() ? "" : "; ") + file + ": " + cause;
  };
  std::error_code ec;
  // A folder copied from that is gone brings nothing, and the copy is not complete.
  std::vector<std::pair<std::string, std::string>> pairs;
  if (std::filesystem::is_directory(from, ec)) {
    pairs = GameFilePairs();
  } else {
    failed(shownFrom, IoErrorText(ENOENT));
  }
  for (const auto& [first, second] : pairs) {
    const std::filesystem::path firstCopy = dataFolder / first;
    const std::filesystem::path secondCopy = dataFolder / second;
    // A copy of this pair that a crash stopped is finished or undone first.
    std::filesystem::path notWritten;
    if (const IoStatus finished = FinishInterruptedPair(fs, firstCopy, secondCopy, notWritten); !finished.ok) {
      failed(notWritten.filename().string(), finished.cause);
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
        failed(held, read.cause);
        continue;
      }
      if (!FileHolds(fs, dataFolder / held, original)) continue;
      std::vector<std::uint8_t> bytes;
      if (const IoStatus read = fs.ReadAll(from / missing, bytes, kLargestCopiedFile); !read.ok) {
        failed(missing, read.cause);
        continue;
      }
      if (const IoStatus written = WriteWholeFile(fs, {dataFolder / missing, bytes}); !written.ok) {
        failed(missing, written.cause);
        continue;
      }
      copiedAny = true;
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
        failed(name, read.cause);
        readAll = false;
      }
    }
    if (!readAll || (!present[0] && !present[1])) continue;
    IoStatus written;
    if (present[0] && present[1]) {
      // A save comes with the name its own game has in the general data copied from, so that it
      // shows under that name whatever the general data here says (a copy completed after the
      // earlier build saved again keeps no stale name).
      const int slot = SlotOf(first);
      const std::string name = slot != 0 ? SlotNameIn(fs, from, slot) : std::string();
      const auto layout = [](const std::vector<std::uint8_t>& b, std::size_t size) {
        return std::span<const std::uint8_t>(b.data(), std::min(b.size(), size));
      };
      const std::string nameText =
          name.empty() ? std::string()
                       : SlotNameFileText(PairFingerprint(layout(bytes[0], kSaveGameIntBytes),
                                                          layout(bytes[1], kSaveGameTextBytes)),
                                          name);
      const FileContent nameFile = SlotNameFile(dataFolder, slot, nameText);
      written = WriteFilePair(fs, {firstCopy, bytes[0]}, {secondCopy, bytes[1]}, notWritten,
                              name.empty() ? nullptr : &nameFile);
    } else {
      // The folder copied from holds half a pair itself: that half is all there is to bring.
      notWritten = present[0] ? firstCopy : secondCopy;
      written = WriteWholeFile(fs, {notWritten, present[0] ? bytes[0] : bytes[1]});
    }
    if (!written.ok) {
      failed(notWritten.filename().string(), written.cause);
    } else {
      copiedAny = true;
    }
  }
  if (!failures.empty()) {
    return {false, "Copy failed!",
            "Your savegames and settings could not all be copied from " + shownFrom + " to " + to +
                ", where the game keeps them now. " + failures + ". The files in " + shownFrom +
                " have been left as they were; what is missing will be copied at the next start."};
  }
  // Complete: never again for this data folder. The record of the copy goes once the player has
  // been told (CopyTold); should the program end first, the next start tells it again.
  (void)WriteRecord(fs, copied, from);
  // A copy that has brought nothing, now or before, has nothing to tell.
  if (!copiedAny && !begunBefore) {
    (void)fs.Remove(copying);
    return {true, {}, {}};
  }
  return CopiedNotice(from, dataFolder);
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
