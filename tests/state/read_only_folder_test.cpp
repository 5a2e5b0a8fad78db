// A game folder that cannot be written: a read-only copy of a sound game starts without a false
// report, shows its slot names and loads its games; a save and the general data at the end fail
// with their messages and leave every file as it was.
#include <gtest/gtest.h>

#include <string>

#include "state/fields.h"
#include "state/general_data.h"
#include "state/general_tables.h"
#include "state/player_tables.h"
#include "state/savegame.h"
#include "random_game.h"
#include "save_test_support.h"
#include "support/unwritable_view.h"

namespace {

using namespace state;
using namespace save_test;

using support::UnwritableView;

TEST(ReadOnlyFolder, ASoundGameLoadsAndWritingFailsWithNothingLost) {
  ScratchFolder folder("-game");
  ScratchFolder mountPoint("-view");
  SetGeneralDataDefaults();
  RandomGame(11);
  ASSERT_TRUE(SaveGame(3, "Moonrise", folder.path()).ok);
  const std::int32_t credits = PlayerData[player::kCredits];
  const std::vector<std::string> files = folder.Files();
  std::vector<Bytes> contents;
  for (const std::string& f : files) contents.push_back(ReadFile(folder / f));

  const UnwritableView view(folder.path(), mountPoint.path());
  if (view.path().empty()) GTEST_SKIP() << "no read-only view of a folder can be made here";

  SaveSlotNames[3].clear();
  SaveSlotUsed[3] = 0;
  const FileResult read = ReadGeneralData(view.path());
  EXPECT_TRUE(read.ok) << read.topic << ": " << read.text;
  EXPECT_EQ(SaveSlotNames[3], "Moonrise");
  EXPECT_EQ(SaveSlotUsed[3], 1);

  RandomGame(12);
  const FileResult loaded = LoadGame(3, view.path());
  EXPECT_TRUE(loaded.ok) << loaded.text;
  EXPECT_EQ(PlayerData[player::kCredits], credits);

  const FileResult saved = SaveGame(3, "Overwritten", view.path());
  EXPECT_FALSE(saved.ok);
  EXPECT_EQ(saved.topic, "Save failed!");
  EXPECT_EQ(saved.text, "The game could not be saved: the data folder " + ShownFolder(view.path()) +
                            " cannot be written. The savegame that was in this slot before has been kept.");
  ++StartCount;
  const FileResult atEnd = WriteGeneralData(view.path());
  EXPECT_FALSE(atEnd.ok);
  EXPECT_EQ(atEnd.topic, "Write error!");

  EXPECT_EQ(folder.Files(), files);
  for (std::size_t k = 0; k < files.size(); ++k) {
    EXPECT_EQ(ReadFile(folder / files[k]), contents[k]) << files[k];
  }
}

// What a start reads from a folder: the slot list and whether slot 2 loads.
struct SlotsRead {
  std::vector<std::int32_t> used;
  std::vector<std::string> names;
  bool slot2Loads = false;
  bool operator==(const SlotsRead&) const = default;
};

SlotsRead ReadSlots(const fs::path& folder) {
  SetGeneralDataDefaults();
  const FileResult read = ReadGeneralData(folder);
  EXPECT_TRUE(read.ok) << read.topic << ": " << read.text;
  FindSavedSlots(folder);
  SlotsRead slots;
  for (int slot = kFirstSaveSlot; slot <= kLastSaveSlot; ++slot) {
    slots.used.push_back(SaveSlotUsed[slot]);
    slots.names.push_back(SaveSlotNames[slot]);
  }
  slots.slot2Loads = SaveSlotUsed[2] != 0 && LoadGame(2, folder).ok;
  return slots;
}

TEST(ReadOnlyFolder, ASaveCutShortAtAnyStepReadsAsTheFinishedSaveLeftItAndNothingIsWritten) {
  // A save into slot 2 beside slot 3, stopped dead before each of its file steps in turn; the
  // folder is then read through a view that cannot be written. The slot list and the load read
  // what a writable copy of the same folder reads once the start has finished the save.
  ScratchFolder folder("-game");
  ScratchFolder copy("-copy");
  ScratchFolder mountPoint("-view");
  SetGeneralDataDefaults();
  RandomGame(11);
  ProbeFileSystem counting;
  (void)SaveGame(2, "Second", folder.path(), counting);
  const int steps = counting.steps();
  int withRecord = 0;
  for (int crashAt = 0; crashAt < steps; ++crashAt) {
    SCOPED_TRACE("stopped before step " + std::to_string(crashAt));
    fs::remove_all(folder.path());
    fs::create_directories(folder.path());
    SetGeneralDataDefaults();
    RandomGame(11);
    ASSERT_TRUE(SaveGame(3, "Voyage 3", folder.path()).ok);
    RandomGame(12);
    ProbeFileSystem dying(crashAt);
    try {
      (void)SaveGame(2, "Second", folder.path(), dying);
    } catch (const SimulatedCrash&) {
    }
    const std::vector<std::string> files = folder.Files();
    for (const std::string& f : files) withRecord += f.ends_with(".commit") ? 1 : 0;
    std::vector<Bytes> contents;
    for (const std::string& f : files) contents.push_back(ReadFile(folder / f));
    fs::remove_all(copy.path());
    fs::copy(folder.path(), copy.path());

    const SlotsRead finished = ReadSlots(copy.path());
    const UnwritableView view(folder.path(), mountPoint.path());
    if (view.path().empty()) GTEST_SKIP() << "no read-only view of a folder can be made here";
    EXPECT_EQ(ReadSlots(view.path()), finished);
    EXPECT_EQ(folder.Files(), files) << "nothing is written into the folder that cannot be written";
    for (std::size_t k = 0; k < files.size(); ++k) EXPECT_EQ(ReadFile(folder / files[k]), contents[k]) << files[k];
  }
  EXPECT_GT(withRecord, 0) << "some steps leave a commit record";
}

}  // namespace
