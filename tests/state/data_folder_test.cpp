// The data folder: where it is, how it is made, the lock that keeps a second running copy away,
// and the copy of an earlier build's files from the folder the game was started from.
#include "state/data_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "random_game.h"
#include "save_test_support.h"
#include "state/earlier_folder.h"
#include "state/general_data.h"
#include "state/general_tables.h"
#include "state/savegame.h"
#include "state/variables.h"
#include "state/win1252.h"
#include "support/unwritable_view.h"

using namespace state;
using namespace save_test;

namespace {

TEST(DataFolder, ComesFromTheEnvironmentInItsOrder) {
  const struct {
    const char* dataDir;
    const char* xdgDataHome;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/tmp/mine", "/home/ann/.data", "/home/ann", "/tmp/mine"},
      {"relative/data", nullptr, "/home/ann", "relative/data"},
      {"", "/home/ann/.data", "/home/ann", "/home/ann/.data/farhaven"},
      {nullptr, "/home/ann/.data", "/home/ann", "/home/ann/.data/farhaven"},
      {nullptr, "", "/home/ann", "/home/ann/.local/share/farhaven"},
      {nullptr, "not/absolute", "/home/ann", "/home/ann/.local/share/farhaven"},
      {nullptr, nullptr, "/home/ann", "/home/ann/.local/share/farhaven"},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.dataDir ? c.dataDir : "-") + " " + (c.xdgDataHome ? c.xdgDataHome : "-") +
                 " " + (c.home ? c.home : "-"));
    EXPECT_EQ(DataFolderFor(c.dataDir, c.xdgDataHome, c.home), fs::path(c.expected));
  }
}

TEST(DataFolder, IsMadeWithEveryMissingFolderAboveItForItsOwnerAlone) {
  ScratchFolder scratch;
  const fs::path folder = scratch / "home/.local/share/farhaven";
  ASSERT_TRUE(MakeDataFolder(folder));
  for (const fs::path& made : {scratch / "home", scratch / "home/.local", scratch / "home/.local/share", folder}) {
    struct stat info {};
    ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  // A folder that is there already is taken as it is.
  ::chmod(folder.c_str(), 0755);
  EXPECT_TRUE(MakeDataFolder(folder));
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0755u);
  // A file in the folder's place is no folder.
  WriteFile(scratch / "file", {1});
  EXPECT_FALSE(MakeDataFolder(scratch / "file"));
}

TEST(DataFolder, OneHolderAtATime) {
  ScratchFolder folder;
  {
    const DataFolderLock first(folder.path());
    EXPECT_EQ(first.state(), FolderLock::Held);
    const DataFolderLock second(folder.path());
    EXPECT_EQ(second.state(), FolderLock::HeldElsewhere);
    ScratchFolder other("other");
    EXPECT_EQ(DataFolderLock(other.path()).state(), FolderLock::Held) << "another folder is free";
  }
  // Released with its holder.
  EXPECT_EQ(DataFolderLock(folder.path()).state(), FolderLock::Held);
  // Where no lock file can be made, there is nothing to hold.
  EXPECT_EQ(DataFolderLock(folder / "missing").state(), FolderLock::NotPossible);
  if (::geteuid() != 0) {  // permissions bind all but the superuser
    ScratchFolder readOnly("read-only");
    ::chmod(readOnly.path().c_str(), 0500);
    EXPECT_EQ(DataFolderLock(readOnly.path()).state(), FolderLock::NotPossible);
    ::chmod(readOnly.path().c_str(), 0700);
  }
}

