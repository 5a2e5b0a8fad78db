// Who includes whom among the source files of the game's folders, for the tests that keep the
// includes running one way. A file and its header count as one, named by the file name without its
// extension.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace support {

using IncludeGraph = std::map<std::string, std::set<std::string>>;

// Each file of the source folder `folder` (e.g. "rules"), and the other files of that same folder it
// includes.
IncludeGraph IncludesWithin(const std::string& folder);

// Each file of the source folder `folder` and below it, named by its path under `folder`
// ("travel/travel_screen"), and every file it includes under `folder`, named the same way.
IncludeGraph IncludesUnder(const std::string& folder);

// Each file of the source folder `folder` and below it, named by its path under `folder`, and every
// file it includes, named by its path in the source tree without the extension ("state/fields").
IncludeGraph AllIncludesUnder(const std::string& folder);

// A chain of includes that comes back to where it started ({"a", "b", "a"}); empty when there is
// none.
std::vector<std::string> FindLoop(const IncludeGraph& graph);

// A loop shown as "a -> b -> a".
std::string ShowLoop(const std::vector<std::string>& loop);

}  // namespace support
