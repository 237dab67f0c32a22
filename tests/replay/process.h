#pragma once
// What the replay programs do around the game's process: the assets beside the program, a fresh store folder,
// and a piece of work in a forked process of its own, so that all of the game's process-wide state starts fresh.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace replay {

// The asset folder beside the running program (build/assets).
std::filesystem::path assetRoot();

// A new empty folder for a store, removed when this goes; none when it cannot be made.
class FreshStore {
 public:
  static std::optional<FreshStore> make();
  FreshStore(FreshStore&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
  FreshStore(const FreshStore&) = delete;
  FreshStore& operator=(const FreshStore&) = delete;
  FreshStore& operator=(FreshStore&&) = delete;
  ~FreshStore();
  const std::filesystem::path& path() const { return path_; }

 private:
  explicit FreshStore(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
};

// The child writes its report to a pipe; the parent gets it back with how the child ended.
struct ChildEnd {
  std::string report;  // all that the child wrote
  int status = 0;      // as waitpid gives it
};

// Runs work(fd) in a child that then ends as a killed game would: no destructors, nothing committed beyond the
// last whole frame. work writes its report to fd.
ChildEnd inChild(const std::function<void(int fd)>& work);
// The same for several pieces of work side by side, each in a child of its own; the ends in the same order.
std::vector<ChildEnd> inChildren(const std::vector<std::function<void(int fd)>>& works);

// One line of a child's report; a line break in the text (a label's, in a message) is written as "\\n", so the
// record stays one line.
void writeRecord(int fd, const std::string& text);

// "signal 11", "exit status 1": for a child that ended without its closing record.
std::string howItEnded(int status);

}  // namespace replay
