// The state files include each other one way only: no file reaches back, through any chain of
// includes, to a file that includes it. A file and its header count as one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/include_graph.h"

namespace {

TEST(StateIncludeOrder, NoFileReachesBackToAFileThatIncludesIt) {
  support::IncludeGraph graph = support::IncludesWithin("state");
  ASSERT_GT(graph.size(), 30u) << "the state folder was not found";
  const std::vector<std::string> loop = support::FindLoop(graph);
  EXPECT_TRUE(loop.empty()) << "state/ includes run in a loop: " << support::ShowLoop(loop);
}

}  // namespace
