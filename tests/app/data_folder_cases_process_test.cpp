// The real program on data folders set up in unusual but real ways, as processes: an earlier
// build's folder copied once and never over a newer game, a copy cut short completed at the next
// start, a second copy refused whatever holds the lock file's name, a folder without locks or one
// that cannot be used named to the player, a save cut short in a folder since made read-only read
// as finished, a save whose list of savegames could not be written (at the tutorial's saving step
// too), a start without a home folder, and a data folder whose first making fails.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "state/data_folder.h"
#include "state/earlier_folder.h"
#include "state/fields.h"
#include "state/format.h"
#include "state/game_day.h"
#include "state/general_data.h"
#include "state/general_tables.h"
#include "state/new_world.h"
#include "state/player_tables.h"
#include "state/save_test_support.h"
#include "state/savegame.h"
#include "state/start_ship.h"
#include "state/variables.h"
#include "support/running_program.h"
#include "support/unwritable_view.h"

namespace {

namespace fs = std::filesystem;
using support::ProgramSetup;
using support::RunningProgram;

constexpr uid_t kNobody = 65534;

// The game a test's earlier folder holds, as the program makes a new one.
void NewGame() {
  state::ClearGameState();
  state::PlayerData[player::kProfession] = 1;
  state::PlayerData[player::kFaction] = 1;
  state::PlayerName = "Kira Vey";
  state::BuildNewWorld(state::StartShipClass(kProfessionTrader, kFactionFederation));
  state::FinishNewWorld();
}

// The travel screen's star date line `days` after the earlier folder's games were saved.
std::string StarDateAfter(std::int32_t savedOn, int days) {
  return "Ship´s log - Star date: " + state::DateOf(savedOn + days, state::kFirstStarDateYear);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Every file of a folder with its bytes.
std::map<std::string, save_test::Bytes> Contents(const fs::path& folder) {
  std::map<std::string, save_test::Bytes> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = save_test::ReadFile(entry.path());
  return files;
}

// The program started as another user (tests run as root); none where that cannot be done.
bool CanRunAsAnotherUser() { return ::geteuid() == 0 && fs::exists("/usr/bin/setpriv"); }
ProgramSetup AsUser(uid_t user, ProgramSetup setup = {}) {
  const std::string id = std::to_string(user);
  setup.startedUnder = {"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"};
  return setup;
}

// Ends the program run by `program` and expects it to have ended by itself with exit code 0.
void ExpectClean(RunningProgram& program) {
  const int status = program.WaitForEnd();
  ASSERT_TRUE(WIFEXITED(status)) << status << "\n" << program.Errors();
  EXPECT_EQ(WEXITSTATUS(status), 0) << program.Errors();
}

// The start after a copy tells it, and the notice read, the start screen is used.
constexpr const char* kCopiedNoticeRead =
    "expect TextPopup.Topic.Caption \"Savegames copied\"\n"
    "answer continue\n"
    "click Start.WelcomeCloseButton\n";

// A start that tells nothing, the start screen then used.
constexpr const char* kNothingTold =
    "expect TextPopup.Visible false\n"
    "click Start.WelcomeCloseButton\n";

// A start whose copy fails, ended at once: the general data at the end is held back too.
constexpr const char* kCopyFailedAndEndHeldBack =
    "expect TextPopup.Topic.Caption \"Copy failed!\"\n"
    "answer continue\n"
    "click Start.WelcomeCloseButton\n"
    "click Start.ExitButton\n"
    "expect TextPopup.Topic.Caption \"Write error!\"\n"
    "answer continue\n";

constexpr const char* kLeaveTravelScreen =
    "click TravelScreen.OptionsButton\n"
    "click TravelScreen.ExitToMenuLabel\n"
    "answer yes\n"
    "click Start.ExitButton\n";

constexpr const char* kSaveIntoSlot3AndLeave =
    "click TravelScreen.OptionsButton\n"
    "click TravelScreen.SaveGameLabel\n"
    "click SaveLoad.SaveButton3\n"
    "answer yes\n"
    "expect TextPopup.Topic.Caption \"Game saved!\"\n"
    "answer continue\n"
    "click SaveLoad.CloseLabel\n"
    "click TravelScreen.ExitToMenuLabel\n"
    "answer yes\n"
    "click Start.ExitButton\n";

std::string LoadSlot(int slot, const std::string& name, const std::string& starDate) {
  const std::string n = std::to_string(slot);
  return "click Start.LoadButton\n"
         "expect SaveLoad.SlotName" + n + ".Text " + Quoted(name) + "\n"
         "click SaveLoad.LoadButton" + n + "\n"
         "answer yes\n"
         "expect TextPopup.Topic.Caption \"Game loaded!\"\n"
         "answer continue\n"
         "expect TravelScreen.StarDate.Caption " + Quoted(starDate) + "\n";
}

// While a copy from `from` into `data` is not complete, a save into `slot` (whose game the slot
// held before) is refused and says why, and so does the general data at the end: the data folder
// receives nothing until the copy is complete.
std::string SaveAndEndHeldBack(const fs::path& from, const fs::path& data, int slot) {
  const std::string reason = "your savegames are read from " + state::ShownFolder(from) + " until their copy into " +
                             state::ShownFolder(data) + " is complete";
  const std::string n = std::to_string(slot);
  return "click TravelScreen.OptionsButton\n"
         "click TravelScreen.SaveGameLabel\n"
         "click SaveLoad.SaveButton" + n + "\n"
         "answer yes\n"
         "expect TextPopup.Topic.Caption \"Save failed!\"\n"
         "expect TextPopup.Text.Caption " +
         Quoted("The game could not be saved: " + reason +
                ". The copy is taken up again at the next start. The savegame that was in this slot before has "
                "been kept.") +
         "\n"
         "answer continue\n"
         "click SaveLoad.CloseLabel\n"
         "click TravelScreen.ExitToMenuLabel\n"
         "answer yes\n"
         "click Start.ExitButton\n"
         "expect TextPopup.Topic.Caption \"Write error!\"\n"
         "expect TextPopup.Text.Caption " +
         Quoted("The game's settings, high scores and savegame names could not be written: " + reason + ".") +
         "\n"
         "answer continue\n";
}

class DataFolderCases : public ::testing::Test {
 protected:
  void SetUp() override {
    work = fs::path(::testing::TempDir()) /
           (std::string("data_folder_cases_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Unmount(work / "data");
    Unmount(work / "view");
    fs::remove_all(work);
    fs::create_directories(earlier());
    fs::create_directories(work / "start");
  }
  void TearDown() override {
    Unmount(work / "data");
    state::SetGeneralDataDefaults();
  }
  static void Unmount(const fs::path& folder) {
    if (::geteuid() == 0) (void)::umount(folder.c_str());
  }

  // The folder an earlier build kept its games in, beside the program: slot 3 "Voyage 3" and slot
  // 4 "Voyage 4" saved on the first day, and the general data naming them. The day they were
  // saved on is kept.
  void MakeEarlierFolder() {
    NewGame();
    savedOn = state::GameDay;
    state::SetGeneralDataDefaults();
    ASSERT_TRUE(state::SaveGame(3, "Voyage 3", earlier()).ok);
    ASSERT_TRUE(state::SaveGame(4, "Voyage 4", earlier()).ok);
    earlierFiles = Contents(earlier());
  }
  // The earlier folder holds its files as they were, beside the scripts and the errors of the runs
  // started there.
  void ExpectEarlierFolderUnchanged() {
    auto now = Contents(earlier());
    now.erase("steps.script");
    now.erase("errors.txt");
    EXPECT_TRUE(now == earlierFiles) << "the earlier folder's files changed";
  }

  fs::path earlier() const { return work / "earlier"; }
  fs::path data() const { return work / "data"; }

  fs::path work;
  std::int32_t savedOn = 0;
  std::map<std::string, save_test::Bytes> earlierFiles;
};

TEST_F(DataFolderCases, AnEarlierFolderIsCopiedOnceWhateverLaterHappensToTheGeneralData) {
  // Started from the earlier folder, slot 3 is loaded and saved a day later; then the data
  // folder's general data is deleted (options and high scores reset), or damaged and the start
  // that puts it aside killed. The next start from the earlier folder copies nothing: slot 3 holds
  // the newer game. Also where the first copy was made by a build that kept no record of it.
  const struct {
    const char* what;
    bool recordKept;
    bool damagedAndKilled;
  } cases[] = {
      {"general data deleted", true, false},
      {"general data damaged, that start killed", true, true},
      {"damaged and killed after a copy that left no record", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    MakeEarlierFolder();
    RunningProgram copying(earlier(), data(),
                           std::string(kCopiedNoticeRead) +
                               LoadSlot(3, "Voyage 3", StarDateAfter(savedOn, 1)) + kSaveIntoSlot3AndLeave);
    ExpectClean(copying);
    ASSERT_TRUE(fs::exists(data() / state::kCopiedRecordName));
    if (!c.recordKept) fs::remove(data() / state::kCopiedRecordName);

    if (c.damagedAndKilled) {
      save_test::WriteFile(data() / "GeneralData.int", {1, 2, 3});
      RunningProgram killed(earlier(), data(),
                            "expect TextPopup.Topic.Caption \"General data damaged!\"\n"
                            "answer continue\n"
                            "print \"ready\"\n"
                            "await \"never\"\n");
      ASSERT_TRUE(killed.Ready()) << killed.Errors();
      const int status = killed.EndWith(SIGKILL);
      ASSERT_TRUE(WIFSIGNALED(status)) << status;
    } else {
      fs::remove(data() / "GeneralData.int");
      fs::remove(data() / "GeneralData.str");
    }

    // The slot list is gone with the general data: the newer save shows under its automatic name.
    const std::string name = state::AutomaticSlotName("Kira Vey", savedOn + 1);
    RunningProgram again(earlier(), data(),
                         std::string(kNothingTold) +
                             LoadSlot(3, name, StarDateAfter(savedOn, 2)) + kLeaveTravelScreen);
    ExpectClean(again);
    ExpectEarlierFolderUnchanged();
    EXPECT_TRUE(fs::exists(data() / state::kCopiedRecordName));
  }
}

TEST_F(DataFolderCases, ACopyCutShortByAFullDiskIsCompletedAtTheNextStartFromThatFolder) {
  // The data folder on a disk with room for one save: slot 3 is copied, slot 4 is not. Until the
  // copy is complete the games are read from the earlier folder (slot 4 loads from there) and the
  // data folder receives nothing: the save and the end say why. With room again the next start
  // from the earlier folder copies slot 4 under its name, and a start after that copies nothing.
  MakeEarlierFolder();
  fs::create_directories(data());
  const bool small = ::geteuid() == 0 && ::mount("tmpfs", data().c_str(), "tmpfs", 0, "size=3m") == 0;
  if (small) {
    RunningProgram full(earlier(), data(),
                        "expect TextPopup.Topic.Caption \"Copy failed!\"\n"
                        "answer continue\n"
                        "click Start.WelcomeCloseButton\n" +
                            LoadSlot(4, "Voyage 4", StarDateAfter(savedOn, 1)) +
                            SaveAndEndHeldBack(earlier(), data(), 4));
    ExpectClean(full);
    for (const auto& [name, bytes] : Contents(data())) {
      if (earlierFiles.contains(name)) {
        EXPECT_TRUE(bytes == earlierFiles.at(name)) << name << " is not the copy's";
      }
    }
    // Room again: the same folder's files on a disk with room.
    const fs::path kept = work / "kept";
    fs::copy(data(), kept);
    Unmount(data());
    fs::remove_all(data());
    fs::rename(kept, data());
  } else {
    // Where no small disk can be mounted, the same copy runs with a write that fails.
    save_test::FaultyFileSystem fullDisk(save_test::Fault::WriteHalfway, "Savegame4");
    const state::FileResult failed = state::CopyGameFilesFrom(earlier(), data(), fullDisk);
    ASSERT_EQ(failed.topic, "Copy failed!");
  }
  ASSERT_FALSE(fs::exists(data() / "Savegame4.int"));
  ASSERT_TRUE(fs::exists(data() / state::kCopyingRecordName));

  RunningProgram completed(earlier(), data(),
                           std::string(kCopiedNoticeRead) +
                               LoadSlot(4, "Voyage 4", StarDateAfter(savedOn, 1)) + kLeaveTravelScreen);
  ExpectClean(completed);
  EXPECT_TRUE(fs::exists(data() / state::kCopiedRecordName));
  EXPECT_FALSE(fs::exists(data() / state::kCopyingRecordName));
  RunningProgram after(earlier(), data(),
                       std::string(kNothingTold) +
                           LoadSlot(3, "Voyage 3", StarDateAfter(savedOn, 1)) + kLeaveTravelScreen);
  ExpectClean(after);
  ExpectEarlierFolderUnchanged();
}

// The program with a full disk, or a kill, at the making of `file` (after `skip` makings of it).
ProgramSetup FaultAt(const std::string& file, bool kill, int skip = 0) {
  const char* asanOptions = std::getenv("ASAN_OPTIONS");
  ProgramSetup setup;
  setup.environment = {{"LD_PRELOAD", CREATE_FAULT_LIBRARY},
                       {"FARHAVEN_FAULT_FILE", file},
                       {"FARHAVEN_FAULT", kill ? "kill" : "full"},
                       {"FARHAVEN_FAULT_SKIP", std::to_string(skip)},
                       {"ASAN_OPTIONS", std::string(asanOptions ? asanOptions : "") +
                                            (asanOptions && *asanOptions ? ":" : "") + "verify_asan_link_order=0"}};
  return setup;
}

TEST_F(DataFolderCases, ASaveOverAUsedSlotCutBeforeTheListShowsTheNewGameUnderItsNewName) {
  // Slot 2 holds "Alpha"; its game is loaded and saved again into slot 2 as "Beta", and the
  // general data after the pair meets a full disk (the save says so, and so does the end) or the
  // program is killed there. The next start shows slot 2 as "Beta", and it loads that game.
  const struct {
    const char* what;
    bool kill;
  } cases[] = {{"a full disk", false}, {"a kill", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    fs::create_directories(data());
    NewGame();
    savedOn = state::GameDay;
    state::SetGeneralDataDefaults();
    ASSERT_TRUE(state::SaveGame(2, "Alpha", data()).ok);
    std::string script = "click Start.WelcomeCloseButton\n" + LoadSlot(2, "Alpha", StarDateAfter(savedOn, 1)) +
                         "click TravelScreen.OptionsButton\n"
                         "click TravelScreen.SaveGameLabel\n"
                         "type SaveLoad.SlotName2 \"\"\n"
                         "key Ctrl+A\n"
                         "type \"Beta\"\n"
                         "click SaveLoad.SaveButton2\n"
                         "answer yes\n";
    if (!c.kill) {
      script += "expect TextPopup.Topic.Caption \"Write error!\"\n"
                "expect TextPopup.Text.Caption " +
                Quoted("The game has been saved, but the list of savegames could not be updated. "
                       "GeneralData.int: Disk full. The slot keeps the game under its new name; the list "
                       "is written again when you leave the game.") +
                "\n"
                "answer continue\n"
                "expect SaveLoad.SlotName2.Text \"Beta\"\n"
                "click SaveLoad.CloseLabel\n"
                "click TravelScreen.ExitToMenuLabel\n"
                "answer yes\n"
                "click Start.ExitButton\n"
                "expect TextPopup.Topic.Caption \"Write error!\"\n"
                "answer continue\n";
    }
    RunningProgram saving(work / "start", data(), script, FaultAt("GeneralData.int.tmp", c.kill));
    if (c.kill) {
      const int status = saving.WaitForEnd();
      ASSERT_TRUE(WIFSIGNALED(status)) << status << saving.Errors();
    } else {
      ExpectClean(saving);
    }
    RunningProgram next(work / "start", data(),
                        "click Start.WelcomeCloseButton\n" + LoadSlot(2, "Beta", StarDateAfter(savedOn, 2)) +
                            kLeaveTravelScreen);
    ExpectClean(next);
    // The list holds the name now.
    state::SetGeneralDataDefaults();
    ASSERT_TRUE(state::ReadGeneralData(data()).ok);
    EXPECT_EQ(state::SaveSlotNames[2], "Beta");
  }
}

// The whole tutorial's flow up to its saving step, ending with the save and load screen opened
// from the options panel (its screenshots left out); empty when the flow no longer opens it.
std::string TutorialUpToItsSave() {
  std::ifstream in(fs::path(FARHAVEN_SOURCE_DIR) / "tests/app/tutorial.script");
  std::string steps, line;
  while (std::getline(in, line)) {
    if (line.starts_with("screenshot ")) continue;
    steps += line + "\n";
    if (line == "click TravelScreen.SaveGameLabel") return steps;
  }
  return {};
}

TEST_F(DataFolderCases, ATutorialSaveWhoseListCouldNotBeWrittenMovesTheTutorialOn) {
  // At the tutorial's saving step a game is saved into slot 2: its pair is written, the general
  // data after it meets a full disk. The save says so ("Write error!"), and the game has been saved
  // all the same, so the tutorial goes on as after any save: the pointer leaves the first slot's
  // Save for Close, closing leads to "Return to game", and that to the ship status.
  const std::string upToTheSave = TutorialUpToItsSave();
  ASSERT_FALSE(upToTheSave.empty()) << "tutorial.script no longer opens the save and load screen";
  fs::create_directories(data());
  RunningProgram program(work / "start", data(), upToTheSave + R"(expect SaveLoad.TutorialArrow.Left "340"
expect SaveLoad.TutorialArrow.Top "32"
click SaveLoad.SaveButton2
answer yes
expect TextPopup.Topic.Caption "Write error!"
expect TextPopup.Text.Caption "The game has been saved, but the list of savegames could not be updated. GeneralData.int: Disk full. The slot keeps the game under its new name; the list is written again when you leave the game."
answer continue
expect SaveLoad.TutorialArrow.Left "342"
expect SaveLoad.TutorialArrow.Top "318"
click SaveLoad.CloseLabel
expect TravelScreen.TutorialText2.Caption "Click on \"Return to game\"."
click TravelScreen.ReturnLabel
expect TravelScreen.TutorialText2.Caption "Click on the wireframe of your ship at the left part of the screen."
)", FaultAt("GeneralData.int.tmp", false));
  ExpectClean(program);
}

TEST_F(DataFolderCases, AFailedSaveIntoAnEmptySlotKeepsNoFormerSavegame) {
  // A full disk at the first file of a save into the empty slot 3: the save failed, and no former
  // savegame is said to be kept, for there was none; slot 2's save is kept and said so.
  fs::create_directories(data());
  NewGame();
  savedOn = state::GameDay;
  state::SetGeneralDataDefaults();
  ASSERT_TRUE(state::SaveGame(2, "Alpha", data()).ok);
  const std::string kept = " The savegame that was in this slot before has been kept.";
  auto failedSave = [&](int slot, const std::string& file, bool held) {
    const std::string n = std::to_string(slot);
    return "click TravelScreen.SaveGameLabel\n"
           "click SaveLoad.SaveButton" + n + "\n"
           "answer yes\n"
           "expect TextPopup.Topic.Caption \"Save failed!\"\n"
           "expect TextPopup.Text.Caption " +
           Quoted("The game could not be saved. " + file + ": Disk full." + (held ? kept : std::string())) + "\n"
           "answer continue\n"
           "click SaveLoad.CloseLabel\n";
  };
  RunningProgram program(work / "start", data(),
                         "click Start.WelcomeCloseButton\n" + LoadSlot(2, "Alpha", StarDateAfter(savedOn, 1)) +
                             "click TravelScreen.OptionsButton\n" + failedSave(3, "Savegame3.int", false) +
                             failedSave(2, "Savegame2.int", true) +
                             "click TravelScreen.ExitToMenuLabel\n"
                             "answer yes\n"
                             "click Start.ExitButton\n",
                         FaultAt("Savegame3.int.tmp,Savegame2.int.tmp", false));
  ExpectClean(program);
}

TEST_F(DataFolderCases, ADataFolderMendedWhileTheEarlierFoldersGamesArePlayedGetsThemAtTheNextStart) {
  // The data folder cannot be used at the start (a file stands where a folder above it should be),
  // so the earlier folder's games are read from there; the player mends it while the game runs.
  // The save and the end write nothing into it, and say why; the next start copies the earlier
  // games in, and every slot it shows loads.
  MakeEarlierFolder();
  const fs::path blocker = work / "blocker";
  std::ofstream(blocker) << "a file";
  const fs::path data = blocker / "data";
  const std::string reason = "your savegames were read from " + state::ShownFolder(earlier()) +
                             " at the start, as " + state::ShownFolder(data) + " could not be used then";
  RunningProgram playing(earlier(), data,
                         "expect TextPopup.Topic.Caption \"Data folder unusable!\"\n"
                         "answer continue\n"
                         "click Start.WelcomeCloseButton\n"
                         "print \"ready\"\n"
                         "await \"go\"\n" +
                             LoadSlot(3, "Voyage 3", StarDateAfter(savedOn, 1)) +
                             "click TravelScreen.OptionsButton\n"
                             "click TravelScreen.SaveGameLabel\n"
                             "click SaveLoad.SaveButton3\n"
                             "answer yes\n"
                             "expect TextPopup.Topic.Caption \"Save failed!\"\n"
                             "expect TextPopup.Text.Caption " +
                             Quoted("The game could not be saved: " + reason +
                                    ". Start the game again to save there. The savegame that was in this slot "
                                    "before has been kept.") +
                             "\n"
                             "answer continue\n"
                             "click SaveLoad.CloseLabel\n"
                             "click TravelScreen.ExitToMenuLabel\n"
                             "answer yes\n"
                             "click Start.ExitButton\n"
                             "expect TextPopup.Topic.Caption \"Write error!\"\n"
                             "expect TextPopup.Text.Caption " +
                             Quoted("The game's settings, high scores and savegame names could not be written: " +
                                    reason + ".") +
                             "\n"
                             "answer continue\n");
  ASSERT_TRUE(playing.Ready()) << playing.Errors();
  fs::remove(blocker);
  fs::create_directories(data);
  std::ofstream(earlier() / "go") << "go\n";
  ExpectClean(playing);
  fs::remove(earlier() / "go");
  EXPECT_TRUE(fs::is_empty(data)) << "nothing was written into the data folder";

  RunningProgram next(earlier(), data,
                      std::string(kCopiedNoticeRead) +
                          LoadSlot(4, "Voyage 4", StarDateAfter(savedOn, 1)) + kLeaveTravelScreen);
  ExpectClean(next);
  ExpectEarlierFolderUnchanged();
}

TEST_F(DataFolderCases, ACopyThatCouldNotReadHalfAPairBringsItWholeOnceItCan) {
  // Savegame4.str in the earlier folder cannot be read at the first start (another account's
  // file): the copy says so, and nothing of its pair is copied; the games are read from the earlier
  // folder until the copy is complete. Once it can be read, the next start copies the pair and says
  // so, and slot 4 loads under its name.
  MakeEarlierFolder();
  ProgramSetup unreadable = FaultAt("", false);
  unreadable.environment.emplace_back("FARHAVEN_FAULT_READ", "Savegame4.str");
  RunningProgram first(earlier(), data(),
                       "expect TextPopup.Topic.Caption \"Copy failed!\"\n"
                       "expect TextPopup.Text.Caption " +
                           Quoted("Your savegames and settings could not all be copied from " +
                                  state::ShownFolder(earlier()) + " to " + state::ShownFolder(data()) +
                                  ". Savegame4.str: File access denied. The files in " +
                                  state::ShownFolder(earlier()) +
                                  " have been left as they were, and the game reads them from there until the "
                                  "copy is complete: nothing you save or change in this run can be kept. What is "
                                  "missing will be copied at the next start.") +
                           "\n"
                       "answer continue\n"
                       "click Start.WelcomeCloseButton\n"
                       "click Start.LoadButton\n"
                       "expect SaveLoad.SlotName3.Text \"Voyage 3\"\n"
                       "expect SaveLoad.SlotName4.Text \"Voyage 4\"\n"
                       "click SaveLoad.CloseLabel\n"
                       "click Start.ExitButton\n"
                       "expect TextPopup.Topic.Caption \"Write error!\"\n"
                       "answer continue\n",
                       unreadable);
  ExpectClean(first);
  EXPECT_FALSE(fs::exists(data() / "Savegame4.int")) << "half a pair is not copied";
  RunningProgram next(earlier(), data(),
                      std::string(kCopiedNoticeRead) +
                          LoadSlot(4, "Voyage 4", StarDateAfter(savedOn, 1)) + kLeaveTravelScreen);
  ExpectClean(next);
  ExpectEarlierFolderUnchanged();
}

TEST_F(DataFolderCases, NothingTheGameWritesAfterAFailedCopyKeepsTheEarlierGeneralDataOut) {
  // The copy fails at the general data: it cannot be read at the first start, or the first making
  // of its file meets a full disk. That run reads the games from the earlier folder, and its save
  // into slot 3 and the general data at its end are held back, so the next start brings the
  // earlier general data: the slot names, and the start count from there on.
  const struct {
    const char* what;
    ProgramSetup fault;
    bool generalDataRead;  // whether the first run reads the earlier folder's general data
  } cases[] = {
      {"GeneralData.str cannot be read", [] {
         ProgramSetup unreadable = FaultAt("", false);
         unreadable.environment.emplace_back("FARHAVEN_FAULT_READ", "GeneralData.str");
         return unreadable;
       }(), false},
      {"GeneralData.int.tmp cannot be made once", [] {
         ProgramSetup once = FaultAt("GeneralData.int.tmp", false);
         once.environment.emplace_back("FARHAVEN_FAULT_TIMES", "1");
         return once;
       }(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    MakeEarlierFolder();
    const std::string slot3 = c.generalDataRead ? "Voyage 3" : state::AutomaticSlotName("Kira Vey", savedOn);
    RunningProgram failed(earlier(), data(),
                          "expect TextPopup.Topic.Caption \"Copy failed!\"\n"
                          "answer continue\n" +
                              std::string(c.generalDataRead ? ""
                                                            : "expect TextPopup.Topic.Caption \"Read error!\"\n"
                                                              "answer continue\n") +
                              "click Start.WelcomeCloseButton\n" +
                              LoadSlot(3, slot3, StarDateAfter(savedOn, 1)) +
                              SaveAndEndHeldBack(earlier(), data(), 3),
                          c.fault);
    ExpectClean(failed);
    EXPECT_FALSE(fs::exists(data() / "GeneralData.int")) << "the run wrote no general data";

    RunningProgram completed(earlier(), data(),
                             std::string(kCopiedNoticeRead) + LoadSlot(3, "Voyage 3", StarDateAfter(savedOn, 1)) +
                                 kLeaveTravelScreen);
    ExpectClean(completed);
    state::SetGeneralDataDefaults();
    ASSERT_TRUE(state::ReadGeneralData(data()).ok);
    EXPECT_EQ(state::SaveSlotNames[3], "Voyage 3");
    EXPECT_EQ(state::SaveSlotNames[4], "Voyage 4");
    EXPECT_EQ(state::StartCount, 1) << "the earlier folder's count, and the start that completed the copy";
    ExpectEarlierFolderUnchanged();
  }
}

TEST_F(DataFolderCases, ACopyThatBroughtNothingTellsNothingOnceTheEarlierFilesAreGone) {
  // Every file the copy makes meets a full disk, so it brings nothing (its record of the copy under
  // way included, or not); that run writes nothing into the data folder. The player then takes the
  // files out of the earlier folder: the next start has nothing to copy and says nothing, and the
  // data folder is used from then on.
  const struct {
    const char* what;
    const char* faults;
  } cases[] = {
      {"the record made", "Savegame3.int.tmp,Savegame4.int.tmp,GeneralData.int.tmp"},
      {"not even the record", "farhaven.copying.tmp,Savegame3.int.tmp,Savegame4.int.tmp,GeneralData.int.tmp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    MakeEarlierFolder();
    RunningProgram failed(earlier(), data(),
                          kCopyFailedAndEndHeldBack, FaultAt(c.faults, false));
    ExpectClean(failed);
    EXPECT_FALSE(fs::exists(data() / "GeneralData.int"));
    for (const auto& [name, bytes] : earlierFiles) fs::remove(earlier() / name);
    RunningProgram next(earlier(), data(), std::string(kNothingTold) + "click Start.ExitButton\n");
    ExpectClean(next);
    EXPECT_FALSE(fs::exists(data() / state::kCopyingRecordName));
    EXPECT_TRUE(fs::exists(data() / "GeneralData.int")) << "the data folder is used";
  }
}

TEST_F(DataFolderCases, ACopyWhoseFolderIsGoneEndsWithOneTrueNoticeAndTheDataFolderIsUsed) {
  // A copy cut short at slot 4; the earlier folder is then moved away. The next start, from
  // another folder, says once that the copy cannot be completed and what it brought; the game
  // saves into the data folder from then on, and later starts say nothing.
  MakeEarlierFolder();
  RunningProgram failed(earlier(), data(),
                         kCopyFailedAndEndHeldBack, FaultAt("Savegame4.int.tmp", false));
  ExpectClean(failed);
  fs::rename(earlier(), work / "moved");
  RunningProgram ended(work / "start", data(),
                       "expect TextPopup.Topic.Caption \"Copy incomplete!\"\n"
                       "expect TextPopup.Text.Caption " +
                           Quoted("The copy of your savegames and settings from " + state::ShownFolder(earlier()) +
                                  " to " + state::ShownFolder(data()) + " cannot be completed: " +
                                  state::ShownFolder(earlier()) +
                                  " is no longer there. It brought the savegame of slot 3 and the settings and "
                                  "high scores. The savegame of slot 4 was not brought. The game keeps your games "
                                  "in " + state::ShownFolder(data()) + " from now on.") +
                           "\n"
                           "answer continue\n"
                           "click Start.WelcomeCloseButton\n" +
                           LoadSlot(3, "Voyage 3", StarDateAfter(savedOn, 1)) + kSaveIntoSlot3AndLeave);
  ExpectClean(ended);
  RunningProgram after(work / "start", data(),
                       std::string(kNothingTold) + LoadSlot(3, "Voyage 3", StarDateAfter(savedOn, 2)) +
                           kLeaveTravelScreen);
  ExpectClean(after);
}

TEST_F(DataFolderCases, AnEndedCopyWhoseRecordIsDamagedOverAnEmptyDataFolderTellsNothing) {
  // The record of an ended copy beside a damaged record of a copy under way, in a data folder that
  // holds nothing the copy brought: nothing was copied, and nothing is said to have been.
  MakeEarlierFolder();
  fs::create_directories(data());
  std::ofstream(data() / state::kCopiedRecordName) << earlier().string() << "\n";
  std::ofstream(data() / state::kCopyingRecordName) << "";
  RunningProgram program(earlier(), data(), std::string(kNothingTold) + "click Start.ExitButton\n");
  ExpectClean(program);
  EXPECT_FALSE(fs::exists(data() / state::kCopyingRecordName));
  EXPECT_FALSE(fs::exists(data() / "Savegame3.int")) << "nothing is copied after the copy ended";
}

TEST_F(DataFolderCases, ACopyCompletedAfterTheEarlierBuildSavedAgainShowsThatGameUnderItsOwnName) {
  // The first copy meets a full disk at slot 4; the earlier build then saves another game into its
  // slot 4 as "New 4"; the next start, with room, copies that game, and slot 4 shows it under
  // "New 4", not under the name the first start brought. The earlier build's general data, written
  // anew, does not replace the one the first start brought, and the notice says that it stays.
  MakeEarlierFolder();
  RunningProgram full(earlier(), data(),
                      "expect TextPopup.Topic.Caption \"Copy failed!\"\n"
                      "answer continue\n"
                      "click Start.WelcomeCloseButton\n"
                      "click Start.ExitButton\n",
                      FaultAt("Savegame4.int.tmp", false));
  ExpectClean(full);
  ASSERT_FALSE(fs::exists(data() / "Savegame4.int"));
  // The earlier build, in its own folder: its general data, the game five days on, saved.
  ASSERT_TRUE(state::ReadGeneralData(earlier()).ok);
  state::GameDay = savedOn + 5;
  ASSERT_TRUE(state::SaveGame(4, "New 4", earlier()).ok);
  earlierFiles = Contents(earlier());
  earlierFiles.erase("steps.script");
  earlierFiles.erase("errors.txt");
  RunningProgram next(earlier(), data(),
                      "expect TextPopup.Topic.Caption \"Copy incomplete!\"\n"
                      "expect TextPopup.Text.Caption " +
                          Quoted("The copy of your savegames and settings from " + state::ShownFolder(earlier()) +
                                 " to " + state::ShownFolder(data()) +
                                 " cannot be completed: GeneralData.str (changed since it was copied) cannot be "
                                 "brought, and stays in " + state::ShownFolder(earlier()) +
                                 ". It brought the savegames of slots 3 and 4 and the settings and high scores. The "
                                 "game keeps your games in " +
                                 state::ShownFolder(data()) + " from now on.") +
                          "\n"
                          "answer continue\n"
                          "click Start.WelcomeCloseButton\n" +
                          LoadSlot(4, "New 4", StarDateAfter(savedOn, 6)) + kLeaveTravelScreen);
  ExpectClean(next);
  RunningProgram after(earlier(), data(),
                       std::string(kNothingTold) +
                           LoadSlot(3, "Voyage 3", StarDateAfter(savedOn, 1)) + kLeaveTravelScreen);
  ExpectClean(after);
  ExpectEarlierFolderUnchanged();
}

TEST_F(DataFolderCases, ACopyEndedBeforeItsNoticeIsToldAtTheNextStart) {
  // The program ends at the copy's last steps: before the copy is recorded complete, or while
  // its notice is on the screen. The next start tells it; a slot whose pair goes missing after
  // the copy shows as it is and its Load says why; and the start after that tells nothing.
  const struct {
    const char* what;
    bool killedAtTheRecord;
  } cases[] = {{"killed before the copy was recorded", true}, {"killed while its notice is shown", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    MakeEarlierFolder();
    if (c.killedAtTheRecord) {
      RunningProgram killed(earlier(), data(), "click Start.WelcomeCloseButton\n",
                            FaultAt(std::string(state::kCopiedRecordName) + ".tmp", true));
      const int status = killed.WaitForEnd();
      ASSERT_TRUE(WIFSIGNALED(status)) << status << killed.Errors();
    } else {
      RunningProgram killed(earlier(), data(),
                            "expect TextPopup.Topic.Caption \"Savegames copied\"\n"
                            "print \"ready\"\n"
                            "await \"never\"\n");
      ASSERT_TRUE(killed.Ready()) << killed.Errors();
      ASSERT_TRUE(WIFSIGNALED(killed.EndWith(SIGKILL)));
    }
    ASSERT_TRUE(fs::exists(data() / "Savegame4.int"));
    // Where the copy was recorded complete, a pair that goes missing is not brought again.
    if (!c.killedAtTheRecord) {
      fs::remove(data() / "Savegame4.int");
      fs::remove(data() / "Savegame4.str");
    }
    const std::string slot4 =
        c.killedAtTheRecord
            ? LoadSlot(4, "Voyage 4", StarDateAfter(savedOn, 1)) + kLeaveTravelScreen
            : "click Start.LoadButton\n"
              "expect SaveLoad.SlotName4.Text \"Voyage 4\"\n"
              "click SaveLoad.LoadButton4\n"
              "answer yes\n"
              "expect TextPopup.Topic.Caption \"Load failed!\"\n"
              "expect TextPopup.Text.Caption \"The game could not be loaded. Savegame4.int: File not found. "
              "Nothing has been changed.\"\n"
              "answer continue\n"
              "click SaveLoad.CloseLabel\n"
              "click Start.ExitButton\n";
    RunningProgram next(earlier(), data(),
                        std::string(kCopiedNoticeRead) + slot4);
    ExpectClean(next);
    EXPECT_FALSE(fs::exists(data() / state::kCopyingRecordName));
    RunningProgram after(earlier(), data(),
                         std::string(kNothingTold) +
                             LoadSlot(3, "Voyage 3", StarDateAfter(savedOn, 1)) + kLeaveTravelScreen);
    ExpectClean(after);
  }
}

TEST_F(DataFolderCases, ACopyRecordIsObeyedOnlyWhereItNamesTheFolderTheCopyBeganFrom) {
  // A copy from the earlier folder was cut short, its record left; the game is then started from
  // another folder. A sound record completes the copy from the folder it names; an empty one is
  // named to the player and put aside, and nothing is copied on its word.
  const struct {
    const char* what;
    bool sound;
  } cases[] = {{"a record naming the earlier folder", true}, {"an empty record", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    MakeEarlierFolder();
    // What the cut-short copy brought: the record and slot 3.
    fs::create_directories(data());
    fs::copy_file(earlier() / "Savegame3.int", data() / "Savegame3.int");
    fs::copy_file(earlier() / "Savegame3.str", data() / "Savegame3.str");
    fs::copy_file(earlier() / "GeneralData.int", data() / "GeneralData.int");
    fs::copy_file(earlier() / "GeneralData.str", data() / "GeneralData.str");
    std::ofstream(data() / state::kCopyingRecordName) << (c.sound ? earlier().string() + "\n" : "");
    // The start folder holds an earlier build's files of its own, which are not this copy's.
    state::SetGeneralDataDefaults();
    ASSERT_TRUE(state::SaveGame(1, "Elsewhere", work / "start").ok);
    const std::string start =
        c.sound ? "expect TextPopup.Topic.Caption \"Savegames copied\"\n"
                  "expect TextPopup.Text.Caption " +
                      Quoted("Your savegames and settings have been copied from " + state::ShownFolder(earlier()) +
                             " to " + state::ShownFolder(data()) +
                             ", where the game keeps them from now on. The files in " +
                             state::ShownFolder(earlier()) + " have been left as they were.") +
                      "\n"
                : "expect TextPopup.Topic.Caption \"Copy record damaged!\"\n"
                  "expect TextPopup.Text.Caption " +
                      Quoted("The record of the copy of your savegames into " + state::ShownFolder(data()) +
                             ", farhaven.copying, is damaged (it is empty), so the copy cannot be completed; "
                             "what it did not bring stays where it was. The record has been kept as "
                             "farhaven.copying.bad.") +
                      "\n";
    RunningProgram program(work / "start", data(),
                           start + "answer continue\n"
                                   "click Start.WelcomeCloseButton\n"
                                   "click Start.LoadButton\n"
                                   "expect SaveLoad.SlotName1.Text \"\"\n"
                                   "click SaveLoad.CloseLabel\n" +
                               (c.sound ? LoadSlot(4, "Voyage 4", StarDateAfter(savedOn, 1)) + kLeaveTravelScreen
                                        : std::string("click Start.ExitButton\n")));
    ExpectClean(program);
    EXPECT_FALSE(fs::exists(data() / "Savegame1.int")) << "nothing of the start folder's own is copied";
    EXPECT_EQ(fs::exists(data() / "Savegame4.int"), c.sound);
    RunningProgram after(work / "start", data(), "expect TextPopup.Visible false\nclick Start.WelcomeCloseButton\nclick Start.ExitButton\n");
    ExpectClean(after);
  }
}

TEST_F(DataFolderCases, ASecondCopyIsRefusedWhateverHoldsTheLockFilesName) {
  const fs::path target = work / "target.txt";
  struct Case {
    const char* what;
    std::function<void(const fs::path& data)> prepare;
    bool firstAsAnotherUser;
    bool needsRoot;  // to give a file to another user
  };
  const Case cases[] = {
      {"the lock file a link to a file", [&](const fs::path& d) { fs::create_symlink(target, d / "farhaven.lock"); },
       false, false},
      {"the lock file a dangling link",
       [&](const fs::path& d) { fs::create_symlink(work / "nowhere/lock", d / "farhaven.lock"); }, false, false},
      {"the lock file another user's",
       [&](const fs::path& d) {
         std::ofstream(d / "farhaven.lock") << "";
         ASSERT_EQ(::chown((d / "farhaven.lock").c_str(), kNobody, kNobody), 0);
         fs::permissions(d / "farhaven.lock", fs::perms::owner_read | fs::perms::owner_write);
       },
       false, true},
      {"a folder shared with another user whose copy runs",
       [&](const fs::path& d) { fs::permissions(d, fs::perms::all); }, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.needsRoot && !CanRunAsAnotherUser()) {
      std::printf("skipped \"%s\": no other user can be had here\n", c.what);
      continue;
    }
    std::ofstream(target) << "not a lock";
    fs::create_directories(data());
    c.prepare(data());
    for (const char* folder : {"first", "second"}) {
      fs::create_directories(work / folder);
      fs::permissions(work / folder, fs::perms::all);
    }
    RunningProgram first(work / "first", data(),
                         "click Start.WelcomeCloseButton\nprint \"ready\"\nawait \"go\"\nclick Start.ExitButton\n",
                         c.firstAsAnotherUser ? AsUser(kNobody) : ProgramSetup{});
    ASSERT_TRUE(first.Ready()) << first.Errors();
    RunningProgram second(work / "second", data(), "click Start.WelcomeCloseButton\nclick Start.ExitButton\n");
    const int status = second.WaitForEnd();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(second.Errors(), "Farhaven 4 is already running with this data folder.\n");
    std::ofstream(work / "first" / "go") << "go\n";
    ExpectClean(first);
    EXPECT_EQ(save_test::ReadFile(target), (save_test::Bytes{'n', 'o', 't', ' ', 'a', ' ', 'l', 'o', 'c', 'k'}))
        << "a link's target is never written";
  }
}

TEST_F(DataFolderCases, WhereNoLockCanBeHadThePlayerIsToldOnceAndPlaysOn) {
  // flock refused everywhere, as on a network home without a lock service; and a folder shared
  // with another user whose lock file this user cannot read (so that user's running copy would
  // not be noticed). The start says so once, naming the folder; the game plays and saves.
  // A sanitized program takes the stand-in before its own runtime when told not to mind.
  const char* asanOptions = std::getenv("ASAN_OPTIONS");
  ProgramSetup noLocks;
  noLocks.environment = {{"LD_PRELOAD", FLOCK_REFUSED_LIBRARY},
                         {"ASAN_OPTIONS", std::string(asanOptions ? asanOptions : "") +
                                              (asanOptions && *asanOptions ? ":" : "") +
                                              "verify_asan_link_order=0"}};
  const struct {
    const char* what;
    bool unreadableLockFile;
    const char* cause;
  } cases[] = {
      {"a file system without locks", false, "the file system there offers no locks"},
      {"another user's lock file that cannot be read", true, "the lock file farhaven.lock there cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    fs::create_directories(data());
    ProgramSetup setup = noLocks;
    if (c.unreadableLockFile) {
      if (!CanRunAsAnotherUser()) {
        std::printf("skipped \"%s\": no other user can be had here\n", c.what);
        continue;
      }
      std::ofstream(data() / "farhaven.lock") << "";
      fs::permissions(data() / "farhaven.lock", fs::perms::owner_read | fs::perms::owner_write);
      fs::permissions(data(), fs::perms::all);
      fs::permissions(work / "start", fs::perms::all);
      setup = AsUser(kNobody);
    }
    const std::string text = state::UnguardedText(data(), c.cause);
    RunningProgram program(work / "start", data(),
                           "expect TextPopup.Topic.Caption \"Data folder not locked!\"\n"
                           "expect TextPopup.Text.Caption " + Quoted(text) + "\n"
                           "answer continue\n"
                           "click Start.WelcomeCloseButton\n"
                           "click Start.NewGameButton\n"
                           "click FactionSelection.ContinueLabel\n"
                           "key Enter\n"
                           "click ProfessionSelection.ContinueButton\n"
                           "answer continue\n" +
                               std::string(kSaveIntoSlot3AndLeave),
                           setup);
    ExpectClean(program);
    EXPECT_NE(program.Errors().find(text), std::string::npos) << program.Errors();
    EXPECT_TRUE(fs::exists(data() / "Savegame3.int"));
  }
}

TEST_F(DataFolderCases, AFolderThatCannotBeUsedIsNamedAndTheGameStillStarts) {
  // Each case: the data folder, how the program is started, and the problem as the player reads
  // it. The start says so once; a save and the general data at the end say the same.
  struct Case {
    const char* what;
    std::function<fs::path()> prepare;  // the data folder, empty to leave it to $HOME
    bool asNobody;
    std::function<std::string()> problem;
  };
  const fs::path longName = work / std::string(200, 'n') / std::string(200, 'm') / std::string(300, 'o');
  const Case cases[] = {
      {"a file in its place",
       [&] {
         std::ofstream(work / "file") << "a file";
         return work / "file";
       },
       false, [&] { return "the data folder " + state::ShownFolder(work / "file") + " is not a folder"; }},
      {"a name too long", [&] { return longName; }, false,
       [&] { return "the name of the data folder " + state::ShownFolder(longName) + " is too long"; }},
      {"a dangling link",
       [&] {
         fs::create_symlink(work / "nowhere/data", work / "link");
         return work / "link";
       },
       false, [&] { return "the data folder " + state::ShownFolder(work / "link") + " cannot be made"; }},
      {"HOME=/ for a normal user", [&] { return fs::path(); }, true,
       [] { return std::string("the data folder /.local/share/farhaven cannot be made"); }},
      {"a folder of another user's",
       [&] {
         fs::create_directories(work / "root's");
         return work / "root's";
       },
       true, [&] { return "the data folder " + state::ShownFolder(work / "root's") + " cannot be written"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.asNobody && !CanRunAsAnotherUser()) {
      std::printf("skipped \"%s\": no normal user can be had here\n", c.what);
      continue;
    }
    const fs::path folder = c.prepare();
    const std::string problem = c.problem();
    std::string sentence = problem;
    sentence[0] = static_cast<char>(std::toupper(sentence[0]));
    ProgramSetup setup;
    if (folder.empty()) setup.environment = {{"HOME", "/"}, {"XDG_DATA_HOME", std::nullopt}};
    if (c.asNobody) setup = AsUser(kNobody, setup);
    fs::permissions(work / "start", fs::perms::all);
    RunningProgram program(
        work / "start", folder,
        "expect TextPopup.Topic.Caption \"Data folder unusable!\"\n"
        "expect TextPopup.Text.Caption " +
            Quoted(sentence + ": the game starts with its default settings, and nothing you save or change can be kept.") +
            "\n"
            "answer continue\n"
            "click Start.WelcomeCloseButton\n"
            "click Start.NewGameButton\n"
            "click FactionSelection.ContinueLabel\n"
            "key Enter\n"
            "click ProfessionSelection.ContinueButton\n"
            "answer continue\n"
            "click TravelScreen.OptionsButton\n"
            "click TravelScreen.SaveGameLabel\n"
            "click SaveLoad.SaveButton3\n"
            "answer yes\n"
            "expect TextPopup.Topic.Caption \"Save failed!\"\n"
            "expect TextPopup.Text.Caption " +
            Quoted("The game could not be saved: " + problem + ".") +
            "\n"
            "answer continue\n"
            "click SaveLoad.CloseLabel\n"
            "click TravelScreen.ExitToMenuLabel\n"
            "answer yes\n"
            "click Start.ExitButton\n"
            "expect TextPopup.Topic.Caption \"Write error!\"\n"
            "expect TextPopup.Text.Caption " +
            Quoted("The game's settings, high scores and savegame names could not be written: " + problem + ".") +
            "\n"
            "answer continue\n",
        setup);
    ExpectClean(program);
    EXPECT_FALSE(fs::exists(work / "nowhere")) << "a dangling link's target is never made";
    EXPECT_EQ(Contents(work / "start").size(), 2u) << "the start folder holds the script and the errors alone";
  }
  EXPECT_FALSE(fs::exists("/.local/share/farhaven"));
}

TEST_F(DataFolderCases, AFolderThatCannotBeWrittenIsAnnouncedForWhatItHolds) {
  // A data folder on a read-only disk: the start says what can still be had from it, and no more.
  if (::geteuid() != 0) GTEST_SKIP() << "needs a read-only mount";
  enum class Holds { SavegameAndGeneralData, GeneralData, HalfASavegame, DamagedSavegameAndGeneralData };
  const struct {
    const char* what;
    Holds holds;
    const char* says;
    const char* slot3;  // the name slot 3 shows
  } cases[] = {
      {"a savegame and the general data", Holds::SavegameAndGeneralData,
       "the savegames there can be loaded, but nothing you save or change can be kept.", "Voyage 3"},
      {"the general data alone", Holds::GeneralData,
       "the settings and high scores there are read, but nothing you save or change can be kept.", ""},
      {"half a savegame and no general data", Holds::HalfASavegame,
       "the game starts with its default settings, and nothing you save or change can be kept.", ""},
      {"a damaged savegame and the general data", Holds::DamagedSavegameAndGeneralData,
       "the settings and high scores there are read, but nothing you save or change can be kept.", "Voyage 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const fs::path game = work / "game";
    fs::create_directories(game);
    NewGame();
    state::SetGeneralDataDefaults();
    if (c.holds == Holds::GeneralData) {
      ASSERT_TRUE(state::WriteGeneralData(game).ok);
    } else {
      ASSERT_TRUE(state::SaveGame(3, "Voyage 3", game).ok);
    }
    if (c.holds == Holds::HalfASavegame) {
      fs::remove(game / "Savegame3.str");
      fs::remove(game / "GeneralData.int");
      fs::remove(game / "GeneralData.str");
    }
    if (c.holds == Holds::DamagedSavegameAndGeneralData) fs::resize_file(game / "Savegame3.int", 100);
    const support::UnwritableView view(game, work / "view");
    if (view.path().empty()) GTEST_SKIP() << "no read-only view of a folder can be made here";
    const std::string text =
        "The data folder " + state::ShownFolder(view.path()) + " cannot be written: " + c.says;
    RunningProgram program(work / "start", view.path(),
                           "expect TextPopup.Topic.Caption \"Data folder unusable!\"\n"
                           "expect TextPopup.Text.Caption " + Quoted(text) + "\n"
                           "answer continue\n"
                           "click Start.WelcomeCloseButton\n"
                           "click Start.LoadButton\n"
                           "expect SaveLoad.SlotName3.Text " + Quoted(c.slot3) + "\n"
                           "click SaveLoad.CloseLabel\n"
                           "click Start.ExitButton\n"
                           "expect TextPopup.Topic.Caption \"Write error!\"\n"
                           "answer continue\n");
    ExpectClean(program);
  }
}

TEST_F(DataFolderCases, AnEarlierFoldersGamesLoadWhileTheDataFolderCannotBeMade) {
  // $XDG_DATA_HOME on a read-only disk, the game started from an earlier build's folder: the
  // start names the data folder and what is wrong once, and the earlier games load from where
  // they are, which is never written.
  MakeEarlierFolder();
  // What an earlier build's save left half written stays too: reading never tidies that folder.
  save_test::WriteFile(earlier() / "Savegame4.int.tmp", {1, 2, 3});
  earlierFiles = Contents(earlier());
  fs::create_directories(work / "xdg");
  const support::UnwritableView xdg(work / "xdg", work / "view");
  if (xdg.path().empty() || ::geteuid() != 0) GTEST_SKIP() << "no read-only disk can be mounted here";
  const fs::path data = xdg.path() / "farhaven";
  const std::string problem = "the data folder " + state::ShownFolder(data) + " cannot be made";
  std::string sentence = problem;
  sentence[0] = 'T';
  ProgramSetup setup;
  setup.environment = {{"XDG_DATA_HOME", xdg.path().string()}};
  RunningProgram program(
      earlier(), {},
      "expect TextPopup.Topic.Caption \"Data folder unusable!\"\n"
      "expect TextPopup.Text.Caption " +
          Quoted(sentence + ": the savegames and settings in " + state::ShownFolder(earlier()) +
                 ", the folder the game was started from, are read from there, but nothing you save or "
                 "change can be kept.") +
          "\n"
          "answer continue\n"
          "click Start.WelcomeCloseButton\n" +
          LoadSlot(3, "Voyage 3", StarDateAfter(savedOn, 1)) +
          "click TravelScreen.OptionsButton\n"
          "click TravelScreen.SaveGameLabel\n"
          "click SaveLoad.SaveButton3\n"
          "answer yes\n"
          "expect TextPopup.Text.Caption " +
          Quoted("The game could not be saved: " + problem + ". The savegame that was in this slot before has been kept.") +
          "\n"
          "answer continue\n"
          "click SaveLoad.CloseLabel\n"
          "click TravelScreen.ExitToMenuLabel\n"
          "answer yes\n"
          "click Start.ExitButton\n"
          "expect TextPopup.Topic.Caption \"Write error!\"\n"
          "answer continue\n",
      setup);
  ExpectClean(program);
  EXPECT_EQ(program.Errors().find("Copy failed!"), std::string::npos) << program.Errors();
  ExpectEarlierFolderUnchanged();
}

TEST_F(DataFolderCases, ASaveCutShortInAFolderSinceMadeReadOnlyReadsAsTheFinishedSaveLeftIt) {
  // A save into slot 2 beside slot 3, the program dead after the save's commit record was made
  // (of the pair, or of the general data after it); the folder is then read-only. The start reads
  // the slots as the finished save left them, slot 2 loads, and nothing is written.
  if (::geteuid() != 0) GTEST_SKIP() << "needs a read-only mount";
  const fs::path game = work / "game";
  fs::create_directories(game);
  NewGame();
  state::SetGeneralDataDefaults();
  ASSERT_TRUE(state::SaveGame(3, "Voyage 3", game).ok);
  save_test::ProbeFileSystem counting;
  (void)state::SaveGame(2, "Second", game, counting);
  std::set<std::string> records;
  for (int crashAt = 0; crashAt < counting.steps(); ++crashAt) {
    SetUp();
    fs::create_directories(game);
    state::SetGeneralDataDefaults();
    ASSERT_TRUE(state::SaveGame(3, "Voyage 3", game).ok);
    save_test::ProbeFileSystem dying(crashAt);
    try {
      (void)state::SaveGame(2, "Second", game, dying);
    } catch (const save_test::SimulatedCrash&) {
    }
    std::string record;
    for (const auto& entry : fs::directory_iterator(game))
      if (entry.path().extension() == ".commit") record = entry.path().filename().string();
    // One run for each record a crash can leave, at its first step.
    if (record.empty() || !records.insert(record).second) continue;
    SCOPED_TRACE("stopped before step " + std::to_string(crashAt) + " with " + record);

    // The slot list as a writable copy of the folder reads it once the start has finished the save.
    const fs::path copy = work / "copy";
    fs::copy(game, copy);
    state::SetGeneralDataDefaults();
    ASSERT_TRUE(state::ReadGeneralData(copy).ok);
    state::FindSavedSlots(copy);
    const std::string slot2 = state::SaveSlotNames[2];
    ASSERT_EQ(state::SaveSlotUsed[2], 1);
    const auto before = Contents(game);

    const support::UnwritableView view(game, work / "view");
    if (view.path().empty()) GTEST_SKIP() << "no read-only view of a folder can be made here";
    RunningProgram program(work / "start", view.path(),
                           "expect TextPopup.Topic.Caption \"Data folder unusable!\"\n"
                           "answer continue\n"
                           "click Start.WelcomeCloseButton\n"
                           "click Start.LoadButton\n"
                           "expect SaveLoad.SlotName3.Text \"Voyage 3\"\n"
                           "expect SaveLoad.SlotName2.Text " + Quoted(slot2) + "\n"
                           "click SaveLoad.LoadButton2\n"
                           "answer yes\n"
                           "expect TextPopup.Topic.Caption \"Game loaded!\"\n"
                           "answer continue\n" +
                               std::string(kLeaveTravelScreen) +
                               "expect TextPopup.Topic.Caption \"Write error!\"\n"
                               "answer continue\n");
    ExpectClean(program);
    EXPECT_EQ(program.Errors().find("damaged"), std::string::npos) << program.Errors();
    EXPECT_TRUE(Contents(game) == before) << "the read-only folder changed";
  }
  EXPECT_EQ(records, (std::set<std::string>{"GeneralData.commit", "Savegame2.commit"}));
}

TEST_F(DataFolderCases, WithoutAHomeTheAccountsOwnIsTakenOrThePlayerIsToldWhereTheFilesGo) {
  if (!CanRunAsAnotherUser()) GTEST_SKIP() << "no other user can be had here";
  ProgramSetup noHome;
  noHome.environment = {{"HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}};
  fs::permissions(work / "start", fs::perms::all);

  // An account the user database does not know: the start folder, and the player is told.
  constexpr uid_t kUnknown = 54321;
  if (::getpwuid(kUnknown) == nullptr) {
    RunningProgram program(work / "start", {},
                           "expect TextPopup.Topic.Caption \"No home folder!\"\n"
                           "expect TextPopup.Text.Caption " +
                               Quoted("Farhaven 4 found no home folder for your account, so it keeps your "
                                      "savegames and settings in " +
                                      state::ShownFolder(work / "start") + ", the folder it was started from.") +
                               "\n"
                               "answer continue\n"
                               "click Start.WelcomeCloseButton\n"
                               "click Start.ExitButton\n",
                           AsUser(kUnknown, noHome));
    ExpectClean(program);
    EXPECT_TRUE(fs::exists(work / "start" / "GeneralData.int"));
  }

  // "nobody", whose home the database names: that home's data folder, which cannot be made there.
  const passwd* nobody = ::getpwuid(kNobody);
  if (nobody == nullptr || fs::exists(nobody->pw_dir)) GTEST_SKIP() << "no user without a home folder here";
  fs::remove_all(work / "start");
  fs::create_directories(work / "start");
  fs::permissions(work / "start", fs::perms::all);
  RunningProgram program(work / "start", {},
                         "expect TextPopup.Topic.Caption \"Data folder unusable!\"\n"
                         "expect TextPopup.Text.Caption \"The data folder ~/.local/share/farhaven cannot be "
                         "made: the game starts with its default settings, and nothing you save or change can "
                         "be kept.\"\n"
                         "answer continue\n"
                         "click Start.WelcomeCloseButton\n"
                         "click Start.ExitButton\n"
                         "expect TextPopup.Topic.Caption \"Write error!\"\n"
                         "answer continue\n",
                         AsUser(kNobody, noHome));
  ExpectClean(program);
  EXPECT_EQ(Contents(work / "start").size(), 2u) << "nothing is written into the start folder";
}

TEST_F(DataFolderCases, AnEarlierFoldersSaveCutBeforeItsListIsCopiedUnderTheNameThatFolderShows) {
  // The earlier folder's slot 3 held "Bravo"'s game under its automatic name; game A was then
  // saved over it as "Mine", and the general data after the pair could not be written, so only
  // the slot's name file (this build's, or an earlier build's fingerprinted by FNV-1a) names the
  // pair. Played in that folder, slot 3 shows "Mine" and loads game A; copied into an empty data
  // folder, it shows the same, and the data folder's list keeps that name.
  const struct {
    const char* what;
    bool earlierBuildsNameFile;
  } cases[] = {{"this build's name file", false}, {"an earlier build's name file", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    NewGame();
    state::PlayerName = "Bravo";
    const std::string replaced = state::AutomaticSlotName("Bravo", state::GameDay);
    state::SetGeneralDataDefaults();
    ASSERT_TRUE(state::SaveGame(3, "", earlier()).ok);
    NewGame();
    const std::int32_t gameA = state::GameDay + 5;
    state::GameDay = gameA;
    save_test::FaultyFileSystem noList(save_test::Fault::Create, "GeneralData");
    const state::SaveResult cut = state::SaveGame(3, "Mine", earlier(), noList);
    ASSERT_TRUE(cut.pairWritten && !cut.ok) << cut.text;
    if (c.earlierBuildsNameFile) {
      const std::string text = save_test::EarlierFingerprint(save_test::ReadFile(earlier() / "Savegame3.int"),
                                                              save_test::ReadFile(earlier() / "Savegame3.str")) +
                               "\nMine\n";
      save_test::WriteFile(earlier() / state::SlotNameFileName(3), save_test::Bytes(text.begin(), text.end()));
    }
    state::SetGeneralDataDefaults();
    ASSERT_TRUE(state::ReadGeneralData(earlier()).ok);
    ASSERT_EQ(state::SaveSlotNames[3], replaced) << "the earlier folder's list still names the game replaced";
    earlierFiles = Contents(earlier());
    const fs::path played = work / "played";
    fs::copy(earlier(), played);

    RunningProgram inItsFolder(work / "start", played,
                               std::string(kNothingTold) + LoadSlot(3, "Mine", StarDateAfter(gameA, 1)) +
                                   kLeaveTravelScreen);
    ExpectClean(inItsFolder);

    RunningProgram copying(earlier(), data(),
                           std::string(kCopiedNoticeRead) + LoadSlot(3, "Mine", StarDateAfter(gameA, 1)) +
                               kLeaveTravelScreen);
    ExpectClean(copying);
    ExpectEarlierFolderUnchanged();
    state::SetGeneralDataDefaults();
    ASSERT_TRUE(state::ReadGeneralData(data()).ok);
    EXPECT_EQ(state::SaveSlotNames[3], "Mine");
  }
}

// The program whose making of the data folder ("data") fails `times` times, as on a full disk.
ProgramSetup DataFolderMadeAfter(int times) {
  ProgramSetup setup = FaultAt("", false);
  setup.environment.emplace_back("FARHAVEN_FAULT_MKDIR", "data");
  setup.environment.emplace_back("FARHAVEN_FAULT_MKDIR_TIMES", std::to_string(times));
  return setup;
}

// The earlier folder's two games load one after the other, and the game is left from the start
// screen.
std::string LoadSlots3And4(std::int32_t savedOn) {
  return LoadSlot(3, "Voyage 3", StarDateAfter(savedOn, 1)) +
         "click TravelScreen.OptionsButton\n"
         "click TravelScreen.ExitToMenuLabel\n"
         "answer yes\n" +
         LoadSlot(4, "Voyage 4", StarDateAfter(savedOn, 1)) + kLeaveTravelScreen;
}

TEST_F(DataFolderCases, ADataFolderMadeOnlyAtTheStartUpsSecondTryIsLockedAndTakesTheEarlierGames) {
  // Started from an earlier build's folder, the first making of the data folder fails (a full
  // disk), so no lock file can be made when the lock is taken; the start-up's second try makes it.
  // The run then holds the folder (a second copy started meanwhile is refused), copies the earlier
  // games and says so, and both load; the next start tells nothing and shows them still.
  MakeEarlierFolder();
  const fs::path go = work / "go";
  RunningProgram first(earlier(), data(),
                       std::string(kCopiedNoticeRead) + "print \"ready\"\nawait " + Quoted(go.string()) + "\n" +
                           LoadSlots3And4(savedOn),
                       DataFolderMadeAfter(1));
  ASSERT_TRUE(first.Ready()) << first.Errors();
  RunningProgram second(work / "start", data(), std::string(kNothingTold) + "click Start.ExitButton\n");
  const int status = second.WaitForEnd();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(second.Errors(), std::string(state::kAlreadyRunningText) + "\n");
  std::ofstream(go) << "go\n";
  ExpectClean(first);
  EXPECT_TRUE(fs::exists(data() / state::kCopiedRecordName));
  EXPECT_FALSE(fs::exists(data() / state::kCopyingRecordName));

  RunningProgram next(earlier(), data(), std::string(kNothingTold) + LoadSlots3And4(savedOn));
  ExpectClean(next);
  ExpectEarlierFolderUnchanged();
}

TEST_F(DataFolderCases, ADataFolderNeverMadeInTheWholeStartLeavesTheEarlierGamesWhereTheyAre) {
  // Every making of the data folder fails: the start names the folder and what is wrong once, the
  // earlier folder's games load from where they are, and nothing is copied or written anywhere.
  MakeEarlierFolder();
  std::string text = state::FolderProblemText(data(), state::FolderProblem::CannotBeMade);
  text[0] = 'T';
  text += ": the savegames and settings in " + state::ShownFolder(earlier()) +
          ", the folder the game was started from, are read from there, but nothing you save or change can be "
          "kept.";
  RunningProgram program(earlier(), data(),
                         "expect TextPopup.Topic.Caption \"Data folder unusable!\"\n"
                         "expect TextPopup.Text.Caption " + Quoted(text) + "\n"
                         "answer continue\n"
                         "click Start.WelcomeCloseButton\n" +
                             LoadSlots3And4(savedOn) +
                             "expect TextPopup.Topic.Caption \"Write error!\"\n"
                             "answer continue\n",
                         DataFolderMadeAfter(1000000));
  ExpectClean(program);
  EXPECT_EQ(program.Errors().find("Copy failed!"), std::string::npos) << program.Errors();
  EXPECT_FALSE(fs::exists(data()));
  ExpectEarlierFolderUnchanged();
}

TEST_F(DataFolderCases, ADamagedCopyRecordIsToldAtEveryStartUntilRead) {
  // An empty record of a copy under way beside the earlier folder: the start says the record is
  // damaged, and is killed while it says so. The next start says it again; once read, it is not
  // said again, and the record stays kept aside.
  MakeEarlierFolder();
  fs::create_directories(data());
  std::ofstream(data() / state::kCopyingRecordName) << "";
  const std::string notice =
      "expect TextPopup.Topic.Caption \"Copy record damaged!\"\n"
      "expect TextPopup.Text.Caption " +
      Quoted("The record of the copy of your savegames into " + state::ShownFolder(data()) +
             ", farhaven.copying, is damaged (it is empty), so the copy cannot be completed; what it did not bring "
             "stays where it was. The record has been kept as farhaven.copying.bad.") +
      "\n";
  RunningProgram killed(earlier(), data(), notice + "print \"ready\"\nawait \"never\"\n");
  ASSERT_TRUE(killed.Ready()) << killed.Errors();
  ASSERT_TRUE(WIFSIGNALED(killed.EndWith(SIGKILL)));
  RunningProgram told(earlier(), data(), notice + "answer continue\nclick Start.WelcomeCloseButton\nclick Start.ExitButton\n");
  ExpectClean(told);
  RunningProgram after(earlier(), data(), std::string(kNothingTold) + "click Start.ExitButton\n");
  ExpectClean(after);
  EXPECT_TRUE(fs::exists(data() / "farhaven.copying.bad"));
  EXPECT_FALSE(fs::exists(data() / "farhaven.copying.bad2")) << "put aside once";
  ExpectEarlierFolderUnchanged();
}

TEST_F(DataFolderCases, ACopyBesideAGamePlayingInTheEarlierFolderBringsEachSlotAsOneGame) {
  // Another copy of the game plays with the earlier folder as its data folder. While it runs, the
  // copy waits for a later start, and the run reads its games from the earlier folder; once it has
  // ended, the copy is made. And a copy of the game started on the earlier folder while the copy
  // reads it (held between slot 3's two files) is refused as a second copy is, so slot 3 arrives as
  // the one game it was, under its name.
  MakeEarlierFolder();
  const fs::path release = work / "release";
  RunningProgram other(work / "start", earlier(),
                       "expect TextPopup.Visible false\n"
                       "click Start.WelcomeCloseButton\n"
                       "print \"ready\"\n"
                       "await " + Quoted(release.string()) + "\n"
                       "click Start.ExitButton\n");
  ASSERT_TRUE(other.Ready()) << other.Errors();
  const std::string shown = state::ShownFolder(earlier());
  RunningProgram waiting(earlier(), data(),
                         "expect TextPopup.Topic.Caption \"Copy failed!\"\n"
                         "expect TextPopup.Text.Caption " +
                             Quoted("Your savegames and settings cannot be copied from " + shown + " to " +
                                    state::ShownFolder(data()) + " while Farhaven 4 is running with " + shown +
                                    " as its data folder: a game saved there meanwhile could arrive half copied. The "
                                    "files in " + shown + " have been left as they were, and the game reads them "
                                    "from there until the copy is complete: nothing you save or change in this run "
                                    "can be kept. What is missing will be copied at the next start.") +
                             "\n"
                             "answer continue\n"
                             "click Start.WelcomeCloseButton\n" +
                             LoadSlot(3, "Voyage 3", StarDateAfter(savedOn, 1)) + kLeaveTravelScreen +
                             "expect TextPopup.Topic.Caption \"Write error!\"\n"
                             "answer continue\n");
  ExpectClean(waiting);
  EXPECT_FALSE(fs::exists(data() / "Savegame3.int")) << "nothing is copied while the other copy runs";
  std::ofstream(release) << "";
  ExpectClean(other);
  fs::remove(release);
  RunningProgram copied(earlier(), data(),
                        std::string(kCopiedNoticeRead) + LoadSlot(4, "Voyage 4", StarDateAfter(savedOn, 1)) +
                            kLeaveTravelScreen);
  ExpectClean(copied);

  // Held between slot 3's two files.
  SetUp();
  MakeEarlierFolder();
  ProgramSetup paused = FaultAt("", false);
  paused.environment.emplace_back("FARHAVEN_PAUSE_FILE", "Savegame3.str");
  paused.environment.emplace_back("FARHAVEN_PAUSE_UNTIL", release.string());
  RunningProgram copying(earlier(), data(),
                         std::string(kCopiedNoticeRead) + LoadSlot(3, "Voyage 3", StarDateAfter(savedOn, 1)) +
                             kLeaveTravelScreen,
                         paused);
  ASSERT_TRUE(copying.Printed("paused")) << copying.Errors();
  // The other copy would load slot 4's game and save it into slot 3, a day on.
  RunningProgram refused(work / "start", earlier(),
                         "click Start.WelcomeCloseButton\n" + LoadSlot(4, "Voyage 4", StarDateAfter(savedOn, 1)) +
                             kSaveIntoSlot3AndLeave);
  const int status = refused.WaitForEnd();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 1) << refused.Errors();
  EXPECT_NE(refused.Errors().find(state::kAlreadyRunningText), std::string::npos) << refused.Errors();
  std::ofstream(release) << "";
  ExpectClean(copying);
  EXPECT_TRUE(save_test::ReadFile(data() / "Savegame3.int") == earlierFiles.at("Savegame3.int"));
  EXPECT_TRUE(save_test::ReadFile(data() / "Savegame3.str") == earlierFiles.at("Savegame3.str"));
  // The refused copy made its lock file there before it found the folder held, as any copy of the
  // game started on a folder does; nothing else changed.
  fs::remove(earlier() / state::kLockFileName);
  ExpectEarlierFolderUnchanged();
}

TEST_F(DataFolderCases, ACopysNoticeSaysWhatItBroughtAndNamesEachSlotItDidNot) {
  // The last notice of a copy, after what happened to the data folder and the earlier folder. A
  // first start, where a case has one, meets a full disk at slot 4's copy (the general data after
  // it is brought); then the folders change; then the start whose notice is checked, and one more
  // that tells nothing.
  struct Case {
    const char* what;
    std::function<void()> prepare;  // after the earlier folder is made
    bool cutAtSlot4;
    std::function<void()> between;
    bool startedElsewhere;  // the checked start is made from another folder
    const char* topic;
    std::function<std::string()> text;
  };
  const auto e = [this] { return state::ShownFolder(earlier()); };
  const auto d = [this] { return state::ShownFolder(data()); };
  const std::string keeps = " The game keeps your games in ";
  const Case cases[] = {
      {"the settings alone: a player who never saved",
       [this] {
         for (const char* f : {"Savegame3.int", "Savegame3.str", "Savegame4.int", "Savegame4.str"})
           fs::remove(earlier() / f);
         earlierFiles = Contents(earlier());
       },
       false, [] {}, false, "Settings copied",
       [&] {
         return "Your settings have been copied from " + e() + " to " + d() +
                ", where the game keeps them from now on. The files in " + e() + " have been left as they were.";
       }},
      {"the data folder held a slot of its own; the earlier folder moved away",
       [this] {
         fs::create_directories(data());
         ASSERT_TRUE(state::SaveGame(1, "Own", data()).ok);
         fs::remove(data() / "GeneralData.int");
         fs::remove(data() / "GeneralData.str");
       },
       true, [this] { fs::rename(earlier(), work / "moved"); }, true, "Copy incomplete!",
       [&] {
         return "The copy of your savegames and settings from " + e() + " to " + d() + " cannot be completed: " +
                e() + " is no longer there. It brought the savegame of slot 3 and the settings and high scores. "
                "The savegame of slot 4 was not brought." + keeps + d() + " from now on.";
       }},
      {"the earlier folder emptied", [] {}, true,
       [this] {
         for (const auto& [name, bytes] : earlierFiles) fs::remove(earlier() / name);
       },
       false, "Copy incomplete!",
       [&] {
         return "The copy of your savegames and settings from " + e() + " to " + d() + " cannot be completed: "
                "Savegame4.int and Savegame4.str are no longer in " + e() + ". It brought the savegame of slot 3 "
                "and the settings and high scores. The savegame of slot 4 was not brought." + keeps + d() +
                " from now on.";
       }},
      {"slot 3 saved again in the earlier folder", [] {}, true,
       [this] {
         ASSERT_TRUE(state::ReadGeneralData(earlier()).ok);
         state::GameDay = savedOn + 5;
         ASSERT_TRUE(state::SaveGame(3, "Voyage 3", earlier()).ok);
       },
       false, "Copy incomplete!",
       [&] {
         return "The copy of your savegames and settings from " + e() + " to " + d() + " cannot be completed: "
                "Savegame3.int (changed since it was copied) cannot be brought, and stays in " + e() +
                ". It brought the savegames of slots 3 and 4 and the settings and high scores." + keeps + d() +
                " from now on.";
       }},
      {"a file in a save's place larger than any save",
       [this] { fs::resize_file(earlier() / "Savegame4.int", std::uintmax_t{3} << 30); },
       false, [] {}, false, "Copy incomplete!",
       [&] {
         return "The copy of your savegames and settings from " + e() + " to " + d() + " cannot be completed: "
                "Savegame4.int (larger than any game file) and Savegame4.str cannot be brought, and stay in " +
                e() + ". It brought the savegame of slot 3 and the settings and high scores. The savegame of slot "
                "4 was not brought." + keeps + d() + " from now on.";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    MakeEarlierFolder();
    c.prepare();
    if (c.cutAtSlot4) {
      RunningProgram cut(earlier(), data(), kCopyFailedAndEndHeldBack, FaultAt("Savegame4.int.tmp", false));
      ExpectClean(cut);
    }
    c.between();
    const fs::path from = c.startedElsewhere ? work / "start" : earlier();
    RunningProgram checked(from, data(),
                           "expect TextPopup.Topic.Caption " + Quoted(c.topic) + "\n"
                           "expect TextPopup.Text.Caption " + Quoted(c.text()) + "\n"
                           "answer continue\n"
                           "click Start.WelcomeCloseButton\n"
                           "click Start.ExitButton\n");
    ExpectClean(checked);
    RunningProgram after(from, data(), std::string(kNothingTold) + "click Start.ExitButton\n");
    ExpectClean(after);
  }
}

}  // namespace
