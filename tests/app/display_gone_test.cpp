// The program on a real X display of the test's own (Xvfb), as a process, and the display gone from
// under it: its window destroyed by another program (as `xdotool windowclose` does), the X server
// ended (a desktop's logout), or SIGTERM or SIGHUP meanwhile. On the start screen and in a game
// alike it ends by itself with status 0, with no heap fault and no sanitizer's report, the general
// data written as at any end and no game saved. The X server ended while the music plays and the
// disk is slow to take the general data, so that SDL's audio thread meets the lost display too
// while the general data is written: the program still ends once, after writing it, run after
// run. Whatever a thread is doing when the X server ends (the main thread stopped for good, the
// disk not answering the general data's writing, the end after SIGTERM still writing it) the
// program ends within seconds of the loss, the general data written once at a time; a save still
// writing the general data when the X server ends leaves it whole, holding this run's start and
// the save's slot. Skipped where Xvfb or xdotool is not installed (scripts/install-deps.sh
// installs both for CI).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "state/data_folder.h"
#include "state/general_data.h"
#include "state/general_tables.h"
#include "support/general_data_only.h"
#include "support/running_program.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using support::RunningProgram;

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// An X server of the test's own on a free display number, ended with the object (or before, by
// Kill).
class XServer {
 public:
  XServer() {
    int ready[2];
    if (pipe(ready) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // -displayfd: the server picks a free display and writes its number there once it takes
    // clients.
    const std::string fd = std::to_string(ready[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1280x800x24",
                                     "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    std::string number;
    char c = 0;
    while (pid_ > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~XServer() { Kill(); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // ":N", or empty when the server did not start.
  const std::string& Display() const { return display_; }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

// What xdotool prints for `arguments` on `display` (its first line), empty when it fails.
std::string XdoTool(const std::string& display, const std::string& arguments) {
  const std::string command = "DISPLAY=" + display + " timeout 60 xdotool " + arguments + " 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return {};
  std::array<char, 128> line{};
  std::string first;
  if (std::fgets(line.data(), int(line.size()), out)) first = line.data();
  pclose(out);
  while (!first.empty() && (first.back() == '\n' || first.back() == ' ')) first.pop_back();
  return first;
}

// A new Federation pilot on the travel screen.
const std::string kNewPilot =
    "seed 5\n"
    "click Start.WelcomeCloseButton\n"
    "click Start.NewGameButton\n"
    "click FactionSelection.ContinueLabel\n"
    "click NameSelection.ContinueLabel\n"
    "click ProfessionSelection.ContinueButton\n"
    "answer continue\n"
    "expect TravelScreen.Visible true\n";

// A new Federation pilot on Earth's planet screen.
const std::string kInAGame = kNewPilot +
                             "click TravelScreen.DockButton\n"
                             "expect PlanetScreen.Visible true\n";

// A new Federation pilot's game saved from the travel screen into slot 1 under a name of its own:
// the save writes the general data (the slot's name) with the game. The click into the name's box
// is a step of its own: on a shown window a click comes as the window's own events, which the loop
// takes after the text a `type` step hands it directly, so one `type SaveLoad.SlotName1 ...` step
// would type before the box has the focus.
constexpr const char* kSavedSlot1Name = "Display lost";
const std::string kSavingIntoSlot1 = kNewPilot +
                                     "click TravelScreen.OptionsButton\n"
                                     "click TravelScreen.SaveGameLabel\n"
                                     "click SaveLoad.SlotName1\n"
                                     "type \"Display lost\"\n"
                                     "click SaveLoad.SaveButton1\n"
                                     "answer yes\n";

// The steps, then "ready" printed and the game handed to the real clock, where it waits for what
// the test does to it.
std::string UntilReady(const std::string& steps) { return steps + "print \"ready\"\nidle\n"; }

// The program on `server`'s display, with the sound of a machine without a sound device (SDL's
// own audio thread plays it), whatever the machine running the test has.
support::ProgramSetup On(const XServer& server) {
  return {.environment = {{"SDL_VIDEODRIVER", "x11"},
                          {"SDL_AUDIODRIVER", "dummy"},
                          {"DISPLAY", server.Display()},
                          {"LSAN_OPTIONS",
                           "suppressions=" FARHAVEN_SOURCE_DIR "/tests/app/x11_leaks.supp"}},
          .startedUnder = {}};
}

// `setup` with `libraries` (separated by spaces) preloaded into the program.
void Preload(support::ProgramSetup& setup, const std::string& libraries) {
  const char* asanOptions = std::getenv("ASAN_OPTIONS");
  setup.environment.insert(
      setup.environment.end(),
      {{"LD_PRELOAD", libraries},
       // A sanitized program takes the stand-ins before its own runtime when told not to mind.
       {"ASAN_OPTIONS", std::string(asanOptions ? asanOptions : "") +
                            (asanOptions && *asanOptions ? ":" : "") + "verify_asan_link_order=0"}});
}

// Whether the process `pid` holds a music file open: its background music plays.
bool PlaysMusic(pid_t pid) {
  std::error_code listing, reading;
  fs::directory_iterator files("/proc/" + std::to_string(pid) + "/fd", listing);
  for (; !listing && files != fs::directory_iterator(); files.increment(listing))
    if (fs::read_symlink(files->path(), reading).extension() == ".ogg") return true;
  return false;
}

// The program ended by itself with status 0, reporting no fault on stderr.
void ExpectEndedCleanly(const RunningProgram& program, int status) {
  const std::string errors = program.Errors();
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status << "\n" << errors;
  EXPECT_EQ(WEXITSTATUS(status), 0) << errors;
  for (const char* fault : {"corrupted", "AddressSanitizer", "LeakSanitizer", "runtime error",
                            "X Error of failed request", "XIO:"})
    EXPECT_EQ(errors.find(fault), std::string::npos) << fault << " in:\n" << errors;
}

enum class Ending { WindowDestroyed, ServerEnded, Sigterm, Sighup };

struct Case {
  const char* name;
  std::string steps;
  Ending ending;
};

const Case kCases[] = {
    {"start screen, window destroyed", "", Ending::WindowDestroyed},
    {"start screen, X server ended", "", Ending::ServerEnded},
    {"in a game, window destroyed", kInAGame, Ending::WindowDestroyed},
    {"in a game, X server ended", kInAGame, Ending::ServerEnded},
    {"in a game, SIGTERM", kInAGame, Ending::Sigterm},
    {"in a game, SIGHUP", kInAGame, Ending::Sighup},
};

class DisplayGone : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb") || !OnPath("xdotool"))
      GTEST_SKIP() << "needs Xvfb and xdotool (scripts/install-deps.sh installs them)";
  }
  void TearDown() override { state::SetGeneralDataDefaults(); }
};

TEST_F(DisplayGone, TheProgramEndsCleanlyWritingTheGeneralDataAndSavingNoGame) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = fs::path(::testing::TempDir()) / "display_gone";
    fs::remove_all(folder);
    fs::create_directories(folder);
    XServer server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    RunningProgram program(folder, folder, UntilReady(c.steps), On(server));
    ASSERT_TRUE(program.Ready()) << program.Errors();
    const std::string window = XdoTool(server.Display(), "search --sync --name \"^Farhaven 4$\"");
    ASSERT_FALSE(window.empty()) << "no window named Farhaven 4";

    int status = -1;
    switch (c.ending) {
      case Ending::WindowDestroyed:
        XdoTool(server.Display(), "windowclose " + window);
        status = program.WaitForEnd();
        break;
      case Ending::ServerEnded:
        server.Kill();
        status = program.WaitForEnd();
        break;
      case Ending::Sigterm: status = program.EndWith(SIGTERM); break;
      case Ending::Sighup: status = program.EndWith(SIGHUP); break;
    }
    ExpectEndedCleanly(program, status);
    support::ExpectGeneralDataWrittenAndNoGameSaved(folder);
  }
}

// Every thread that sends SDL an event meets the lost display (the event wakes the main loop
// through it): the audio thread does whenever a buffer of music has been played. The main thread
// writes the general data meanwhile, on a disk that takes its time; the program must end only once
// that is done. Several runs, the display lost at a different moment of the music in each.
TEST_F(DisplayGone, TheServerEndedWhileMusicPlaysEndsOnlyOnceTheGeneralDataIsWritten) {
  constexpr int kRuns = 5;
  const fs::path folder = fs::path(::testing::TempDir()) / "display_gone_music";
  for (int run = 1; run <= kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    fs::remove_all(folder);
    fs::create_directories(folder);
    XServer server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    support::ProgramSetup setup = On(server);
    Preload(setup, SLOW_GENERAL_DATA_LIBRARY);
    RunningProgram program(folder, folder, UntilReady(kInAGame), setup);
    ASSERT_TRUE(program.Ready()) << program.Errors();
    // The background music starts by its timer, about a second in.
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!PlaysMusic(program.Pid()) && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(PlaysMusic(program.Pid())) << "no music within a minute\n" << program.Errors();
    // Its first buffers played: each run a tenth of a second later.
    std::this_thread::sleep_for(std::chrono::milliseconds(100 * run));

    server.Kill();
    ExpectEndedCleanly(program, program.WaitForEnd());
    const std::string errors = program.Errors();
    const std::string farewell = "the connection to the display was lost";
    const std::size_t said = errors.find(farewell);
    EXPECT_TRUE(said != std::string::npos && errors.find(farewell, said + 1) == std::string::npos)
        << "said once:\n" << errors;
    support::ExpectGeneralDataWrittenAndNoGameSaved(folder);
  }
}

// What holds the program up when the X server ends: its main thread, stopped for good (waiting
// for a lock that is never let go, say) so that no thread touches the display any more; a disk
// that never finishes taking the general data; or the main thread still writing the general data
// on a slow disk, at its own end (SIGTERM) or in a save, so that the farewell, said on a thread of
// its own 3 s after the loss, comes to write it meanwhile.
enum class HeldUp { MainThread, GeneralDataDisk, EndStillWriting, SaveStillWriting };

struct HeldUpCase {
  const char* name;
  std::string steps;
  HeldUp heldUp;
  // The folder holds the general data of an earlier start.
  bool earlierStart;
};

const HeldUpCase kHeldUpCases[] = {
    {"start screen, main thread stopped", "", HeldUp::MainThread, false},
    {"in a game, main thread stopped", kInAGame, HeldUp::MainThread, false},
    {"start screen, the general data's disk not answering", "", HeldUp::GeneralDataDisk, true},
    {"in a game, SIGTERM's end still writing", kInAGame, HeldUp::EndStillWriting, false},
    {"a first start's save still writing", kSavingIntoSlot1, HeldUp::SaveStillWriting, false},
    {"a later start's save still writing", kSavingIntoSlot1, HeldUp::SaveStillWriting, true},
};

// The program ends 10 s after the loss at the latest (platform/README.md), counted by its watch
// from the moment it learns of the loss. The grace is what lies around that count on a machine
// loaded by a parallel build or the sanitizers: the watch thread woken and scheduled late, the
// kernel tearing the process down, and this test's own polling for the end. A program kept to a
// later bound, or hung, runs past it.
constexpr auto kEndBound = std::chrono::seconds(10);
constexpr auto kEndGrace = std::chrono::seconds(2);

// What a save of slot 1 leaves once the program ended: the game's pair and the general data, whole
// (no write of either left unfinished, no slot name file beside a general data that names the
// slot), holding this run's start and the slot under the save's name.
void ExpectSavedIntoSlot1(const fs::path& folder, std::int32_t startCount) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "GeneralData.int" || name == "GeneralData.str" || name == "Savegame1.int" ||
                name == "Savegame1.str" || name == state::kLockFileName || name == "steps.script" ||
                name == "errors.txt")
        << name;
  }
  state::SetGeneralDataDefaults();
  const state::FileResult read = state::ReadGeneralData(folder);
  ASSERT_TRUE(read.ok) << read.text;
  EXPECT_EQ(state::StartCount, startCount) << "this run's start";
  EXPECT_EQ(state::SaveSlotUsed[1], 1);
  EXPECT_EQ(state::SaveSlotNames[1], kSavedSlot1Name);
  for (int slot = 2; slot <= 4; ++slot) EXPECT_EQ(state::SaveSlotUsed[slot], 0) << "slot " << slot;
}

