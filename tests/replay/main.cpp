// Plays tap scripts against the real game without a window or a sound device. Every script, and every part of
// one after a restart, runs in a process of its own, so that all of the game's process-wide state starts fresh.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/replay/script.h"
#include "tests/replay/session.h"

namespace fs = std::filesystem;

namespace {

fs::path assetRoot() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return (ec ? fs::current_path() : exe.parent_path()) / "assets";
}

void writeAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

// Runs the script's commands from `from` in a child process. The child reports "L line" before each command and
// one closing record: "D" done, "R next" restart, "F line message" failed.
replay::Outcome runSegment(const replay::Script& script, const fs::path& store, size_t from) {
  int fds[2];
  if (pipe(fds) != 0) return {replay::Outcome::kFailed, 0, 0, "expected a pipe, got none"};
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    replay::Session session(script, assetRoot(), store);
    session.setProgress([fd = fds[1]](int line) { writeAll(fd, "L " + std::to_string(line) + "\n"); });
    replay::Outcome outcome = session.run(from);
    if (outcome.kind == replay::Outcome::kDone) writeAll(fds[1], "D\n");
    if (outcome.kind == replay::Outcome::kRestart) writeAll(fds[1], "R " + std::to_string(outcome.next) + "\n");
    if (outcome.kind == replay::Outcome::kFailed)
      writeAll(fds[1], "F " + std::to_string(outcome.line) + " " + outcome.message + "\n");
    // Ends as a killed game would: no destructors, nothing committed beyond the last whole frame.
    _exit(0);
  }
  close(fds[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);

  int lastLine = 0;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("L ", 0) == 0) lastLine = std::stoi(line.substr(2));
    if (line == "D") return {};
    if (line.rfind("R ", 0) == 0) return {replay::Outcome::kRestart, std::stoul(line.substr(2)), 0, {}};
    if (line.rfind("F ", 0) == 0) {
      size_t space = line.find(' ', 2);
      return {replay::Outcome::kFailed, 0, std::stoi(line.substr(2, space - 2)), line.substr(space + 1)};
    }
  }
  std::string how = WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                        : "exit status " + std::to_string(WEXITSTATUS(status));
  return {replay::Outcome::kFailed, 0, lastLine, "expected the game to run on, got " + how};
}

// Prints the failure, if any; answers whether the script passed.
bool runScript(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::printf("%s:0: expected a readable script, got none\n", path.c_str());
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = replay::parseScript(path, text.str());
  if (auto* error = std::get_if<replay::ParseError>(&parsed)) {
    std::printf("%s:%d: %s\n", path.c_str(), error->line, error->message.c_str());
    return false;
  }
  const replay::Script& script = std::get<replay::Script>(parsed);

  std::string pattern = (fs::temp_directory_path() / "latchkey-replay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::printf("%s:0: expected a fresh store folder, got none\n", path.c_str());
    return false;
  }
  fs::path store = pattern;
  replay::Outcome outcome{replay::Outcome::kRestart, 0, 0, {}};
  while (outcome.kind == replay::Outcome::kRestart) outcome = runSegment(script, store, outcome.next);
  std::error_code ignored;
  fs::remove_all(store, ignored);
  if (outcome.kind == replay::Outcome::kFailed) {
    std::printf("%s:%d: %s\n", path.c_str(), outcome.line, outcome.message.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: replay SCRIPT...\n");
    return 2;
  }
  if (!fs::is_directory(assetRoot())) {
    std::fprintf(stderr, "replay: no asset folder at %s\n", assetRoot().c_str());
    return 2;
  }
  int passed = 0;
  int failed = 0;
  for (int i = 1; i < argc; ++i) runScript(argv[i]) ? ++passed : ++failed;
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
