// Every picture keeps its drawing off its edges, so that nothing a player sees ends in a hard cut
// where the picture ends: the outermost ring of its pixels shows only its background, the colour of
// its bottom-left pixel (which the game keys out of a see-through picture), within the tolerance the
// game's keying allows a JPEG. A picture drawn to its edges on purpose (a backdrop, a plate, a beam
// the screen lays end to end) is named by an `edges` row of the catalogue, which says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/painters.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

// The largest difference (summed over red, green and blue) from the background that the game still
// keys out of a see-through JPEG, and so the most an edge pixel may differ from it.
constexpr int kSeeThrough = 48;

// Pictures that still run into an edge, each with its reason: the file, or every file beginning with
// what comes before a closing '*'. An entry goes once its picture is mended (the test does not insist,
// so that a picture mended on another branch does not turn it red).
const std::map<std::string, std::string, std::less<>> kKnownFaults = {
    {"Uni-*",          "the uniforms' base jackets, which are being redrawn with shoulders and sleeves"},
};

std::string_view KnownFault(std::string_view file) {
  for (const auto& [pattern, why] : kKnownFaults)
    if (pattern.ends_with('*') ? file.starts_with(std::string_view(pattern).substr(0, pattern.size() - 1)) : file == pattern)
      return why;
  return {};
}

// Where the picture's drawing reaches its edge: "" when it does not, else the first such pixel.
std::string EdgeFault(const Canvas& c) {
  const Rgb key = c.At(0, c.height() - 1);
  auto differs = [&](int x, int y) {
    const Rgb p = c.At(x, y);
    return std::abs(p.r - key.r) + std::abs(p.g - key.g) + std::abs(p.b - key.b) > kSeeThrough;
  };
  const int w = c.width(), h = c.height();
  for (int x = 0; x < w; ++x)
    for (int y : {0, h - 1})
      if (differs(x, y)) return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  for (int y = 0; y < h; ++y)
    for (int x : {0, w - 1})
      if (differs(x, y)) return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return "";
}

TEST(PictureEdges, NoPictureRunsIntoItsEdgeUnlessTheCatalogueSaysWhy) {
  const Catalogue cat = LoadCatalogue(fs::path(FARHAVEN_SOURCE_DIR) / "tools/assetgen/catalogue.txt");
  std::vector<const Asset*> pictures;
  for (const Asset& a : cat.assets)
    if (a.IsPicture() && cat.DrawnToItsEdges(a).empty()) pictures.push_back(&a);
  ASSERT_GT(pictures.size(), 500u);
  std::map<std::string, std::string> faults;  // file -> kind and where
  std::mutex guard;
  std::atomic<std::size_t> next = 0;
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < std::clamp(std::thread::hardware_concurrency(), 1u, 4u); ++t)
    workers.emplace_back([&] {
      for (std::size_t i; (i = next++) < pictures.size();) {
        const std::string where = EdgeFault(Paint(*pictures[i], cat));
        if (where.empty()) continue;
        const std::lock_guard lock(guard);
        faults[pictures[i]->file] = pictures[i]->kind + " at " + where;
      }
    });
  for (std::thread& t : workers) t.join();
  std::vector<std::string> unexplained;
  for (const auto& [file, where] : faults)
    if (KnownFault(file).empty()) unexplained.push_back(file + " (" + where + ")");
  std::string list;
  for (const std::string& fault : unexplained) list += "\n  " + fault;
  EXPECT_TRUE(unexplained.empty()) << unexplained.size() << " pictures run into their edge:" << list;
}

// The catalogue's `edges` rows: a shape with the modifiers its rows must carry, or named files.
TEST(PictureEdges, EdgesRowsNameAShapeWithItsModifiersOrFiles) {
  const Catalogue cat = ParseCatalogue(
      "a.jpg ship.scene.hull=Patton 215x201 A\n"
      "b.jpg ship.east.hull=Patton 280x160 B\n"
      "c.jpg button 20x10 C\n"
      "d.jpg button.lit 20x10 D\n"
      "edges shape:ship.scene   a backdrop of stars\n"
      "edges {c,e}.jpg          plates\n",
      "small.txt");
  EXPECT_EQ(cat.DrawnToItsEdges(cat.assets[0]), "a backdrop of stars");
  EXPECT_EQ(cat.DrawnToItsEdges(cat.assets[1]), "");
  EXPECT_EQ(cat.DrawnToItsEdges(cat.assets[2]), "plates");
  EXPECT_EQ(cat.DrawnToItsEdges(cat.assets[3]), "");
}

}  // namespace
}  // namespace assetgen