TEST_F(DisplayGone, TheProgramEndsWithinSecondsWhateverAThreadIsDoing) {
  // Few enough for the welcome panel to greet this run too, as the save's steps expect.
  constexpr int kFormerStartCount = 2;
  const fs::path folder = fs::path(::testing::TempDir()) / "display_gone_held_up";
  for (const HeldUpCase& c : kHeldUpCases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (c.earlierStart) {
      // The general data of an earlier start, which an unfinished writing must leave whole.
      state::SetGeneralDataDefaults();
      state::StartCount = kFormerStartCount;
      ASSERT_TRUE(state::WriteGeneralData(folder).ok);
    }
    XServer server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    support::ProgramSetup setup = On(server);
    switch (c.heldUp) {
      case HeldUp::MainThread:
        Preload(setup, SLOW_GENERAL_DATA_LIBRARY " " STUCK_MAIN_THREAD_LIBRARY);
        break;
      case HeldUp::GeneralDataDisk:
        Preload(setup, SLOW_GENERAL_DATA_LIBRARY);
        setup.environment.emplace_back("SLOW_GENERAL_DATA_NEVER", "1");
        break;
      case HeldUp::EndStillWriting:
      case HeldUp::SaveStillWriting:
        // Each of the pair's files takes 2.5 s: the loop thread still writes when the farewell's
        // turn comes, 3 s after the loss.
        Preload(setup, SLOW_GENERAL_DATA_LIBRARY);
        setup.environment.emplace_back("SLOW_GENERAL_DATA_MS", "2500");
        break;
    }
    RunningProgram program(folder, folder, UntilReady(c.steps), setup);
    if (c.heldUp == HeldUp::SaveStillWriting) {
      // The display goes at the save's first sync of the general data (the start syncs none).
      ASSERT_TRUE(program.Printed("syncing general data")) << program.Errors();
    } else {
      ASSERT_TRUE(program.Ready()) << program.Errors();
    }
    if (c.heldUp == HeldUp::MainThread) {
      // The main thread's id is the process's.
      syscall(SYS_tgkill, program.Pid(), program.Pid(), SIGUSR1);
      ASSERT_TRUE(program.Printed("stuck")) << program.Errors();
    } else if (c.heldUp == HeldUp::EndStillWriting) {
      kill(program.Pid(), SIGTERM);
      ASSERT_TRUE(program.Printed("syncing general data")) << program.Errors();
    }

    const auto lost = std::chrono::steady_clock::now();
    server.Kill();
    const int status = program.WaitForEnd(kEndBound + kEndGrace);
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - lost);
    ASSERT_NE(status, -1) << "still running " << took.count() << " ms after the display was lost\n"
                          << program.Errors();
    EXPECT_LE(took, kEndBound + kEndGrace)
        << "ended " << took.count() << " ms after the display was lost\n" << program.Errors();
    ExpectEndedCleanly(program, status);
    switch (c.heldUp) {
      case HeldUp::GeneralDataDisk: {
        state::SetGeneralDataDefaults();
        const state::FileResult read = state::ReadGeneralData(folder);
        ASSERT_TRUE(read.ok) << read.text;
        EXPECT_EQ(state::StartCount, kFormerStartCount) << "the earlier general data kept whole";
        break;
      }
      case HeldUp::MainThread:
      case HeldUp::EndStillWriting:
        // Written once at a time: a second writer beside the first would trip over its files.
        EXPECT_EQ(program.Errors().find("could not be written"), std::string::npos) << program.Errors();
        support::ExpectGeneralDataWrittenAndNoGameSaved(folder);
        break;
      case HeldUp::SaveStillWriting:
        // The farewell waits for the save's writing and finds the files holding the data.
        EXPECT_EQ(program.Errors().find("Write error!"), std::string::npos) << program.Errors();
        ExpectSavedIntoSlot1(folder, c.earlierStart ? kFormerStartCount + 1 : 1);
        break;
    }
  }
}

}  // namespace
