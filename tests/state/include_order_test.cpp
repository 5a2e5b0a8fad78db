// The game's folders include one another downwards only, and within each of the lower folders the
// files include each other one way only: no file reaches back, through any chain of includes, to a
// file that includes it (a file and its header count as one).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/include_graph.h"

namespace {

using support::FindLoop;

TEST(IncludeOrder, FindLoopFindsALoopAndOnlyALoop) {
  EXPECT_TRUE(FindLoop({{"a", {"b"}}, {"b", {"c"}}, {"c", {}}}).empty());
  EXPECT_TRUE(FindLoop({{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}).empty());
  EXPECT_EQ(FindLoop({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}}),
            (std::vector<std::string>{"a", "b", "c", "a"}));
}

// The folders whose files must not include one another in a loop, each with the fewest files it
// has, so that a folder that was not found fails rather than passing empty.
struct LoopFreeFolder {
  const char* folder;
  std::size_t fewestFiles;
};
constexpr LoopFreeFolder kLoopFreeFolders[] = {{"state", 30}, {"rules", 30}, {"combat", 20}};

TEST(IncludeOrder, NoFileReachesBackToAFileThatIncludesIt) {
  for (const LoopFreeFolder& f : kLoopFreeFolders) {
    SCOPED_TRACE(f.folder);
    const support::IncludeGraph graph = support::IncludesWithin(f.folder);
    ASSERT_GT(graph.size(), f.fewestFiles) << "the " << f.folder << " folder was not found";
    const std::vector<std::string> loop = FindLoop(graph);
    EXPECT_TRUE(loop.empty()) << f.folder << "/ includes run in a loop: "
                              << support::ShowLoop(loop);
  }
}

// The game's folders by level, from the bottom: the game state; the sound (its cues and their
// output) and the platform (window, pictures, controls), which know only the state; the rules; the
// fights, which use the rules; the screens; the program. A folder includes only itself and the
// folders below it, so of two folders on one level neither includes the other.
const std::map<std::string, int> kFolderLevels = {
    {"state", 0}, {"audio", 1},   {"platform", 1}, {"rules", 2},
    {"combat", 3}, {"screens", 4}, {"app", 5},
};

TEST(IncludeOrder, EveryFolderIncludesOnlyItselfAndTheFoldersBelowIt) {
  for (const auto& [folder, level] : kFolderLevels) {
    // Every file under the folder and what it includes from the whole source tree.
    const support::IncludeGraph graph = support::AllIncludesUnder(folder);
    ASSERT_GT(graph.size(), 3u) << "the " << folder << " folder was not found";
    for (const auto& [file, includes] : graph) {
      for (const std::string& included : includes) {
        const std::string other = included.substr(0, included.find('/'));
        if (other == folder) continue;
        const auto otherLevel = kFolderLevels.find(other);
        if (otherLevel == kFolderLevels.end()) continue;  // a generated or build-tree header
        EXPECT_LT(otherLevel->second, level)
            << folder << "/" << file << " includes " << included << ", which is not below it";
      }
    }
  }
}

}  // namespace
