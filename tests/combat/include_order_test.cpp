// The combat files include each other in one direction only: no file reaches back, through any
// chain of includes, to a file that includes it. A file and its header count as one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/include_graph.h"

namespace {

using support::FindLoop;

TEST(CombatIncludeOrder, FindLoopFindsALoopAndOnlyALoop) {
  EXPECT_TRUE(FindLoop({{"a", {"b"}}, {"b", {"c"}}, {"c", {}}}).empty());
  EXPECT_TRUE(FindLoop({{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}).empty());
  EXPECT_EQ(FindLoop({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}}),
            (std::vector<std::string>{"a", "b", "c", "a"}));
}

TEST(CombatIncludeOrder, NoFileReachesBackToAFileThatIncludesIt) {
  const support::IncludeGraph graph = support::IncludesWithin("combat");
  ASSERT_GT(graph.size(), 20u) << "the combat folder was not found";
  const std::vector<std::string> loop = FindLoop(graph);
  EXPECT_TRUE(loop.empty()) << "combat/ includes run in a loop: " << support::ShowLoop(loop);
}

}  // namespace