TEST(DataFolder, ALockFileNameTakenByALinkOrAnotherUsersFileGivesWayToTheUsersOwn) {
  ScratchFolder target("target");
  WriteFile(target / "file", {'k', 'e', 'e', 'p'});
  const struct {
    const char* what;
    fs::path linkTo;  // empty: another user's plain file
  } cases[] = {
      {"a link to a file", target / "file"},
      {"a dangling link", target / "missing/lock"},
      {"another user's file", {}},
  };
  const std::string own = OwnLockFileName(::geteuid());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    if (c.linkTo.empty()) {
      if (::geteuid() != 0) continue;  // only the superuser gives a file away
      WriteFile(folder / kLockFileName, {});
      ASSERT_EQ(::chown((folder / kLockFileName).c_str(), 65534, 65534), 0);
    } else {
      fs::create_symlink(c.linkTo, folder / kLockFileName);
    }
    {
      const DataFolderLock first(folder.path());
      EXPECT_EQ(first.state(), FolderLock::Held);
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / own)));
      EXPECT_EQ(DataFolderLock(folder.path()).state(), FolderLock::HeldElsewhere);
    }
    EXPECT_EQ(ReadFile(target / "file"), (Bytes{'k', 'e', 'e', 'p'})) << "never written through";
    EXPECT_FALSE(fs::exists(target / "missing"));
  }
  // Both names taken by links: the folder can be written, but no lock can be had there.
  ScratchFolder folder("-both");
  fs::create_symlink(target / "file", folder / kLockFileName);
  fs::create_symlink(target / "file", folder / own);
  const DataFolderLock unguarded(folder.path());
  EXPECT_EQ(unguarded.state(), FolderLock::Unguarded);
  EXPECT_EQ(unguarded.unguardedCause(), "no lock file can be made there");
}

TEST(DataFolder, AFolderThatCannotBeUsedIsNamedWithWhatIsWrong) {
  ScratchFolder scratch;
  WriteFile(scratch / "file", {1});
  fs::create_symlink(scratch / "missing/data", scratch / "dangling");
  const fs::path tooLong = scratch / std::string(300, 'x');
  const struct {
    fs::path folder;
    FolderProblem problem;
    const char* words;
  } cases[] = {
      {scratch.path(), FolderProblem::None, ""},
      {scratch / "file", FolderProblem::NotAFolder, " is not a folder"},
      {scratch / "file/data", FolderProblem::NotAFolder, " is not a folder"},
      {scratch / "dangling", FolderProblem::CannotBeMade, " cannot be made"},
      {tooLong, FolderProblem::NameTooLong, " is too long"},
  };
  RandomGame(5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder.string());
    EXPECT_EQ(PrepareDataFolder(c.folder), c.problem);
    const std::string text = FolderProblemText(c.folder, c.problem);
    if (c.problem == FolderProblem::None) {
      EXPECT_EQ(text, "");
      continue;
    }
    EXPECT_NE(text.find(ShownFolder(c.folder)), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(c.words)) << text;
    // A save, a load and the general data at the end say the same, not a file's error. Slot 1
    // shows no save, so none is said to be kept; slot 2 shows one.
    SaveSlotUsed[1] = 0;
    SaveSlotUsed[2] = 1;
    const FileResult saved = SaveGame(1, "Lost", c.folder);
    EXPECT_EQ(saved.text, "The game could not be saved: " + text + ".");
    EXPECT_EQ(SaveGame(2, "Lost", c.folder).text,
              "The game could not be saved: " + text + ". The savegame that was in this slot before has been kept.");
    SaveSlotUsed[2] = 0;
    const FileResult loaded = LoadGame(1, c.folder);
    EXPECT_EQ(loaded.text, "The game could not be loaded: " + text + ". Nothing has been changed.");
    const FileResult written = WriteGeneralData(c.folder);
    EXPECT_EQ(written.text,
              "The game's settings, high scores and savegame names could not be written: " + text + ".");
    // The start reads no general data from it, and reports nothing damaged: the start names it.
    EXPECT_TRUE(ReadGeneralData(c.folder).ok);
  }
  SetGeneralDataDefaults();
  EXPECT_FALSE(fs::exists(scratch / "missing")) << "a dangling link's target is never made";
  ScratchFolder mountPoint("-view");
  const support::UnwritableView view(scratch.path(), mountPoint.path());
  if (!view.path().empty()) {
    EXPECT_EQ(PrepareDataFolder(view.path()), FolderProblem::CannotBeWritten);
    EXPECT_EQ(DataFolderLock(view.path()).state(), FolderLock::NotPossible);
  }
}

