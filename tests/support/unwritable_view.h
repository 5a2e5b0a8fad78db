// A folder seen through a second path that cannot be written, while the object lives: a read-only
// bind mount where the test may mount (as root, which ignores permissions), otherwise the folder
// itself without write permission.
#pragma once

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace support {

class UnwritableView {
 public:
  UnwritableView(const std::filesystem::path& source, const std::filesystem::path& mountPoint)
      : source_(source) {
    if (::geteuid() == 0) {
      std::filesystem::create_directories(mountPoint);
      if (::mount(source.c_str(), mountPoint.c_str(), nullptr, MS_BIND, nullptr) != 0) return;
      mounted_ = mountPoint;
      if (::mount(nullptr, mountPoint.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0) {
        path_ = mountPoint;
      }
      return;
    }
    if (::chmod(source.c_str(), 0555) == 0) path_ = source;
  }
  ~UnwritableView() {
    if (!mounted_.empty()) ::umount(mounted_.c_str());
    if (::geteuid() != 0) ::chmod(source_.c_str(), 0755);
  }
  UnwritableView(const UnwritableView&) = delete;
  UnwritableView& operator=(const UnwritableView&) = delete;

  // Empty when no unwritable view could be made here.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path source_;
  std::filesystem::path mounted_;
  std::filesystem::path path_;
};

}  // namespace support
