/*
 * Runs work in forked children and collects what they write through pipes, and finds or makes the
 * folders a run needs. inChildren() forks everything first, then drains all pipes from one poll
 * loop, and only then waits for the children. ends, children and works share one index; reading
 * and owner share another.
 */
#include "tests/replay/process.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace replay {

namespace fs = std::filesystem;

namespace {

void writeAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

}  // namespace

fs::path assetRoot() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return (ec ? fs::current_path() : exe.parent_path()) / "assets";
}

std::optional<FreshStore> FreshStore::make() {
  std::string pattern = (fs::temp_directory_path() / "latchkey-replay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return std::nullopt;
  return FreshStore(pattern);
}

FreshStore::~FreshStore() {
  std::error_code ignored;
  // A moved-from store has an empty path and must not delete the folder its new owner holds.
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

void writeRecord(int fd, const std::string& text) {
  std::string line;
  for (char c : text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
  writeAll(fd, line + "\n");
}

ChildEnd inChild(const std::function<void(int fd)>& work) {
  return inChildren({work}).front();
}

std::vector<ChildEnd> inChildren(const std::vector<std::function<void(int fd)>>& works) {
  std::vector<ChildEnd> ends(works.size());
  std::vector<pid_t> children(works.size(), -1);
  std::vector<pollfd> reading;
  std::vector<size_t> owner;  // the work of each pipe being read
  // Text still buffered here would be copied into the children, and printed twice if one of them
  // flushed it.
  std::fflush(stdout);
  std::fflush(stderr);
  for (size_t i = 0; i < works.size(); ++i) {
    int fds[2];
    if (pipe(fds) != 0) continue;
    children[i] = fork();
    if (children[i] == 0) {
      close(fds[0]);
      works[i](fds[1]);
      // Leaves without running destructors further up the stack, such as that of a caller's
      // FreshStore, whose folder must outlive the child.
      _exit(0);
    }
    // With the parent's write end closed before the next fork, no later child inherits it, and the
    // pipe reaches its end when its own child exits.
    close(fds[1]);
    if (children[i] < 0) {
      close(fds[0]);
      continue;
    }
    reading.push_back({fds[0], POLLIN, 0});
    owner.push_back(i);
  }
  // Read every pipe to its end, so no child blocks on a full one.
  for (size_t open = reading.size(); open > 0;) {
    if (poll(reading.data(), reading.size(), -1) < 0 && errno != EINTR) break;
    for (size_t p = 0; p < reading.size(); ++p) {
      if (reading[p].fd < 0 || reading[p].revents == 0) continue;
      char buffer[4096];
      ssize_t n = read(reading[p].fd, buffer, sizeof buffer);
      if (n > 0) {
        ends[owner[p]].report.append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(reading[p].fd);
        // poll skips negative descriptors, so the entry can stay and the indexes into owner remain
        // right.
        reading[p].fd = -1;
        --open;
      }
    }
  }
  for (size_t i = 0; i < works.size(); ++i)
    if (children[i] < 0 || waitpid(children[i], &ends[i].status, 0) != children[i]) ends[i].status = -1;
  return ends;
}

std::string howItEnded(int status) {
  // Checked first, because -1 is no wait status and the macros would misread it.
  if (status == -1) return "no child process";
  return WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                             : "exit status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace replay