TEST(DataFolder, AFolderIsShownFromTheHomeFolderAndALongNameInItsMiddle) {
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("HOME", "/home/ann", 1);
  EXPECT_EQ(ShownFolder("/home/ann/.local/share/farhaven"), "~/.local/share/farhaven");
  EXPECT_EQ(ShownFolder("/home/ann"), "~");
  EXPECT_EQ(ShownFolder("/home/anna/games"), "/home/anna/games");
  const std::string longName = "/srv/" + std::string(160, 'a') + "/" + std::string(160, 'b') + "/" +
                               std::string(160, 'c') + "/farhaven";
  const std::string shown = ShownFolder(longName);
  EXPECT_LE(shown.size(), 64u);
  EXPECT_TRUE(shown.starts_with("/srv/aaa")) << shown;
  EXPECT_TRUE(shown.ends_with("ccc/farhaven")) << shown;
  EXPECT_NE(shown.find("..."), std::string::npos) << shown;
  // A character of more than one byte is never cut in two.
  std::string accented = "/srv/";
  for (int k = 0; k < 80; ++k) accented += "\xC3\xA9";
  EXPECT_EQ(Utf8ToWin1252(ShownFolder(accented)).find('?'), std::string::npos);
  ::setenv("HOME", home.c_str(), 1);
}

// An earlier build's folder: all its game files, each of its own content.
std::map<std::string, Bytes> EarlierFiles(const std::vector<std::string>& names) {
  std::map<std::string, Bytes> files;
  std::uint8_t mark = 1;
  for (const std::string& name : names) files[name] = Bytes(100 + mark, mark), ++mark;
  return files;
}

