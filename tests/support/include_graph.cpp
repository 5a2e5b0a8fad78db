#include "support/include_graph.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace support {

namespace {

namespace fs = std::filesystem;

// The included paths of one file, as written between the quotes.
std::vector<std::string> IncludedPaths(const fs::path& file) {
  static const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\.h")");
  std::vector<std::string> paths;
  std::ifstream in(file);
  std::smatch match;
  for (std::string line; std::getline(in, line);)
    if (std::regex_search(line, match, include)) paths.push_back(match[1]);
  return paths;
}

bool IsSource(const fs::path& file) { return file.extension() == ".h" || file.extension() == ".cpp"; }

}  // namespace

IncludeGraph IncludesWithin(const std::string& folder) {
  IncludeGraph graph;
  const fs::path root = fs::path(FARHAVEN_SOURCE_DIR) / folder;
  for (const auto& entry : fs::directory_iterator(root)) {
    if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
    const std::string name = entry.path().stem().string();
    graph[name];
    for (const std::string& path : IncludedPaths(entry.path())) {
      const fs::path included(path);
      if (included.parent_path() == folder && included.filename() != name)
        graph[name].insert(included.filename().string());
    }
  }
  return graph;
}

IncludeGraph AllIncludesUnder(const std::string& folder) {
  IncludeGraph graph;
  const fs::path root = fs::path(FARHAVEN_SOURCE_DIR) / folder;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
    fs::path name = entry.path().lexically_relative(root);
    name.replace_extension();
    auto& includes = graph[name.generic_string()];
    for (const std::string& path : IncludedPaths(entry.path())) includes.insert(path);
  }
  return graph;
}

IncludeGraph IncludesUnder(const std::string& folder) {
  const std::string prefix = folder + "/";
  IncludeGraph graph;
  for (const auto& [name, paths] : AllIncludesUnder(folder)) {
    auto& includes = graph[name];
    for (const std::string& path : paths)
      if (path.rfind(prefix, 0) == 0 && path.substr(prefix.size()) != name)
        includes.insert(path.substr(prefix.size()));
  }
  return graph;
}

std::vector<std::string> FindLoop(const IncludeGraph& graph) {
  std::map<std::string, int> seen;  // 1 on the current chain, 2 done
  std::vector<std::string> chain, loop;
  auto visit = [&](auto& self, const std::string& file) -> bool {
    seen[file] = 1;
    chain.push_back(file);
    const auto found = graph.find(file);
    if (found != graph.end()) {
      for (const std::string& next : found->second) {
        if (seen[next] == 1) {
          auto start = chain.begin();
          while (*start != next) ++start;
          loop.assign(start, chain.end());
          loop.push_back(next);
          return true;
        }
        if (seen[next] == 0 && self(self, next)) return true;
      }
    }
    chain.pop_back();
    seen[file] = 2;
    return false;
  };
  for (const auto& [file, includes] : graph)
    if (seen[file] == 0 && visit(visit, file)) break;
  return loop;
}

std::string ShowLoop(const std::vector<std::string>& loop) {
  std::string shown;
  for (const std::string& file : loop) shown += (shown.empty() ? "" : " -> ") + file;
  return shown;
}

}  // namespace support
