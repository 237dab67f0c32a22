// Opens every hint page of every room the build registers, in every language, with the replay session's checks
// on each frame: a picture that cannot load, a label with no text, a glyph the font lacks or a label reaching out
// of the window fails the page. The rooms and their hint counts are read from the game itself, so a room that
// lands is covered without a word here.
//
// Each room and language is a fresh game in a process of its own: the store holds every hint as bought (the
// purchase record), the hint button is tapped, then each hint cell and the back button in turn.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "rooms/framework/qxroom.h"
#include "shell/scenes.h"
#include "tests/replay/fresh_games.h"
#include "tests/replay/panels.h"
#include "tests/replay/process.h"
#include "tests/replay/session.h"

namespace {

const char* const kLanguages[] = {"en", "jp", "tw", "cn"};

constexpr int kHintButtonX = 460, kHintButtonY = 20;
constexpr int kBackX = 30, kBackY = 30;
constexpr int kNextPageX = 450, kNextPageY = 130;

// The middle of hint cell k: six a row, 50 units apart, from (80, 65).
int cellX(int k) {
  return 105 + 50 * (k % 6);
}
int cellY(int k) {
  return 90 + 50 * (k / 6);
}

replay::Command command(std::string verb, std::vector<std::string> args = {}) {
  return {0, std::move(verb), std::move(args)};
}

replay::Command tap(int x, int y) {
  return command("tap", {std::to_string(x), std::to_string(y)});
}

[[noreturn]] void fail(const std::string& expected, const std::string& got) {
  throw replay::Failure{"expected " + expected + ", got " + got};
}

// The hint record as a player's purchases leave it: every hint unlocked, the last one as the step reached.
std::vector<replay::Command> boughtHints(int room, int count) {
  std::vector<replay::Command> out;
  for (int i = 0; i < count; ++i) out.push_back(command("store", {std::to_string(10000 + 100 * room + i), "1"}));
  out.push_back(command("store", {std::to_string(100000 + 100 * room), std::to_string(count - 1)}));
  return out;
}

using replay::GameWork;
using replay::inFreshGames;
using replay::Records;

QXRoom& roomShown(replay::Session& session) {
  auto* room = dynamic_cast<QXRoom*>(&session.game());
  if (!room) fail("a room scene", "another game scene");
  return *room;
}

// The room's hint count, read from the room itself; or the failure that stopped it from opening.
std::variant<int, std::string> hintCount(int room) {
  Records records = inFreshGames({[&](replay::Session& session, int fd) {
                      session.execute(command("room", {std::to_string(room)}));
                      replay::writeRecord(fd, "C " + std::to_string(roomShown(session).hintCount()));
                    }}).front();
  if (records.back()[0] == 'F') return records.back().substr(2);
  return std::stoi(records.front().substr(2));
}

struct Pages {
  int opened = 0;
  std::string failure;              // empty: every page opened and painted cleanly
  std::set<std::string> crossings;  // the known crossings of a row over the hint panel it showed
};

// Opens the hint screen of the room and each of its pages in turn, in each language.
std::vector<Pages> openPages(int room, int count) {
  std::vector<GameWork> works;
  for (const char* language : kLanguages) {
    works.push_back([=](replay::Session& session, int fd) {
      session.execute(command("language", {language}));
      for (const replay::Command& c : boughtHints(room, count)) session.execute(c);
      session.execute(command("room", {std::to_string(room)}));
      session.execute(tap(kHintButtonX, kHintButtonY));
      session.execute(command("expect view", {"hint"}));
      QXRoom& shown = roomShown(session);
      // A list longer than one grid turns its page with the arrow on the right; cells count from each page's first.
      const int perPage = shown.roomParams().hintsPerPage;
      for (int k = 0; k < count; ++k) {
        if (perPage > 0 && k / perPage != shown.hintPage()) session.execute(tap(kNextPageX, kNextPageY));
        const int cell = perPage > 0 ? k % perPage : k;
        session.execute(tap(cellX(cell), cellY(cell)));
        const auto& show = shown.hintShow[static_cast<size_t>(room)];
        if (shown.hintMode != 1 || show[static_cast<size_t>(k)] != 1)
          fail("the page of hint " + std::to_string(k + 1) + " on its cell's tap", "the hint grid");
        replay::writeRecord(fd, "P");
        session.execute(tap(kBackX, kBackY));
        if (shown.hintMode != 0) fail("the hint grid after the back button", "a hint page");
      }
      for (const std::string& known : session.knownCrossingsSeen()) replay::writeRecord(fd, "K " + known);
    });
  }
  std::vector<Pages> all;
  for (const Records& records : inFreshGames(works)) {
    Pages& pages = all.emplace_back();
    for (const std::string& r : records) {
      pages.opened += r == "P" ? 1 : 0;
      if (r.rfind("K ", 0) == 0) pages.crossings.insert(r.substr(2));
    }
    if (records.back()[0] == 'F') pages.failure = records.back().substr(2);
  }
  return all;
}

}  // namespace

int main() {
  if (!std::filesystem::is_directory(replay::assetRoot())) {
    std::fprintf(stderr, "hint_pages: no asset folder at %s\n", replay::assetRoot().c_str());
    return 2;
  }
  shell::registerAllScenes();
  std::vector<int> rooms;
  for (int room : shell::availableRooms())
    if (room != QXMain::kTutorialRoom) rooms.push_back(room);  // the tutorial room has no hints

  int passed = 0;
  int failed = 0;
  std::set<std::string> crossingsSeen;
  for (int room : rooms) {
    auto counted = hintCount(room);
    if (auto* error = std::get_if<std::string>(&counted)) {
      std::printf("room %d: %s\n", room, error->c_str());
      failed += static_cast<int>(std::size(kLanguages));
      continue;
    }
    const int count = std::get<int>(counted);
    if (count == 0) {
      std::printf("room %d: expected hints, got none\n", room);
      failed += static_cast<int>(std::size(kLanguages));
      continue;
    }
    std::vector<Pages> inLanguages = openPages(room, count);
    std::string opened;
    for (size_t l = 0; l < inLanguages.size(); ++l) {
      const Pages& pages = inLanguages[l];
      const char* language = kLanguages[l];
      crossingsSeen.insert(pages.crossings.begin(), pages.crossings.end());
      opened += " " + std::string(language) + " " + std::to_string(pages.opened) + "/" + std::to_string(count);
      if (pages.failure.empty()) {
        ++passed;
        continue;
      }
      ++failed;
      std::printf("room %d %s hint %d: %s\n", room, language, pages.opened + 1, pages.failure.c_str());
    }
    std::printf("room %d: pages opened%s\n", room, opened.c_str());
  }
  // Every page was shown in every language, so a known crossing of the hint panel that none showed is gone.
  for (const std::string& known : replay::knownCrossings()) {
    if (known.find(" hint-panel ") == std::string::npos || crossingsSeen.count(known)) continue;
    std::printf("a row no longer crosses the hint panel: take it off text_panels.txt: %s\n", known.c_str());
    ++failed;
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 && passed > 0 ? 0 : 1;
}
