/*
 * Gives each piece of work its own store and child process, then splits what the child reported
 * into lines, so that a caller can judge a run by its last record alone.
 */
#include "tests/replay/fresh_games.h"

#include <optional>
#include <sstream>

#include "tests/replay/process.h"

namespace replay {

std::vector<Records> inFreshGames(const std::vector<GameWork>& works) {
  std::vector<std::optional<FreshStore>> stores;
  std::vector<std::function<void(int)>> children;
  stores.reserve(works.size());  // the children hold on to their stores
  for (const GameWork& work : works) {
    const auto& store = stores.emplace_back(FreshStore::make());
    children.push_back([&work, &store](int fd) {
      if (!store) return writeRecord(fd, "F expected a fresh store folder, got none");
      Script none;
      Session session(none, assetRoot(), store->path());
      try {
        work(session, fd);
        writeRecord(fd, "D");
      } catch (const Failure& f) {
        writeRecord(fd, "F " + f.message);
      }
    });
  }
  std::vector<Records> all;
  for (const ChildEnd& end : inChildren(children)) {
    Records& records = all.emplace_back();
    std::istringstream lines(end.report);
    for (std::string line; std::getline(lines, line);) records.push_back(line);
    // A child that dies midway leaves some other record last, or none, so a closing F is added. A
    // blank last line is no trouble: its [0] is the terminating null, which is not F.
    if (records.empty() || (records.back() != "D" && records.back()[0] != 'F'))
      records.push_back("F expected the game to run on, got " + howItEnded(end.status));
  }
  return all;
}

}  // namespace replay
