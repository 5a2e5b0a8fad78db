#include "state/earlier_folder.h"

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

// The folder a copy under way began from, as its record names it.
std::filesystem::path CopyBegunFrom(FileSystem& fs, const std::filesystem::path& record) {
  std::vector<std::uint8_t> bytes;
  if (!fs.ReadAll(record, bytes, kLargestRecord).ok) return {};
  std::string text(bytes.begin(), bytes.end());
  if (const std::size_t end = text.find('\n'); end != std::string::npos) text.resize(end);
  return text;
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

FileResult CopyGameFilesFrom(const std::filesystem::path& startFolder,
                             const std::filesystem::path& dataFolder, FileSystem& fs) {
  if (SameFolder(startFolder, dataFolder)) return {true, {}, {}};
  const std::filesystem::path copied = dataFolder / kCopiedRecordName;
  const std::filesystem::path copying = dataFolder / kCopyingRecordName;
  if (fs.Exists(copied)) return {true, {}, {}};

  const std::string from = ShownFolder(startFolder);
  const std::string to = ShownFolder(dataFolder);
  if (fs.Exists(copying)) {
    // A copy cut short: completed from the folder it began from, and from no other.
    if (!SameFolder(CopyBegunFrom(fs, copying), startFolder)) return {true, {}, {}};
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
      return {false, "Copy failed!",
              "Your savegames and settings could not be copied from " + from + " to " + to + ": " +
                  (problem != FolderProblem::None ? FolderProblemText(dataFolder, problem)
                                                  : std::string(kCopyingRecordName) + ": " + begun.cause) +
                  ". The files in " + from + " have been left as they were."};
    }
  }

  bool copiedAny = false;
  std::string failures;
  auto failed = [&failures](const std::string& file, const std::string& cause) {
    failures += (failures.empty() ? "" : "; ") + file + ": " + cause;
  };
  for (const auto& [first, second] : GameFilePairs()) {
    const std::filesystem::path firstCopy = dataFolder / first;
    const std::filesystem::path secondCopy = dataFolder / second;
    // A copy of this pair that a crash stopped is finished or undone first.
    std::filesystem::path notWritten;
    if (const IoStatus finished = FinishInterruptedPair(fs, firstCopy, secondCopy, notWritten); !finished.ok) {
      failed(notWritten.filename().string(), finished.cause);
      continue;
    }
    // Never over a file the data folder holds: a pair it holds either half of is its own.
    if (fs.Exists(firstCopy) || fs.Exists(secondCopy)) continue;
    std::vector<std::uint8_t> bytes[2];
    std::vector<FileContent> copies;
    for (int k = 0; k < 2; ++k) {
      const std::string& name = k == 0 ? first : second;
      if (!fs.Exists(startFolder / name)) continue;
      const IoStatus read = fs.ReadAll(startFolder / name, bytes[k], kLargestCopiedFile);
      if (!read.ok) {
        failed(name, read.cause);
        continue;
      }
      copies.push_back({dataFolder / name, bytes[k]});
    }
    IoStatus written;
    if (copies.size() == 2) {
      written = WriteFilePair(fs, copies[0], copies[1], notWritten);
    } else if (copies.size() == 1) {
      notWritten = copies[0].file;
      written = WriteWholeFile(fs, copies[0]);
    }
    if (!written.ok) {
      failed(notWritten.filename().string(), written.cause);
    } else if (!copies.empty()) {
      copiedAny = true;
    }
  }
  if (!failures.empty()) {
    return {false, "Copy failed!",
            "Your savegames and settings could not all be copied from " + from + " to " + to +
                ", where the game keeps them now. " + failures + ". The files in " + from +
                " have been left as they were; what is missing will be copied at the next start "
                "from there."};
  }
  // Complete: never again for this data folder. Should the record not be written, the next start
  // from here finds nothing left to copy and writes it then.
  if (WriteRecord(fs, copied, startFolder).ok) (void)fs.Remove(copying);
  // A copy completed with nothing left to bring (the start that copied the rest ended before it
  // could record it) has nothing new to tell.
  if (!copiedAny) return {true, {}, {}};
  return {true, "Savegames copied",
          "Your savegames and settings have been copied from " + from + " to " + to +
              ", where the game keeps them from now on. The files in " + from +
              " have been left as they were."};
}

void SetAsideSlotsNotCopied(const std::filesystem::path& dataFolder, FileSystem& fs) {
  if (!fs.Exists(dataFolder / kCopyingRecordName)) return;
  for (int slot = kFirstSaveSlot; slot <= kLastSaveSlot; ++slot) {
    const bool whole = fs.Exists(dataFolder / SaveGameIntName(slot)) &&
                       fs.Exists(dataFolder / SaveGameTextName(slot));
    if (!whole) SaveSlotUsed[slot] = 0;
  }
}

}  // namespace state
