// Plays tap scripts against the real game without a window or a sound device. Every script, and every part of
// one after a restart, runs in a process of its own, so that all of the game's process-wide state starts fresh.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tests/replay/process.h"
#include "tests/replay/script.h"
#include "tests/replay/session.h"

namespace fs = std::filesystem;

namespace {

// Runs the script's commands from `from` in a child process. The child reports "L line" before each command and
// one closing record: "D" done, "R next" restart, "F line message" failed.
replay::Outcome runSegment(const replay::Script& script, const fs::path& store, size_t from) {
  replay::ChildEnd end = replay::inChild([&](int fd) {
    replay::Session session(script, replay::assetRoot(), store);
    session.setProgress([fd](int line) { replay::writeRecord(fd, "L " + std::to_string(line)); });
    replay::Outcome outcome = session.run(from);
    if (outcome.kind == replay::Outcome::kDone) replay::writeRecord(fd, "D");
    if (outcome.kind == replay::Outcome::kRestart) replay::writeRecord(fd, "R " + std::to_string(outcome.next));
    if (outcome.kind == replay::Outcome::kFailed)
      replay::writeRecord(fd, "F " + std::to_string(outcome.line) + " " + outcome.message);
  });

  int lastLine = 0;
  std::istringstream lines(end.report);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("L ", 0) == 0) lastLine = std::stoi(line.substr(2));
    if (line == "D") return {};
    if (line.rfind("R ", 0) == 0) return {replay::Outcome::kRestart, std::stoul(line.substr(2)), 0, {}};
    if (line.rfind("F ", 0) == 0) {
      size_t space = line.find(' ', 2);
      return {replay::Outcome::kFailed, 0, std::stoi(line.substr(2, space - 2)), line.substr(space + 1)};
    }
  }
  return {replay::Outcome::kFailed, 0, lastLine, "expected the game to run on, got " + replay::howItEnded(end.status)};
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

  std::optional<replay::FreshStore> store = replay::FreshStore::make();
  if (!store) {
    std::printf("%s:0: expected a fresh store folder, got none\n", path.c_str());
    return false;
  }
  replay::Outcome outcome{replay::Outcome::kRestart, 0, 0, {}};
  while (outcome.kind == replay::Outcome::kRestart) outcome = runSegment(script, store->path(), outcome.next);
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
  if (!fs::is_directory(replay::assetRoot())) {
    std::fprintf(stderr, "replay: no asset folder at %s\n", replay::assetRoot().c_str());
    return 2;
  }
  int passed = 0;
  int failed = 0;
  for (int i = 1; i < argc; ++i) runScript(argv[i]) ? ++passed : ++failed;
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