TEST(DataFolder, TakesOverAnEarlierBuildsFilesOnceAndKeepsTheOriginals) {
  const std::vector<std::string> all = {"GeneralData.int", "GeneralData.str", "Savegame1.int",
                                        "Savegame1.str", "Savegame4.int", "Savegame4.str"};
  const struct {
    const char* what;
    std::vector<std::string> inStart;
    std::vector<std::string> inData;
    std::vector<std::string> copied;
    const char* told;  // what the notice says was copied
  } cases[] = {
      {"the general data and two saves", all, {}, all, "Your savegames and settings"},
      {"saves without general data", {"Savegame4.int", "Savegame4.str"}, {}, {"Savegame4.int", "Savegame4.str"},
       "Your savegames"},
      {"half a pair is copied as it is", {"Savegame1.str"}, {}, {"Savegame1.str"}, "Your savegames"},
      {"a data folder in use is left alone", all, {"GeneralData.int", "GeneralData.str"}, {}, ""},
      {"a data folder with saves alone still takes them", {"GeneralData.int", "GeneralData.str"},
       {"Savegame2.int"}, {"GeneralData.int", "GeneralData.str"}, "Your settings"},
      {"a start folder without game files", {}, {}, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder start("start");
    ScratchFolder data("data");
    const auto files = EarlierFiles(all);
    for (const std::string& name : c.inStart) WriteFile(start / name, files.at(name));
    WriteFile(start / "notes.txt", {'x'});
    for (const std::string& name : c.inData) WriteFile(data / name, {9, 9});
    const auto dataBefore = data.Files();

    const FileResult result = CopyGameFilesFrom(start.path(), data.path());
    EXPECT_TRUE(result.ok) << result.text;
    auto copyRecords = [&] {
      return std::vector<bool>{fs::exists(data / kCopyingRecordName), fs::exists(data / kCopiedRecordName)};
    };
    // A complete copy keeps its record until the player has read the notice, as the start-up
    // tells it; until then each start tells it again.
    if (result.topic == kCopiedTopic || result.topic == kSettingsCopiedTopic) {
      EXPECT_EQ(copyRecords(), (std::vector<bool>{true, true}));
      EXPECT_EQ(CopyGameFilesFrom(start.path(), data.path()).text, result.text);
      CopyTold(data.path());
    }
    // A copy done, or a folder found in use, is recorded as complete.
    const bool done = !c.copied.empty() || !c.inData.empty();
    EXPECT_EQ(copyRecords(), (std::vector<bool>{false, done}));
    fs::remove(data / kCopiedRecordName);
    if (c.copied.empty()) {
      EXPECT_EQ(result.topic, "");
      EXPECT_EQ(data.Files(), dataBefore);
    } else {
      // The topic names what was copied: the settings alone, of a player who never saved.
      EXPECT_EQ(result.topic, std::string(c.told) == "Your settings" ? "Settings copied" : "Savegames copied");
      EXPECT_EQ(result.text, c.told + (" have been copied from " + ShownFolder(start.path())) +
                                 " to " + ShownFolder(data.path()) +
                                 ", where the game keeps them from now on. The files in " +
                                 ShownFolder(start.path()) + " have been left as they were.");
      for (const std::string& name : c.copied) EXPECT_EQ(ReadFile(data / name), files.at(name)) << name;
      auto expected = dataBefore;
      expected.insert(expected.end(), c.copied.begin(), c.copied.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(data.Files(), expected) << "nothing but the copies is left in the data folder";
    }
    for (const std::string& name : c.inStart) EXPECT_EQ(ReadFile(start / name), files.at(name)) << name;
    EXPECT_FALSE(fs::exists(data / "notes.txt"));
    // Once the copy is recorded, nothing is copied again, whatever happens to the general data.
    if (done) {
      WriteFile(data / kCopiedRecordName, {'\n'});
      fs::remove(data / "GeneralData.int");
      fs::remove(data / "GeneralData.str");
      EXPECT_EQ(CopyGameFilesFrom(start.path(), data.path()).topic, "");
      EXPECT_FALSE(fs::exists(data / "GeneralData.int"));
    }
  }
  // The data folder's own saves are never replaced: a pair it holds, or half of one, stays, and
  // the notice names what of the earlier folder stays behind.
  {
    ScratchFolder start("start");
    ScratchFolder data("data");
    const auto files = EarlierFiles(all);
    for (const std::string& name : all) WriteFile(start / name, files.at(name));
    WriteFile(data / "Savegame1.int", {9, 9});
    WriteFile(data / "Savegame1.str", {9, 9});
    WriteFile(data / "Savegame4.str", {8});
    const CopyResult result = CopyGameFilesFrom(start.path(), data.path());
    EXPECT_EQ(result.topic, "Copy incomplete!");
    EXPECT_EQ(result.text, "The copy of your savegames and settings from " + ShownFolder(start.path()) + " to " +
                               ShownFolder(data.path()) +
                               " cannot be completed: Savegame1.int (the data folder holds another), Savegame1.str "
                               "(the data folder holds another), Savegame4.int and Savegame4.str (the data folder "
                               "holds another) cannot be brought, and stay in " + ShownFolder(start.path()) +
                               ". It brought the settings and high scores. The savegames of slots 1 and 4 were "
                               "not brought. The game keeps your games in " +
                               ShownFolder(data.path()) + " from now on.");
    EXPECT_EQ(ReadFile(data / "Savegame1.int"), (Bytes{9, 9}));
    EXPECT_EQ(ReadFile(data / "Savegame1.str"), (Bytes{9, 9}));
    EXPECT_EQ(ReadFile(data / "Savegame4.str"), (Bytes{8}));
    EXPECT_FALSE(fs::exists(data / "Savegame4.int"));
    EXPECT_EQ(ReadFile(data / "GeneralData.int"), files.at("GeneralData.int"));
  }
  // Folders in the player's home are written from "~".
  {
    ScratchFolder start("start");
    WriteFile(start / "Savegame1.int", {1});
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", start.path().parent_path().c_str(), 1);
    const FileResult result = CopyGameFilesFrom(start.path(), start / "data");
    ::setenv("HOME", home.c_str(), 1);
    EXPECT_EQ(result.text.find("Your savegames have been copied from ~/farhaven-"), 0u) << result.text;
    EXPECT_NE(result.text.find("/data, where the game keeps them from now on. The files in ~/farhaven-"),
              std::string::npos) << result.text;
  }
  // The start folder is the data folder: nothing to do.
  ScratchFolder both("both");
  WriteFile(both / "Savegame1.int", {1});
  EXPECT_EQ(CopyGameFilesFrom(both.path(), both.path()).topic, "");
}

TEST(DataFolder, ACopyThatFailsSaysSoAndLeavesNoHalfFile) {
  ScratchFolder start("start");
  ScratchFolder data("data");
  for (const char* name : {"GeneralData.int", "GeneralData.str", "Savegame2.int", "Savegame2.str"})
    WriteFile(start / name, Bytes(64, 7));
  FaultyFileSystem full(Fault::WriteHalfway, "Savegame2");
  const FileResult result = CopyGameFilesFrom(start.path(), data.path(), full);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.topic, "Copy failed!");
  EXPECT_NE(result.text.find("Savegame2.int: Disk full"), std::string::npos) << result.text;
  EXPECT_EQ(data.Files(), (std::vector<std::string>{"GeneralData.int", "GeneralData.str", kCopyingRecordName}));
  EXPECT_EQ(start.Files().size(), 4u);

  // Until the copy is complete, the slot it could not bring shows empty, its name kept.
  SaveSlotUsed[2] = 1;
  SaveSlotNames[2] = "Second";
  SaveSlotUsed[1] = 0;
  SetAsideSlotsNotCopied(data.path());
  EXPECT_EQ(SaveSlotUsed[2], 0);
  EXPECT_EQ(SaveSlotNames[2], "Second");

  // A start from another folder completes it from the folder it began from. The general data a
  // build that did not hold the data folder back wrote there meanwhile is never replaced, and the
  // notice names what of the earlier folder stays there; once the notice is told, a start after
  // that copies nothing.
  ScratchFolder other("other");
  WriteFile(other / "Savegame3.int", {3});
  WriteFile(data / "GeneralData.int", {5});
  const FileResult completed = CopyGameFilesFrom(other.path(), data.path());
  EXPECT_EQ(completed.topic, "Copy incomplete!");
  EXPECT_EQ(completed.text, "The copy of your savegames and settings from " + ShownFolder(start.path()) + " to " +
                                ShownFolder(data.path()) +
                                " cannot be completed: GeneralData.int (changed since it was copied) cannot be "
                                "brought, and stays in " + ShownFolder(start.path()) +
                                ". It brought the savegame of slot 2 and the settings and high scores. The game "
                                "keeps your games in " +
                                ShownFolder(data.path()) + " from now on.");
  CopyTold(data.path());
  EXPECT_EQ(data.Files(), (std::vector<std::string>{"GeneralData.int", "GeneralData.str", "Savegame2.int",
                                                    "Savegame2.str", kCopiedRecordName}));
  EXPECT_EQ(ReadFile(data / "GeneralData.int"), (Bytes{5})) << "never over a file the data folder holds";
  EXPECT_EQ(CopyGameFilesFrom(start.path(), data.path()).topic, "");
  SaveSlotUsed[2] = 1;
  SetAsideSlotsNotCopied(data.path());
  EXPECT_EQ(SaveSlotUsed[2], 1);

  // A start that copied everything but died before recording it, or after recording it but before
  // the player read the notice: the next start records it and tells it; until then a slot whose
  // pair goes missing shows as it is.
  for (const bool recorded : {false, true}) {
    SCOPED_TRACE(recorded ? "recorded, not told" : "not recorded");
    if (!recorded) fs::remove(data / kCopiedRecordName);
    const std::string begun = fs::absolute(start.path()).lexically_normal().string() + "\n";
    WriteFile(data / kCopyingRecordName, Bytes(begun.begin(), begun.end()));
    SaveSlotUsed[1] = 1;
    if (recorded) {
      SetAsideSlotsNotCopied(data.path());
      EXPECT_EQ(SaveSlotUsed[1], 1) << "a complete copy sets no slot aside";
    }
    EXPECT_EQ(CopyGameFilesFrom(start.path(), data.path()).topic, "Copy incomplete!");
    EXPECT_EQ(CopyGameFilesFrom(start.path(), data.path()).topic, "Copy incomplete!") << "until told";
    CopyTold(data.path());
    EXPECT_TRUE(fs::exists(data / kCopiedRecordName));
    EXPECT_FALSE(fs::exists(data / kCopyingRecordName));
    EXPECT_EQ(CopyGameFilesFrom(start.path(), data.path()).topic, "");
  }
  SaveSlotUsed[1] = SaveSlotUsed[2] = 0;
  SaveSlotNames[2].clear();
}

TEST(DataFolder, ACopyRecordThatNamesNoFolderIsNamedAndPutAsideNeverObeyed) {
  const struct {
    const char* what;
    std::string record;  // "/" for a folder in its place
    std::string cause;
  } cases[] = {
      {"empty", "", "it is empty"},
      {"a name that is no folder's", "somewhere\n", "it names no folder"},
      {"cut before its line end", "/some/folder", "it is not one line"},
      {"two lines", "/a\n/b\n", "it is not one line"},
      {"lists of files that are not the game's", "/a\nfound Savegame1.int\nheld notes.txt\n",
       "its lists of files are damaged"},
      {"a folder in its place", "/", "Invalid filename"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder start("start");
    ScratchFolder data("data");
    WriteFile(start / "Savegame1.int", {1});
    WriteFile(start / "Savegame1.str", {2});
    WriteFile(data / "GeneralData.int", {5});
    if (c.record == "/") {
      fs::create_directory(data / kCopyingRecordName);
    } else {
      WriteFile(data / kCopyingRecordName, Bytes(c.record.begin(), c.record.end()));
    }
    const FileResult result = CopyGameFilesFrom(start.path(), data.path());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.topic, "Copy record damaged!");
    EXPECT_EQ(result.text, "The record of the copy of your savegames into " + ShownFolder(data.path()) +
                               ", farhaven.copying, is damaged (" + c.cause +
                               "), so the copy cannot be completed; what it did not bring stays where it "
                               "was. The record has been kept as farhaven.copying.bad.");
    EXPECT_EQ(data.Files(), (std::vector<std::string>{"GeneralData.int", kCopiedRecordName, kCopyingRecordName,
                                                      "farhaven.copying.bad"}))
        << "nothing is copied on its word";
    if (c.record != "/") {
      EXPECT_EQ(ReadFile(data / "farhaven.copying.bad"), Bytes(c.record.begin(), c.record.end()));
    }
    // Told again at every start until the player has read it (a start killed while it shows).
    const CopyResult again = CopyGameFilesFrom(start.path(), data.path());
    EXPECT_EQ(again.topic, "Copy record damaged!");
    EXPECT_EQ(again.text, result.text);
    CopyTold(data.path());
    EXPECT_EQ(CopyGameFilesFrom(start.path(), data.path()).topic, "");
    EXPECT_EQ(data.Files(), (std::vector<std::string>{"GeneralData.int", kCopiedRecordName, "farhaven.copying.bad"}));
  }
}

TEST(DataFolder, ACopyBringsAPairWholeOrSaysEveryStartWhatItCouldNotBring) {
  ScratchFolder start("start");
  ScratchFolder data("data");
  const auto files = EarlierFiles({"GeneralData.int", "GeneralData.str", "Savegame2.int", "Savegame2.str"});
  for (const auto& [name, bytes] : files) WriteFile(start / name, bytes);
  // Half of the pair cannot be read for now (another account's file): neither half is copied, at
  // this start or the next, and each says so.
  FaultyFileSystem unreadable(Fault::Read, "Savegame2.str", EACCES);
  for (int attempt = 0; attempt < 2; ++attempt) {
    const CopyResult result = CopyGameFilesFrom(start.path(), data.path(), unreadable);
    EXPECT_EQ(result.topic, "Copy failed!");
    EXPECT_NE(result.text.find("Savegame2.str: File access denied"), std::string::npos) << result.text;
    EXPECT_EQ(data.Files(), (std::vector<std::string>{"GeneralData.int", "GeneralData.str", kCopyingRecordName}));
    EXPECT_EQ(result.readGamesFrom, fs::absolute(start.path()).lexically_normal());
  }
  // Once it can be read, the pair comes whole.
  const CopyResult complete = CopyGameFilesFrom(start.path(), data.path());
  EXPECT_EQ(complete.topic, "Savegames copied");
  EXPECT_EQ(complete.readGamesFrom, fs::path());
  EXPECT_EQ(ReadFile(data / "Savegame2.str"), files.at("Savegame2.str"));
  EXPECT_EQ(ReadFile(data / "Savegame2.int"), files.at("Savegame2.int"));

  // Half a pair an earlier copy brought alone gets its other half; a half of the data folder's
  // own (other bytes) does not.
  for (const bool sameHalf : {true, false}) {
    SCOPED_TRACE(sameHalf ? "the half the copy brought" : "a half of the data folder's own");
    fs::remove(data / "Savegame2.str");
    fs::remove(data / kCopiedRecordName);
    if (!sameHalf) WriteFile(data / "Savegame2.int", {9, 9});
    const std::string begun = fs::absolute(start.path()).lexically_normal().string() + "\n";
    WriteFile(data / kCopyingRecordName, Bytes(begun.begin(), begun.end()));
    CopyGameFilesFrom(start.path(), data.path());
    EXPECT_EQ(fs::exists(data / "Savegame2.str"), sameHalf);
    CopyTold(data.path());
  }

  // A copy that began from a folder since gone can never be completed: it ends, says once what it
  // brought, and the data folder is used from then on.
  ScratchFolder gone("gone");
  ScratchFolder later("later");
  WriteFile(gone / "Savegame1.int", {1});
  ASSERT_FALSE(CopyGameFilesFrom(gone.path(), later.path()).topic.empty());
  const fs::path goneFolder = gone.path();
  fs::remove(later / kCopiedRecordName);
  const std::string begun = fs::absolute(goneFolder).lexically_normal().string() + "\n";
  WriteFile(later / kCopyingRecordName, Bytes(begun.begin(), begun.end()));
  fs::remove_all(goneFolder);
  const CopyResult result = CopyGameFilesFrom(start.path(), later.path());
  EXPECT_EQ(result.topic, "Copy incomplete!");
  EXPECT_EQ(result.text, "The copy of your savegames and settings from " + ShownFolder(goneFolder) + " to " +
                             ShownFolder(later.path()) + " cannot be completed: " + ShownFolder(goneFolder) +
                             " is no longer there. It brought the savegame of slot 1. The game keeps your games in " +
                             ShownFolder(later.path()) + " from now on.");
  EXPECT_EQ(result.readGamesFrom, fs::path()) << "the data folder is used from now on";
  fs::create_directories(goneFolder);
}

TEST(DataFolder, ACopyThatNoStartCanCompleteEndsAndNamesWhatStaysBehind) {
  // Something that is no plain file has the name of a save file: no later start can read it, so
  // the copy ends now, naming it and the other half it keeps back, and nothing is copied later.
  for (const bool pipe : {false, true}) {
    SCOPED_TRACE(pipe ? "a pipe" : "a folder");
    ScratchFolder start("start");
    ScratchFolder data("data");
    const auto files = EarlierFiles({"GeneralData.int", "GeneralData.str", "Savegame2.int"});
    for (const auto& [name, bytes] : files) WriteFile(start / name, bytes);
    if (pipe) {
      ASSERT_EQ(::mkfifo((start / "Savegame2.str").c_str(), 0600), 0);
    } else {
      fs::create_directory(start / "Savegame2.str");
    }
    const CopyResult result = CopyGameFilesFrom(start.path(), data.path());
    EXPECT_EQ(result.topic, "Copy incomplete!");
    EXPECT_EQ(result.text, "The copy of your savegames and settings from " + ShownFolder(start.path()) + " to " +
                               ShownFolder(data.path()) + " cannot be completed: Savegame2.int and Savegame2.str (" +
                               (pipe ? "Not a regular file" : "Invalid filename") +
                               ") cannot be brought, and stay in " + ShownFolder(start.path()) +
                               ". It brought the settings and high scores. The savegame of slot 2 was not "
                               "brought. The game keeps your games in " +
                               ShownFolder(data.path()) + " from now on.");
    EXPECT_EQ(result.readGamesFrom, fs::path());
    EXPECT_EQ(CopyGameFilesFrom(start.path(), data.path()).topic, "Copy incomplete!") << "until told";
    CopyTold(data.path());
    EXPECT_EQ(CopyGameFilesFrom(start.path(), data.path()).topic, "");
    EXPECT_EQ(data.Files(), (std::vector<std::string>{"GeneralData.int", "GeneralData.str", kCopiedRecordName}));
  }
}


TEST(DataFolder, ACopiedSaveTakesTheNameItsOwnNameFileGivesOnlyForThePairItBrings) {
  // Slot 3 of the earlier folder holds game B, "Bravo" in its general data, and a name file that
  // names game A "Mine": game A saved over B, its list not written; game A never saved (the name
  // file of another pair); or game A's save killed after its commit record, so that the folder
  // reads A from its temporary names while the copy brings B from the slot's own. The copy gives
  // the slot "Mine" only for the pair it brings, and leaves the earlier folder as it was.
  enum class NameFile { OfThePairBesideIt, OfAnotherPair, OfASaveNotYetInPlace };
  const struct {
    const char* what;
    NameFile nameFile;
    const char* shown;
  } cases[] = {
      {"game A saved, its list not written", NameFile::OfThePairBesideIt, "Mine"},
      {"game A never saved", NameFile::OfAnotherPair, "Bravo"},
      {"game A committed, its pair not yet in place", NameFile::OfASaveNotYetInPlace, "Bravo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder start("start");
    ScratchFolder data("data");
    SetGeneralDataDefaults();
    RandomGame(5);
    ASSERT_TRUE(SaveGame(3, "Bravo", start.path()).ok);
    RandomGame(6);
    if (c.nameFile == NameFile::OfThePairBesideIt) {
      FaultyFileSystem noList(Fault::Create, "GeneralData");
      ASSERT_TRUE(SaveGame(3, "Mine", start.path(), noList).pairWritten);
    } else if (c.nameFile == NameFile::OfAnotherPair) {
      const std::string text = SlotNameFileText(PairFingerprint(SaveGameIntBytes(), SaveGameTextBytes()), "Mine");
      WriteFile(start / SlotNameFileName(3), Bytes(text.begin(), text.end()));
    } else {
      for (int step = 0; !fs::exists(start / "Savegame3.commit"); ++step) {
        ASSERT_LT(step, 200) << "no step of the save leaves its commit record";
        ProbeFileSystem dying(step);
        try {
          (void)SaveGame(3, "Mine", start.path(), dying);
        } catch (const SimulatedCrash&) {
        }
      }
    }
    std::map<std::string, Bytes> before;
    for (const std::string& name : start.Files()) before[name] = ReadFile(start / name);

    EXPECT_EQ(CopyGameFilesFrom(start.path(), data.path()).topic, kCopiedTopic);
    SetGeneralDataDefaults();
    ASSERT_TRUE(ReadGeneralData(data.path()).ok);
    FindSavedSlots(data.path());
    EXPECT_EQ(SaveSlotNames[3], c.shown);
    for (const std::string& name : start.Files()) EXPECT_EQ(ReadFile(start / name), before[name]) << name;
    EXPECT_EQ(start.Files().size(), before.size());
  }
  SetGeneralDataDefaults();
}

TEST(DataFolder, ACopyKilledAtAnyFileStepIsToldAndCompleteAfterTheNextStart) {
  // The copy of an earlier folder (the data folder holding a slot of its own), and the putting
  // aside of a damaged record of a copy, each stopped dead before every one of its file steps in
  // turn. The next start tells what a copy left whole would have told, and once told, the data
  // folder holds every file of the earlier folder (its own slot as it was), and nothing is told
  // again.
  const auto files = EarlierFiles({"GeneralData.int", "GeneralData.str", "Savegame2.int", "Savegame2.str",
                                   "Savegame3.int", "Savegame3.str"});
  const struct {
    const char* what;
    bool damagedRecord;
  } cases[] = {{"a copy", false}, {"a damaged record put aside", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder start("start");
    ScratchFolder data("data");
    for (const auto& [name, bytes] : files) WriteFile(start / name, bytes);
    const auto prepare = [&] {
      for (const std::string& f : data.Files()) fs::remove_all(data / f);
      WriteFile(data / "Savegame1.int", {9});
      WriteFile(data / "Savegame1.str", {9});
      if (c.damagedRecord) WriteFile(data / kCopyingRecordName, {});
    };
    prepare();
    ProbeFileSystem counting;
    const FileResult whole = CopyGameFilesFrom(start.path(), data.path(), counting);
    ASSERT_EQ(whole.topic, c.damagedRecord ? "Copy record damaged!" : "Savegames copied");
    const int steps = counting.steps();
    ASSERT_GT(steps, c.damagedRecord ? 4 : 20);
    for (int crashAt = 0; crashAt < steps; ++crashAt) {
      SCOPED_TRACE("killed before step " + std::to_string(crashAt) + " of " + std::to_string(steps));
      prepare();
      ProbeFileSystem dying(crashAt);
      try {
        (void)CopyGameFilesFrom(start.path(), data.path(), dying);
      } catch (const SimulatedCrash&) {
      }
      const CopyResult next = CopyGameFilesFrom(start.path(), data.path());
      EXPECT_EQ(next.topic, whole.topic);
      if (!c.damagedRecord) {
        EXPECT_EQ(next.text, whole.text);
      }
      EXPECT_TRUE(next.readGamesFrom.empty());
      CopyTold(data.path());
      EXPECT_EQ(CopyGameFilesFrom(start.path(), data.path()).topic, "");
      EXPECT_EQ(ReadFile(data / "Savegame1.int"), Bytes{9});
      if (c.damagedRecord) continue;
      for (const auto& [name, bytes] : files) EXPECT_EQ(ReadFile(data / name), bytes) << name;
    }
  }
}

}  // namespace
