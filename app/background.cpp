#include "app/background.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <utility>

#include "app/start.h"
#include "audio/sound.h"
#include "platform/application.h"
#include "screens/popups/popups.h"
#include "screens/shared/game_forms.h"
#include "state/data_folder.h"
#include "state/earlier_folder.h"
#include "state/general_data.h"
#include "state/general_tables.h"
#include "state/random.h"
#include "state/savegame.h"

namespace app {

using platform::Sender;
using platform::Timer;

namespace {

// The cues restart the music timer with its short interval (after the music was switched on).
void RestartBackgroundMusicTimer() {
  Timer& timer = screens::GameForm<BackgroundWindow>().Get<Timer>("MusicTimer");
  timer.SetInterval(audio::kMusicTimerRestartInterval);
  timer.SetEnabled(true);
}

state::FolderLock lockAtStart = state::FolderLock::Held;
std::string unguardedCause;
std::function<void()> lateLock;

// A start-up notice about the data folder: in the small text popup, and on stderr for whoever
// started the game from a terminal or a script.
void Tell(const std::string& topic, const std::string& text) {
  std::fprintf(stderr, "Farhaven 4: %s %s\n", topic.c_str(), text.c_str());
  screens::popups::ShowText(topic, text);
}

std::string Sentence(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// Whether the data folder can be written: only then is anything copied into it.
bool DataFolderWritable() {
  const std::filesystem::path folder = state::DataFolder();
  return !folder.empty() && state::FindFolderProblem(folder) == state::FolderProblem::None &&
         lockAtStart != state::FolderLock::NotPossible;
}

// A file problem the player should know about, in the small text popup.
void Report(const state::FileResult& result) {
  if (result.ok) return;
  // On the way out after the desktop's close request no popup opens: the player reads it here.
  if (platform::App().Quitting()) {
    std::fprintf(stderr, "Farhaven 4: %s: %s\n", result.topic.c_str(), result.text.c_str());
    return;
  }
  screens::popups::ShowText(result.topic, result.text);
}

}  // namespace

BackgroundWindow::BackgroundWindow() : Form("Background") {
  Bind("FormActivate", &BackgroundWindow::FormActivate);
  Bind("OnMusicTimer", &BackgroundWindow::OnMusicTimer);
}

std::optional<std::uint32_t> ParseSeed(std::string_view text) {
  std::uint32_t seed = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, seed);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return seed;
}

void SeedRandomFromClock() {
  // A run whose environment fixes the seed plays the same game every time (tests, scripts).
  if (const char* fixed = std::getenv(kSeedVariable)) {
    if (const auto seed = ParseSeed(fixed)) {
      state::Randomize(*seed);
      return;
    }
    std::fprintf(stderr, "Farhaven 4: %s=\"%s\" is not a seed (0 to 4294967295); seeding from the clock\n",
                 kSeedVariable, fixed);
  }
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  state::Randomize(static_cast<std::uint32_t>(ticks));
}

void NoteDataFolderLock(state::FolderLock lock, const std::string& cause) {
  lockAtStart = lock;
  unguardedCause = cause;
}

void SetLateDataFolderLock(std::function<void()> lockAgain) { lateLock = std::move(lockAgain); }

void CheckDataFolderAtStart() {
  state::ReadGamesFrom({});
  std::error_code ec;
  const std::filesystem::path start = std::filesystem::current_path(ec);
  const std::filesystem::path data = state::DataFolder();
  if (data.empty()) {
    Tell("No home folder!",
         "Farhaven 4 found no home folder for your account, so it keeps your savegames and settings "
         "in " + state::ShownFolder(start) + ", the folder it was started from.");
    return;
  }
  const state::FolderProblem problem = state::PrepareDataFolder(data);
  if (problem == state::FolderProblem::None) {
    // A folder that could not be used when the lock was taken (its first making failed) had no
    // lock file to hold then: the lock is taken now, before anything is copied or written there.
    if (lockAtStart == state::FolderLock::NotPossible && lateLock) lateLock();
    if (lockAtStart == state::FolderLock::Unguarded)
      Tell(state::kUnguardedTopic, state::UnguardedText(data, unguardedCause));
    return;
  }
  // The games an earlier build kept in the start folder are read from there while the data folder
  // cannot take them; nothing is written into the start folder.
  const bool dataHoldsGames = !state::GameFilesIn(data, state::RealFileSystem()).empty();
  const bool startHoldsGames = !state::GameFilesIn(start, state::RealFileSystem()).empty();
  std::string text = Sentence(state::FolderProblemText(data, problem)) + ": ";
  if (!dataHoldsGames && startHoldsGames) {
    state::ReadGamesFrom(start);
    text += "the savegames and settings in " + state::ShownFolder(start) +
            ", the folder the game was started from, are read from there, but nothing you save or "
            "change can be kept.";
  } else if (state::HoldsLoadableSave(data, state::ReadOnlyFileSystem())) {
    text += "the savegames there can be loaded, but nothing you save or change can be kept.";
  } else if (state::HoldsSoundGeneralData(data, state::ReadOnlyFileSystem())) {
    // The general data without a save that loads.
    text += "the settings and high scores there are read, but nothing you save or change can be kept.";
  } else {
    text += "the game starts with its default settings, and nothing you save or change can be kept.";
  }
  Tell("Data folder unusable!", text);
}

void CopyEarlierGameFiles() {
  // An earlier build kept its files in the folder it was started from; the first start that finds
  // them there, and none in the data folder, copies them over and says where they are now.
  if (!DataFolderWritable()) return;
  std::error_code ec;
  const std::filesystem::path start = std::filesystem::current_path(ec);
  const std::filesystem::path data = state::DataFolder();
  const state::CopyResult copied = state::CopyGameFilesFrom(start, data);
  if (!copied.topic.empty()) Tell(copied.topic, copied.text);
  // Until the copy is complete, the games are read where they are and the data folder receives
  // nothing: a save or the general data written there now would keep the copy's files out.
  if (!copied.readGamesFrom.empty()) {
    state::ReadGamesFrom(copied.readGamesFrom, state::ReadElsewhere::CopyNotComplete);
  } else if (!copied.topic.empty()) {
    state::CopyTold(data);
  }
}

void ReadGeneralDataAtStart() {
  state::WebSiteUrl = kWebSiteUrl;
  // Missing files give the defaults; a damaged pair is put aside and the player told.
  Report(state::ReadGeneralData());
  // A slot whose save a copy from an earlier folder has not brought yet shows empty until it has.
  if (state::GamesFolder() == state::DataFolder()) state::SetAsideSlotsNotCopied(state::DataFolder());
  // A save that ended before the list of slots was written still shows in its slot.
  state::FindSavedSlots();
  if (state::StartCount < std::numeric_limits<std::int32_t>::max()) ++state::StartCount;
}

void PrepareStartScreen() {
  StartScreen& start = screens::GameForm<StartScreen>();
  start.ShowWelcomePanel(state::StartCount <= 3);
  start.CaptionHighScores();
}

// Said by the loop thread at a normal end, and as the farewell after the display was lost, which
// may run on another thread while the loop thread still writes the general data (in a save, at
// this end) or is stuck in the writing: the writing takes its turn (state::GeneralDataTurn), and
// the later writer finds the files holding the data and leaves them as they are. The report comes
// after the turn: the loop thread that meets the lost display while reporting a failed write says
// the farewell itself, and another thread's farewell need not wait for the report.
void WriteGeneralDataAtEnd() { Report(state::WriteGeneralData()); }

void BackgroundWindow::FormActivate() {
  // The window is activated again whenever a screen over it closes; the start-up runs once.
  if (started_) return;
  started_ = true;
  SeedRandomFromClock();
  CheckDataFolderAtStart();
  // Another running copy took the data folder while this one started: this one ends as a second
  // copy does, having written nothing.
  if (lockAtStart == state::FolderLock::HeldElsewhere) {
    Close();
    return;
  }
  CopyEarlierGameFiles();
  ReadGeneralDataAtStart();
  // From now on the general data is written however the program ends, also when the display's
  // connection breaks and the process cannot unwind (a game in progress is not saved, as after
  // "Yes" to "Quit game?").
  platform::App().SetDisplayLostFarewell(&WriteGeneralDataAtEnd);
  audio::SetMusicTimerRestart(&RestartBackgroundMusicTimer);
  Timer& music = musicTimer_;
  music.SetInterval(audio::kMusicTimerFirstInterval);
  music.SetEnabled(true);
  PrepareStartScreen();
  screens::GameForm<StartScreen>().ShowModal();
  WriteGeneralDataAtEnd();
  platform::App().SetDisplayLostFarewell(nullptr);
  music.SetEnabled(false);
  audio::SetMusicTimerRestart(nullptr);
  Close();
}

void BackgroundWindow::OnMusicTimer() {
  musicTimer_.SetInterval(audio::MusicTimerTick());
}

}  // namespace app
