// Random taps on every room and every screen the build registers, on the replay session's checks: a crash, a
// picture, sound or font that cannot load, a label that cannot be drawn, or a room whose bar or items break the
// rules every room keeps (checked after every frame) fails the case with its seed. The rooms and screens are read
// from the scene registry, so one that lands is covered without a word here.
//
// Each case is a fresh game in a process of its own that opens its room or screen and plays a seeded monkey; the
// seeds are fixed, so a failure comes back the same on every run. A second pass switches on the game's variants
// (gameKind 0, toolKind 1) first, so that their screens and buttons are tapped too.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "shell/scenes.h"
#include "tests/replay/fresh_games.h"
#include "tests/replay/process.h"

namespace {

constexpr int kTaps = 300;
constexpr int kSeeds[] = {1, 2};

// Cases that fail today and wait for a mend, as "room 12 seed 1" or "screen QXShop seed 2 variants"; each one is
// still run and printed, and one that passes again fails the test until it leaves this list.
const std::set<std::string> kKnownFailures = {};

struct Pass {
  const char* name;  // empty: the game as a fresh install has it
  std::vector<std::pair<const char*, int>> kinds;
};

const Pass kPasses[] = {{"", {}}, {"variants", {{"gameKind", 0}, {"toolKind", 1}}}};

struct Case {
  std::string verb;    // "room" or "screen"
  std::string target;  // the room number or the screen class
  int seed = 0;
  const Pass* pass = nullptr;
  std::string name() const {
    std::string out = verb + " " + target + " seed " + std::to_string(seed);
    return *pass->name ? out + " " + pass->name : out;
  }
};

replay::Command command(std::string verb, std::vector<std::string> args) {
  return {0, std::move(verb), std::move(args)};
}

// The screens: every registered class that is not a room's.
std::vector<std::string> screenClasses(const std::vector<int>& rooms) {
  std::set<std::string> roomClasses;
  for (int room : rooms) roomClasses.insert(shell::roomSceneName(room));
  std::vector<std::string> out;
  for (const std::string& name : shell::registeredScenes())
    if (!roomClasses.count(name)) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<Case> allCases() {
  std::vector<int> rooms = shell::availableRooms();
  std::vector<std::pair<std::string, std::string>> targets;
  for (int room : rooms) targets.emplace_back("room", std::to_string(room));
  for (const std::string& screen : screenClasses(rooms)) targets.emplace_back("screen", screen);
  std::vector<Case> out;
  for (const Pass& pass : kPasses)
    for (const auto& [verb, target] : targets)
      for (int seed : kSeeds) out.push_back({verb, target, seed, &pass});
  return out;
}

replay::GameWork play(const Case& c) {
  return [&c](replay::Session& session, int) {
    if (!c.pass->kinds.empty()) session.execute(command("launch", {}));
    for (const auto& [kind, value] : c.pass->kinds) session.execute(command("kind", {kind, std::to_string(value)}));
    session.execute(command(c.verb, {c.target}));
    session.execute(command("monkey", {std::to_string(c.seed), std::to_string(kTaps)}));
  };
}

}  // namespace

int main() {
  if (!std::filesystem::is_directory(replay::assetRoot())) {
    std::fprintf(stderr, "monkey: no asset folder at %s\n", replay::assetRoot().c_str());
    return 2;
  }
  shell::registerAllScenes();
  const std::vector<Case> cases = allCases();
  std::string targets;
  for (const Case& c : cases)
    if (c.pass == &kPasses[0] && c.seed == kSeeds[0]) targets += " " + c.target;
  std::printf("monkey on%s\n", targets.c_str());
  // As many children at a time as there are cores: each one is a whole game.
  const size_t batch = std::max(1u, std::thread::hardware_concurrency());

  int passed = 0, failed = 0, known = 0;
  for (size_t from = 0; from < cases.size(); from += batch) {
    std::vector<replay::GameWork> works;
    for (size_t i = from; i < std::min(cases.size(), from + batch); ++i) works.push_back(play(cases[i]));
    std::vector<replay::Records> ends = replay::inFreshGames(works);
    for (size_t k = 0; k < ends.size(); ++k) {
      const Case& c = cases[from + k];
      const std::string& last = ends[k].back();
      const bool listed = kKnownFailures.count(c.name()) > 0;
      if (last[0] != 'F') {
        if (!listed) {
          ++passed;
          continue;
        }
        ++failed;
        std::printf("%s: passes now; take it off the known failures\n", c.name().c_str());
      } else if (listed) {
        ++known;
        std::printf("%s: known failure: %s\n", c.name().c_str(), last.substr(2).c_str());
      } else {
        ++failed;
        std::printf("%s: %s\n", c.name().c_str(), last.substr(2).c_str());
      }
    }
  }
  std::printf("%d passed, %d failed, %d known failures\n", passed, failed, known);
  return failed == 0 && passed > 0 ? 0 : 1;
}
