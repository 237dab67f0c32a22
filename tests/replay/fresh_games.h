#pragma once
// Fresh games side by side for the programs that drive the replay session themselves: each piece of work gets a
// child process and an empty store of its own, as a replay script does.

#include <functional>
#include <string>
#include <vector>

#include "tests/replay/session.h"

namespace replay {

// Work writes its records with writeRecord; a failed check ends it with "F message".
using GameWork = std::function<void(Session&, int fd)>;
using Records = std::vector<std::string>;

// Runs each piece of work in a child on a fresh store; answers each one's records, ending in "D" when the work
// ran through, or in "F message" when a check failed or the child ended without its closing record.
std::vector<Records> inFreshGames(const std::vector<GameWork>& works);

}  // namespace replay
