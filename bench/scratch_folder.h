// Scratch folders of the benchmark programs. Each is made afresh under the system's temporary
// folder with a name no other run has (mkdtemp), so that two runs at once, of one benchmark or of
// several, never write into or remove each other's folders; and each is removed with all it holds
// when the benchmark is done with it.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "state/data_folder.h"

namespace bench {

class ScratchFolder {
 public:
  // A new folder "farhaven-bench-<what>-XXXXXX" in the temporary folder, the X's made unique.
  explicit ScratchFolder(const std::string& what) {
    std::string name =
        (std::filesystem::temp_directory_path() / ("farhaven-bench-" + what + "-XXXXXX")).string();
    if (::mkdtemp(name.data()) == nullptr)
      throw std::filesystem::filesystem_error("cannot make a scratch folder", name,
                                              std::error_code(errno, std::generic_category()));
    path_ = name;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A scratch folder that is, for the benchmark's time, the working folder and the game's data
// folder; the former ones are back once it is removed.
class WorkFolder {
 public:
  explicit WorkFolder(const std::string& what) : folder_(what) {
    if (const char* data = std::getenv(state::kDataFolderVariable)) formerData_ = data;
    std::filesystem::current_path(folder_.path());
    ::setenv(state::kDataFolderVariable, folder_.path().c_str(), 1);
  }
  ~WorkFolder() {
    std::error_code ignored;
    std::filesystem::current_path(formerWork_, ignored);
    if (formerData_)
      ::setenv(state::kDataFolderVariable, formerData_->c_str(), 1);
    else
      ::unsetenv(state::kDataFolderVariable);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  const std::filesystem::path& path() const { return folder_.path(); }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return folder_ / name; }

 private:
  std::filesystem::path formerWork_ = std::filesystem::current_path();
  std::optional<std::string> formerData_;
  ScratchFolder folder_;
};

}  // namespace bench
