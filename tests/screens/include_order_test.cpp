// The screen folders include one another downwards only. From the bottom: shared/ (the helpers
// every screen uses), popups/, tutorial/ (the guidance every screen shows), the screens' own files
// (screen_ui: the rules' way to the screens), and the screen areas side by side, none of which
// includes another.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/include_graph.h"

namespace {

// Each folder under screens/ by its level; "" is the screens/ folder's own files.
const std::map<std::string, int> kLevels = {
    {"shared", 0}, {"popups", 1}, {"tutorial", 2}, {"", 3},
    {"travel", 4}, {"port", 4},   {"career", 4},   {"combat", 4}, {"example", 4},
};

// The folder of a file named by its path under screens/ ("travel/flight" -> "travel").
std::string FolderOf(const std::string& file) {
  const auto slash = file.rfind('/');
  return slash == std::string::npos ? "" : file.substr(0, slash);
}

TEST(ScreensIncludeOrder, EveryFolderIncludesOnlyItselfAndTheFoldersBelowIt) {
  const support::IncludeGraph graph = support::IncludesUnder("screens");
  ASSERT_GT(graph.size(), 50u) << "the screens folder was not found";
  for (const auto& [file, includes] : graph) {
    const std::string folder = FolderOf(file);
    const auto level = kLevels.find(folder);
    ASSERT_NE(level, kLevels.end()) << "screens/" << folder << " has no level in this test";
    for (const std::string& included : includes) {
      const std::string other = FolderOf(included);
      if (other == folder) continue;
      const auto otherLevel = kLevels.find(other);
      ASSERT_NE(otherLevel, kLevels.end()) << "screens/" << other << " has no level in this test";
      EXPECT_LT(otherLevel->second, level->second)
          << "screens/" << file << " includes screens/" << included << ", which is not below it";
    }
  }
}

}  // namespace
