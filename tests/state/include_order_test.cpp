// The state files include each other one way only: no file reaches back, through any chain of
// includes, to a file that includes it. A file and its header count as one.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/include_graph.h"

namespace {

// Pairs that still include each other both ways: the data folder and the two kinds of file kept in
// it, while they are being made one way. Their edges are left out of the search; this list is to
// be emptied as each pair runs one way, and nothing is ever added to it.
const std::vector<std::pair<std::string, std::string>> kPairsStillBothWays = {
    {"savegame", "data_folder"},
    {"general_data", "data_folder"},
};

TEST(StateIncludeOrder, NoFileReachesBackToAFileThatIncludesIt) {
  support::IncludeGraph graph = support::IncludesWithin("state");
  ASSERT_GT(graph.size(), 30u) << "the state folder was not found";
  for (const auto& [first, second] : kPairsStillBothWays) {
    graph[first].erase(second);
    graph[second].erase(first);
  }
  const std::vector<std::string> loop = support::FindLoop(graph);
  EXPECT_TRUE(loop.empty()) << "state/ includes run in a loop: " << support::ShowLoop(loop);
}

}  // namespace
