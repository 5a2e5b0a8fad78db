// The ship plans (the "_topwire" pictures on the travel screen, in crew hiring, the shipyard and the
// fleet battle): each class's lit hull seen from above, a glowing edge all round its outline and no
// line of it drawn across the ship, the light from the upper left as on every other ship.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/painters.h"
#include "tools/assetgen/ships.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// How close (summed over red, green and blue) a pixel is to the edge's colour to count as the edge.
constexpr int kEdgeLike = 90;

TEST(ShipPlans, EdgeGlowsRoundTheOutlineAndNoLineCrossesTheLitHull) {
  const Catalogue cat = LoadCatalogue(fs::path(FARHAVEN_SOURCE_DIR) / "tools/assetgen/catalogue.txt");
  int plans = 0;
  for (const Asset& a : cat.assets) {
    if (a.kind.rfind("ship.top.hull=", 0) != 0) continue;
    ++plans;
    SCOPED_TRACE(a.file);
    const Canvas picture = Paint(a, cat);
    const int w = a.width, h = a.height;
    const std::vector<std::uint8_t> hull = PlanSilhouette(a.kind.substr(a.kind.find('=') + 1), w, h);
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && hull[y * w + x] > 0; };
    // Well inside: every pixel within 3 of it inside the outline. Just outside: none of it inside,
    // a pixel beside it mostly inside.
    auto within = [&](int x, int y, int r, bool all) {
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
          if (inside(x + dx, y + dy) != all) return !all;
      return all;
    };
    auto mostly = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && hull[y * w + x] >= 128; };
    auto besideTheOutline = [&](int x, int y) {
      return mostly(x - 1, y) || mostly(x + 1, y) || mostly(x, y - 1) || mostly(x, y + 1);
    };
    int deep = 0, lines = 0, rim = 0, glowing = 0;
    double litSide = 0, shadowSide = 0;
    int litCount = 0, shadowCount = 0;
    int x0 = w, x1 = 0, y0 = h, y1 = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (inside(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    ASSERT_LT(x0, x1);
    std::string firstLine;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Rgb c = picture.At(x, y);
        if (hull[y * w + x] == 255 && within(x, y, 3, true)) {
          ++deep;
          if (Distance(c, kPlanEdge) < kEdgeLike && lines++ == 0)
            firstLine = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
          // Beside the diagonal from the lower left to the upper right of the ship's box.
          const double across = double(x - x0) / (x1 - x0) + double(y - y0) / (y1 - y0);
          if (across < 0.7) litSide += Luminance(c), ++litCount;
          if (across > 1.3) shadowSide += Luminance(c), ++shadowCount;
        } else if (!inside(x, y) && besideTheOutline(x, y)) {
          ++rim;
          glowing += Distance(c, kPlanEdge) < kEdgeLike;
        }
      }
    EXPECT_GT(deep, 400) << "the ship fills a fair share of the picture";
    EXPECT_EQ(lines, 0) << "pixels in the edge's colour inside the hull, the first at " << firstLine;
    EXPECT_GT(glowing, rim * 8 / 10) << "the edge glows all round the outline: " << glowing << " of " << rim;
    ASSERT_GT(litCount, 0);
    ASSERT_GT(shadowCount, 0);
    EXPECT_GT(litSide / litCount, shadowSide / shadowCount * 1.3) << "the upper left lit, the lower right in shadow";
  }
  EXPECT_EQ(plans, 20);
}

}  // namespace
}  // namespace assetgen
