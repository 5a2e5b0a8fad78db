// The rules files include each other one way only: no file reaches back, through any chain of
// includes, to a file that includes it. A file and its header count as one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/include_graph.h"

namespace {

TEST(RulesIncludeOrder, NoFileReachesBackToAFileThatIncludesIt) {
  const support::IncludeGraph graph = support::IncludesWithin("rules");
  ASSERT_GT(graph.size(), 30u) << "the rules folder was not found";
  const std::vector<std::string> loop = support::FindLoop(graph);
  EXPECT_TRUE(loop.empty()) << "rules/ includes run in a loop: " << support::ShowLoop(loop);
}

}  // namespace
